// The two promotions against a local HTTPS server: the XML files, the signed
// packages and their cache, the slots and the links.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/headless/services.hpp"
#include "platform/packages.hpp"
#include "platform/signing.hpp"
#include "services/promotions.hpp"
#include "tests/shell/fixture.hpp"
#include "tests/support/https_server.hpp"

namespace shell_test {
namespace {

using platform::Value;

// Returns what the signing tool prints, which for keygen includes the public key in hex. Output is
// gathered in pieces of up to 255 characters, so a long line is joined again. If the pipe cannot
// be opened, the result is empty.
std::string run(const std::string& args) {
  std::string out;
  FILE* p = ::popen((std::string(VORTALIS_SIGN_TOOL) + " " + args).c_str(), "r");
  if (!p) return out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  ::pclose(p);
  return out;
}

// Binary mode keeps a package's or signature's bytes unchanged. A file that cannot be opened reads
// as an empty string.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

constexpr const char* kMyId = "air.org.vortalis.game";

// The attributes tie a slot together across elements: id1 of NewLink, PromoID and GameName all
// describe slot 1. The default ids belong to other apps, so no slot is passed over unless a test
// puts kMyId into slot 1.
std::string bannerXml(const std::string& changed, const std::string& slot1Id = "air.com.other.one") {
  return "<promo><NewLink id1=\"https://store.example/one\" id2=\"https://store.example/two\" "
         "id3=\"https://store.example/three\"/><Changed id=\"" + changed + "\"/>"
         "<PromoID id1=\"" + slot1Id + "\" id2=\"air.com.other.two\" id3=\"air.com.other.three\"/>"
         "<GameName id1=\"One\" id2=\"Two\" id3=\"Three\"/></promo>";
}

// All four slots share one link, so a test need not know which slot the game picked. The display
// value, YES or NO, decides whether the panel's package is fetched at all.
std::string fullXml(const std::string& display, const std::string& link = "https://store.example/full") {
  return "<offers><NewLink f1=\"" + link + "\" f2=\"" + link + "\" f3=\"" + link + "\" f4=\"" + link + "\"/>"
         "<PromoID f1=\"a.one\" f2=\"a.two\" f3=\"a.three\" f4=\"a.four\"/><ChangedF id=\"2\"/>"
         "<DisplayFullPromo id=\"" + display + "\"/></offers>";
}

// The settings, the store and the served files must stand before the first play() or game() call,
// because the launch copies the settings and starts from the store. A test that wants another
// answer from the server therefore replaces it first, or restarts afterwards.
class PromotionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The key folder sits beside dataDir, so keys and package copies do not mix with what the game
    // stores.
    keys = dataDir.parent_path() / (dataDir.filename().string() + "_keys");
    fs::create_directories(keys);
    // Key generation comes before servePackage, which signs with k.secret. The line end printed by
    // the tool is stripped below, since the setting takes the bare hex text.
    std::string hex = run("keygen " + (keys / "k.secret").string() + " " + (keys / "k.pub").string());
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == ' ')) hex.pop_back();
    settings["packagePublicKey"] = hex;
    settings["caFile"] = server.caFile();
    settings["promoFolder"] = server.url("/promo/");
    settings["promoFolderFull"] = server.url("/offers/");
    servePackage("/promo/assets/", vortalis::kBannerPackage);
    servePackage("/offers/externaloffers/multipleoffers/", vortalis::kFullPackage);
    server.serve("/promo/assets/NewReleaseAlert.xml", bannerXml("3"));
    server.serve("/offers/externaloffers/multipleoffers/SeasonalOfferXML.xml", fullXml("YES"));
    Value store = Value::object();
    store.set("tcoin", 0);
    store.set("SessionNumber", 1);
    // With the language panel marked as seen, the launch goes on to Title, the label that these
    // tests wait for.
    store.set("LangPanelSaw", true);
    writeStore(store);
  }
  void TearDown() override {
    // The base class ends the game first; the key folder goes afterwards. The error_code form of
    // remove_all reports a failed removal without throwing.
    ShellTest::TearDown();
    std::error_code ec;
    fs::remove_all(keys, ec);
  }
  // Signs a copy, because the tool writes its .sig file next to the package and the build's own
  // folder should stay as it is. The package and its signature are then served side by side under
  // the same folder.
  void servePackage(const std::string& folder, const std::string& name) {
    fs::path copy = keys / (name + ".so");
    fs::copy_file(fs::path(VORTALIS_TEST_PACKAGES_DIR) / (name + ".so"), copy, fs::copy_options::overwrite_existing);
    run("sign " + (keys / "k.secret").string() + " " + copy.string());
    std::string bytes = readAll(copy), sig = readAll(copy.string() + ".sig");
    server.serve(folder + name + ".so", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    server.serve(folder + name + ".so.sig", std::vector<uint8_t>(sig.begin(), sig.end()));
  }
  fs::path cached(const char* file) const { return dataDir / "promo" / file; }

  testing_support::HttpsServer server;
  fs::path keys;
};

TEST_F(PromotionTest, FreshInstallFetchesTheBannerCachesItAndShowsSlot1) {
  play("waitfor label @shell Title 30000\n");
  vortalis::GameShell& s = shell();
  EXPECT_TRUE(s.isXmlComplete);
  // No slot is stored yet, so the run starts at slot 1 and takes the id1 link and name.
  EXPECT_EQ(s.LastShownPromo, 1);
  EXPECT_EQ(s.PromoURL, "https://store.example/one");
  EXPECT_EQ(s.PromoGameName, "One");
  EXPECT_EQ(s.CurChange, "3");
  // The change number must reach the store too, as the next start compares the server's number
  // with it.
  EXPECT_EQ(stored().get("CurChange").toText(), "3");
  EXPECT_TRUE(fs::exists(cached(vortalis::kBannerCache)));
  play("expect frame @shell.OutMc.*.newRelease 1\n");
  // The banner asks before it opens the promoted game's page.
  s.getChildByName("OutMc")->visible = true;
  play("mark\ntap @shell.OutMc.*.newRelease\nexpect visible @shell.askpanel\n");
  EXPECT_EQ(s.UrlSGet1, "https://store.example/one");
}

TEST_F(PromotionTest, ABannerThatFailsItsSignatureIsNeitherCachedNorShown) {
  // Only the signature is replaced. The package from SetUp stays intact, so a refusal can come
  // from nothing but the signature.
  server.serve("/promo/assets/NewlyReleased-Land1.so.sig", std::string(64, 'x'));
  play("waitfor label @shell Title 30000\n");
  EXPECT_FALSE(shell().isXmlComplete);
  EXPECT_FALSE(fs::exists(cached(vortalis::kBannerCache)));
}

// The check before caching refuses on its own: here the loader would take
// the package (its key is the one that signed it), so only that check keeps
// it out of the cache.
TEST_F(PromotionTest, ABannerSignedByAnotherKeyIsNotCachedEvenWhenTheLoaderWouldOpenIt) {
  std::string other = run("keygen " + (keys / "o.secret").string() + " " + (keys / "o.pub").string());
  fs::path copy = keys / "other.so";
  fs::copy_file(fs::path(VORTALIS_TEST_PACKAGES_DIR) / (std::string(vortalis::kBannerPackage) + ".so"), copy);
  run("sign " + (keys / "o.secret").string() + " " + copy.string());
  std::string bytes = readAll(copy), sig = readAll(copy.string() + ".sig");
  server.serve("/promo/assets/NewlyReleased-Land1.so", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  server.serve("/promo/assets/NewlyReleased-Land1.so.sig", std::vector<uint8_t>(sig.begin(), sig.end()));
  // Launching here gives access to the loader before the script lets the fetch run. The loader
  // then gets the second key, while the packagePublicKey setting keeps the first.
  game();
  // The first 64 hex digits are the 32 key bytes; cutting there drops the line end.
  auto otherKey = platform::parsePublicKeyHex(other.substr(0, 64));
  ASSERT_TRUE(otherKey);
  shell().context().packages->setPublicKey(*otherKey);
  // The extra wait gives the download time to end, and the single hit below shows that the package
  // did arrive and was then refused.
  play("waitfor label @shell Title 30000\nwait 2000\n");
  EXPECT_EQ(server.hits("/promo/assets/NewlyReleased-Land1.so"), 1);
  EXPECT_FALSE(fs::exists(cached(vortalis::kBannerCache)));
  EXPECT_FALSE(shell().isXmlComplete);
}

// A cached package is opened from the bytes that verified, even when the
// file is changed between the check and the opening.
TEST_F(PromotionTest, ACachedBannerSwappedAtOpeningStillOpensTheVerifiedBytes) {
  play("waitfor label @shell Title 30000\n");
  ASSERT_TRUE(fs::exists(cached(vortalis::kBannerCache)));
  // Ends the first game but leaves dataDir alone, so the next game() starts on the filled cache.
  driver.reset();
  std::string full = readAll(fs::path(VORTALIS_TEST_PACKAGES_DIR) / (std::string(vortalis::kFullPackage) + ".so"));
  int swaps = 0;
  game();
  // The hook must be in place before the script runs. It passes over other packages, such as the
  // full-screen one, and overwrites just the cached banner with a different package.
  shell().context().packages->setBeforeOpen([&](const fs::path& file) {
    if (file.filename() != vortalis::kBannerCache) return;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << full;
    ++swaps;
  });
  play("waitfor label @shell Title 30000\n");
  // One swap proves that the hook really ran. The hit count below is still the first run's, so the
  // second start did not download again.
  EXPECT_EQ(swaps, 1);
  EXPECT_EQ(server.hits("/promo/assets/NewlyReleased-Land1.so"), 1) << "opened from the cache";
  EXPECT_TRUE(shell().isXmlComplete);
}

TEST_F(PromotionTest, ASlotThatPromotesThisAppMovesOnAndIsSaved) {
  server.serve("/promo/assets/NewReleaseAlert.xml", bannerXml("3", kMyId));
  play("waitfor label @shell Title 30000\n");
  // Slot 1 carries this app's own id, so slot 2 is shown and stored, with the second link.
  EXPECT_EQ(shell().LastShownPromo, 2);
  EXPECT_EQ(stored().get("LastShownPromo").toNumber(), 2);
  EXPECT_EQ(shell().PromoURL, "https://store.example/two");
}

TEST_F(PromotionTest, AHigherChangeNumberRenewsTheCacheAndStartsAtSlot1) {
  play("waitfor label @shell Title 30000\n");
  EXPECT_EQ(server.hits("/promo/assets/NewlyReleased-Land1.so"), 1);
  // Same change number: the next start opens the cached copy.
  play("restart\nwaitfor label @shell Title 30000\n");
  EXPECT_EQ(server.hits("/promo/assets/NewlyReleased-Land1.so"), 1);
  EXPECT_EQ(shell().LastShownPromo, 2);
  server.serve("/promo/assets/NewReleaseAlert.xml", bannerXml("4"));
  play("restart\nwaitfor label @shell Title 30000\n");
  EXPECT_EQ(server.hits("/promo/assets/NewlyReleased-Land1.so"), 2);
  EXPECT_EQ(shell().LastShownPromo, 1) << "slot 1 for this run";
  // The first two starts stored slots 1 and 2, so the third stores 3. The rise from 3 to 4 changes
  // just what this run shows.
  EXPECT_EQ(stored().get("LastShownPromo").toNumber(), 3) << "the stored slot goes on";
  EXPECT_EQ(shell().CurChange, "4");
}

TEST_F(PromotionTest, FullScreenPanelShowsOpensAndCloses) {
  play("waitfor label @shell Title 30000\n");
  vortalis::GameShell& s = shell();
  ASSERT_TRUE(s.isFullXmlComplete);
  EXPECT_TRUE(fs::exists(cached(vortalis::kFullCache)));
  // Any slot will do, since all four have the same link; zero would mean that none was picked.
  EXPECT_NE(s.LastClickPromFull, 0);
  s.ShowFullPromotion();
  // Opening the link leaves the panel up; its own close button hides it.
  play("expect visible @shell.FullMc\nmark\ntap @shell.FullMc.*.newRelease.newReleaseButton\n"
       "expect opened https://store.example/full\nexpect visible @shell.FullMc\n"
       "tap @shell.FullMc.*.newRelease.cls\nexpect hidden @shell.FullMc\n");
}

TEST_F(PromotionTest, FullScreenPanelOffOrWithALinkThatIsNotHttps) {
  server.serve("/offers/externaloffers/multipleoffers/SeasonalOfferXML.xml", fullXml("NO"));
  play("waitfor label @shell Title 30000\n");
  EXPECT_FALSE(shell().isFullXmlComplete);
  // NO stops the road before the package is asked for.
  EXPECT_EQ(server.hits("/offers/externaloffers/multipleoffers/NewlyReleased-FULL.so"), 0);

  server.serve("/offers/externaloffers/multipleoffers/SeasonalOfferXML.xml", fullXml("YES", "javascript:alert(1)"));
  play("restart\nwaitfor label @shell Title 30000\n");
  // With YES the panel loads in spite of its link. The refusal comes at the press, so the list of
  // opened addresses must not grow.
  ASSERT_TRUE(shell().isFullXmlComplete);
  shell().ShowFullPromotion();
  auto before = game().services().opened().size();
  play("tap @shell.FullMc.*.newRelease.newReleaseButton\n");
  EXPECT_EQ(game().services().opened().size(), before);
}

}  // namespace
}  // namespace shell_test
