// The promotions of other games: the new-release area with its banner
// package, rotated through six slots, and the full-screen panel shown at some
// level ends, drawn from four slots. Both read an XML file from the promotion
// server and cache their package in the storage folder, fetching it again
// only when the file announces a new change number. Packages come only over
// HTTPS and are opened only when their detached signature verifies against
// the package key of the build; a package that fails is removed from the cache.
#include "services/promotions.hpp"

#include <cctype>
#include <filesystem>
#include <random>

#include "platform/net.hpp"
#include "platform/packages.hpp"
#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "platform/signing.hpp"
#include "platform/storage.hpp"
#include "platform/xml.hpp"
#include "services/clips.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::XmlDocument;
namespace ev = platform::ev;
namespace fs = std::filesystem;

// The result always differs from last, with at most two draws. If last is 3, draws of 3 and 4 give
// 4, while 3 and 3 give 2; if last is 1, two draws of 1 give 2. Stepping down from above 1 and up
// from 1 keeps the number within slots 1 to 4.
int fullPromotionSlot(int last, const std::function<int()>& draw) {
  int n = draw();
  if (n == last) n = draw();
  if (n == last) n = n == 1 ? 2 : n - 1;
  return n;
}

bool isPromotionLink(const std::string& address) {
  std::string scheme = address.substr(0, 8);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 can become as plain char.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "https://" && platform::isOpenableAddress(address);
}

namespace {

constexpr const char* kBannerXml = "assets/NewReleaseAlert.xml";
constexpr const char* kBannerFile = "assets/NewlyReleased-Land1.so";
constexpr const char* kFullXml = "externaloffers/multipleoffers/SeasonalOfferXML.xml";
constexpr const char* kFullFile = "externaloffers/multipleoffers/NewlyReleased-FULL.so";
constexpr uint64_t kMaxXmlBytes = uint64_t{1} << 20;
constexpr uint64_t kMaxSignatureBytes = 4096;

// A changing query keeps caches on the way from answering with an older copy. It begins with a
// question mark, so it may only follow an address that has no query yet.
std::string cacheBreaker() { return "?" + std::to_string(platform::getTimer()); }

std::string folder(const GameShell& s, const char* key) {
  std::string f = s.context().settings.get(key);
  // The empty test must come first, as back() on an empty string is undefined. "promo" becomes
  // "promo/", and an unset folder stays empty.
  if (!f.empty() && f.back() != '/') f += '/';
  return f;
}

fs::path cacheFolder(const GameShell& s) { return s.context().dataDir / s.path; }

platform::Storage cache(const GameShell& s) { return platform::Storage(cacheFolder(s)); }

std::string sigName(const char* file) { return std::string(file) + ".sig"; }


// Accepts null so that callers can pass bannerClip() or fullPanel() untested before a package is
// loaded.
void toLanguage(const Clip* root, std::string_view path) {
  if (!root) return;
  if (Clip* c = clipAt(*root, path)) showLanguage(*c);
}

double asNumber(const std::string& text) { return platform::textToNumber(text); }

// A GET of the promotion server that answers the shell only while it lives.
void get(GameShell& s, const std::string& url, uint64_t maxBytes, std::function<void(GameShell&, const platform::HttpResult&)> done) {
  platform::Http* http = s.context().http;
  // Without a client the request is dropped and done never runs, so a promotion simply does not
  // appear.
  if (!http) return;
  platform::Handle<GameShell> self(&s);
  platform::HttpRequest request;
  request.url = url;
  request.httpsOnly = true;
  request.maxBytes = maxBytes;
  request.guard = &s;
  request.onDone = [self, done](const platform::HttpResult& r) {
    if (GameShell* shell = self.get()) done(*shell, r);
  };
  http->get(std::move(request));
}

// Fetches a package and its signature over HTTPS; when the signature verifies,
// both are written to the cache and then() runs. Bytes that fail are neither
// cached nor opened.
void fetchPackage(GameShell& s, const std::string& url, const char* cacheFile, std::function<void(GameShell&)> then) {
  // Shared by the two answers, which may come in either order; whichever arrives second finds both
  // filled and goes on to verify. One failure makes the other answer ignored.
  struct Pending {
    std::optional<platform::HttpResult> module, signature;
    bool failed = false;
  };
  auto pending = std::make_shared<Pending>();
  std::string file = cacheFile;
  auto arrived = [pending, file, then](GameShell& shell, bool isModule, const platform::HttpResult& r) {
    if (pending->failed) return;
    if (!r.ok) {
      pending->failed = true;
      return;
    }
    (isModule ? pending->module : pending->signature) = r;
    if (!pending->module || !pending->signature) return;
    auto key = platform::parsePublicKeyHex(shell.context().settings.get("packagePublicKey"));
    const auto& bytes = pending->module->body;
    const auto& sig = pending->signature->body;
    // Checked before anything is written, so bytes that fail the signature never reach the cache
    // folder.
    if (!key || !platform::verifySignature(bytes, sig, *key)) return;
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed write below.
    fs::create_directories(cacheFolder(shell), ec);
    platform::Storage store = cache(shell);
    if (!store.writeBytes(file, bytes) || !store.writeBytes(sigName(file.c_str()), sig)) {
      // The callers decide whether to fetch by the package file alone, so a package left without
      // its signature would stop a new download.
      store.remove(file);
      return;
    }
    then(shell);
  };
  std::string breaker = cacheBreaker();
  // The signature's name is added to the path, not to the query: "a.so?12" gives "a.so", then
  // "a.so.sig" with a query of its own.
  std::size_t q = url.find('?');
  std::string base = q == std::string::npos ? url : url.substr(0, q);
  get(s, url, platform::PackageLoader::kMaxPackageBytes,
      [arrived](GameShell& shell, const platform::HttpResult& r) { arrived(shell, true, r); });
  get(s, base + ".sig" + breaker, kMaxSignatureBytes,
      [arrived](GameShell& shell, const platform::HttpResult& r) { arrived(shell, false, r); });
}

// Opens the cached package; one that does not verify or open is removed.
void openCached(GameShell& s, const char* package, const char* cacheFile, std::function<void(GameShell&)> loaded) {
  platform::PackageLoader* loader = s.context().packages;
  if (!loader) return;
  fs::path dir = cacheFolder(s);
  platform::Handle<GameShell> self(&s);
  std::string file = cacheFile;
  // The signature is checked again on every load from the cache, not only after a download, as the
  // files may have changed on disk since.
  loader->loadVerified(package, dir / file, dir / sigName(cacheFile),
                       [self, file, loaded](const platform::PackageResult& r) {
                         GameShell* shell = self.get();
                         if (!shell) return;
                         if (!r.ok) {
                           // Removing both files makes the next load find no package and fetch a
                           // fresh one; nothing is fetched again right now.
                           platform::Storage store = cache(*shell);
                           store.remove(file);
                           store.remove(sigName(file.c_str()));
                           return;
                         }
                         loaded(*shell);
                       });
}

// Deletes the cached package on the loop's next turn; then() runs when it is gone.
void deleteCached(GameShell& s, const char* cacheFile, std::function<void(GameShell&)> then) {
  platform::Handle<GameShell> self(&s);
  std::string file = cacheFile;
  platform::setTimeout(
      0,
      [self, file, then] {
        GameShell* shell = self.get();
        if (!shell) return;
        platform::Storage store = cache(*shell);
        // If either removal fails, then() is skipped and the old package is not loaded in its
        // place.
        if (!store.remove(file) || !store.remove(sigName(file.c_str()))) return;
        then(*shell);
      },
      &s);
}

// ---- the new-release promotion ----------------------------------------------------------

void takeSlot(GameShell& s, int k) {
  if (!s.PromoteXML) return;
  platform::XmlNode root = s.PromoteXML->root();
  std::string id = "id" + std::to_string(k);
  s.PromoURL = root.child("NewLink").attr(id);
  s.ChangeID = root.child("Changed").attr("id");
  s.PromoAirID = root.child("PromoID").attr(id);
  s.PromoGameName = root.child("GameName").attr(id);
}

Clip* bannerClip(const GameShell& s) { return s.PromoteLoader ? clipAt(*s.PromoteLoader, "newRelease") : nullptr; }

// Last step of the chain that PromoteGame starts. If the package has no clip of the expected
// class, isXmlComplete stays as it was.
void bannerLoaded(GameShell& s) {
  auto root = std::dynamic_pointer_cast<Clip>(platform::getClass(kBannerPackage));
  if (!root) return;
  s.PromoteLoader = root;
  // This and PromoteLoader must be set before ChangeOrder, which returns while the flag is false
  // and finds the banner through the loader.
  s.isXmlComplete = true;
  if (s.PromoAirID == s.MyAirID) s.ChangeOrder();
  Clip* banner = bannerClip(s);
  // Done after a possible ChangeOrder, so the frame shown matches the slot whose link was taken.
  if (banner) banner->gotoAndStop(s.LastShownPromo);
  Clip& out = s.mc("OutMc");
  out.visible = false;
  out.addChild(root);
  s.outertrue();
  if (s.currentLabel() == "game page" && s.levelLabel() == "cong") out.visible = true;
  if (banner) banner->addEventListener(ev::mouseDown, &s, &GameShell::navToPromotion);
  toLanguage(banner, "txt3");
  toLanguage(banner, "txt2");
}

void bannerLoad(GameShell& s) {
  // Recorded before the package is there. A failed download is still repeated next time, because
  // the missing file and not this number makes bannerLoad fetch.
  s.CurChange = s.ChangeID;
  s.putKey("CurChange");
  s.MainStorage();
  auto open = [](GameShell& shell) { openCached(shell, kBannerPackage, kBannerCache, bannerLoaded); };
  if (cache(s).exists(kBannerCache)) return open(s);
  s.PromoFilePath = folder(s, "promoFolder") + kBannerFile + cacheBreaker();
  fetchPackage(s, s.PromoFilePath, kBannerCache, open);
}

void bannerXmlArrived(GameShell& s, const platform::HttpResult& r) {
  if (!r.ok) return;
  auto doc = std::make_shared<XmlDocument>(XmlDocument::parse(r.text()));
  if (!doc->ok()) return;
  s.PromoteXML = doc;
  takeSlot(s, s.LastShownPromo);
  // The numbers are compared as numbers, since as text "10" would sort before "9". With 4 stored
  // and 5 announced the cached package is deleted and fetched anew; with 5 and 5 it is reused.
  if (!(asNumber(s.CurChange) < asNumber(s.ChangeID))) return bannerLoad(s);
  if (!cache(s).exists(kBannerCache)) return bannerLoad(s);
  deleteCached(s, kBannerCache, [](GameShell& shell) {
    // For this run only: the stored slot stays.
    shell.LastShownPromo = 1;
    // The link and names must be taken again, because those read above belong to the slot shown
    // before the reset.
    takeSlot(shell, 1);
    bannerLoad(shell);
  });
}

// ---- the full-screen promotion ---------------------------------------------------------------

struct FullSlot {
  std::string link, airId;
};

// Before the XML has arrived both strings are empty, and isPromotionLink refuses an empty link.
FullSlot fullSlot(const GameShell& s, int n) {
  FullSlot slot;
  if (!s.PromoteXMLFull) return slot;
  platform::XmlNode root = s.PromoteXMLFull->root();
  std::string f = "f" + std::to_string(n);
  slot.link = root.child("NewLink").attr(f);
  slot.airId = root.child("PromoID").attr(f);
  return slot;
}

Clip* fullHolder(const GameShell& s) { return dynamic_cast<Clip*>(s.getChildByName("FullMc")); }

Clip* fullPanel(const GameShell& s) { return s.PromoteLoaderFull ? clipAt(*s.PromoteLoaderFull, "newRelease") : nullptr; }

void fullLoaded(GameShell& s) {
  auto root = std::dynamic_pointer_cast<Clip>(platform::getClass(kFullPackage));
  Clip* holder = fullHolder(s);
  if (!root || !holder) return;
  s.PromoteLoaderFull = root;
  Clip* panel = fullPanel(s);
  // Slots and frames share their numbers, so the picture fits the link in PromoURLFull.
  if (panel) panel->gotoAndStop(static_cast<int>(s.PromNumFull));
  s.isFullXmlComplete = true;
  double w = root->width(), h = root->height();
  // Fits the package to 1920 by 960: a root measuring 960 by 480 has both scales doubled. The test
  // prevents a division by zero for an empty clip.
  if (w > 0 && h > 0) {
    root->scaleX *= 1920 / w;
    root->scaleY *= 960 / h;
  }
  holder->addChild(root);
  // Loading only prepares the panel; ShowFullPromotion makes it visible.
  holder->visible = false;
  if (!panel) return;
  if (Clip* button = clipAt(*panel, "newReleaseButton"))
    button->addEventListener(ev::click, &s, &GameShell::navToPromotionFull);
  if (Clip* close = clipAt(*panel, "cls")) close->addEventListener(ev::click, &s, &GameShell::clsPromotion);
  toLanguage(panel, "txt");
  toLanguage(panel, "newReleaseButton.txt");
}

void fullLoad(GameShell& s) {
  s.CurChangeFull = s.ChangeIDFull;
  s.putKey("CurChangeFull");
  s.MainStorage();
  auto open = [](GameShell& shell) { openCached(shell, kFullPackage, kFullCache, fullLoaded); };
  if (cache(s).exists(kFullCache)) return open(s);
  s.PromoFilePathFull = folder(s, "promoFolderFull") + kFullFile + cacheBreaker();
  fetchPackage(s, s.PromoFilePathFull, kFullCache, open);
}

void fullRenewOrLoad(GameShell& s) {
  // Only a newer change number together with an existing file needs the deletion. Otherwise
  // fullLoad opens the file, or fetches it when there is none.
  if (!(asNumber(s.CurChangeFull) < asNumber(s.ChangeIDFull)) || !cache(s).exists(kFullCache)) return fullLoad(s);
  deleteCached(s, kFullCache, [](GameShell& shell) {
    shell.MainStorage();
    fullLoad(shell);
  });
}

void fullXmlArrived(GameShell& s, const platform::HttpResult& r) {
  if (!r.ok) return;
  auto doc = std::make_shared<XmlDocument>(XmlDocument::parse(r.text()));
  if (!doc->ok()) return;
  s.PromoteXMLFull = doc;
  platform::XmlNode root = doc->root();
  int n = static_cast<int>(s.PromNumFull);
  FullSlot slot = fullSlot(s, n);
  s.PromoURLFull = slot.link;
  s.ChangeIDFull = root.child("ChangedF").attr("id");
  // Only the exact text "YES" lets the package load; an absent attribute stops here too.
  if (root.child("DisplayFullPromo").attr("id") != "YES") return;
  if (slot.airId != s.MyAirID) return fullRenewOrLoad(s);
  // The slot promotes this app: its neighbour instead.
  n = n == 1 ? 2 : n - 1;
  // The neighbour is 2 for slot 1 and one lower otherwise, so 4 becomes 3. Both fields take it, so
  // the next draw avoids the slot really used.
  s.PromNumFull = s.LastClickPromFull = n;
  s.putKey("LastClickPromFull");
  slot = fullSlot(s, n);
  s.PromoURLFull = slot.link;
  s.ChangeIDFull = root.child("ChangedF").attr("id");
  // If the neighbour is this app as well, no package is loaded by this answer.
  if (slot.airId != s.MyAirID) fullRenewOrLoad(s);
}

}  // namespace

// ---- the new-release area -----------------------------------------------------------------

void GameShell::outerfalse() {
  for (const char* name : {"PromoFrame", "newReleaseButton", "OutMc", "NewDummy"})
    if (auto* element = getChildByName(name)) element->visible = false;
}

void GameShell::outertrue() {
  // Session 0 never shows the area through this method, while outerfalse hides it in any session.
  if (SessionNumber == 0) return;
  for (const char* name : {"PromoFrame", "newReleaseButton", "OutMc", "NewDummy"})
    if (auto* element = getChildByName(name)) element->visible = true;
}

void GameShell::CheckPromoNum() {
  // Steps in a circle: with a PromoRange of 6, 5 becomes 6 and 6 becomes 1. A stored number above
  // the range also returns to 1.
  LastShownPromo = LastShownPromo < PromoRange ? LastShownPromo + 1 : 1;
  putKey("LastShownPromo");
  MainStorage();
}

void GameShell::PromoteGame() {
  get(*this, folder(*this, "promoFolder") + kBannerXml + cacheBreaker(), kMaxXmlBytes, bannerXmlArrived);
}

void GameShell::ChangeOrder() {
  if (!isXmlComplete) return;
  CheckPromoNum();
  takeSlot(*this, LastShownPromo);
  // Skips a slot that promotes this app: from slot 2, with this app in slot 3, the result is slot
  // 4. The skip is made once.
  if (PromoAirID == MyAirID) {
    CheckPromoNum();
    takeSlot(*this, LastShownPromo);
  }
  if (Clip* banner = bannerClip(*this)) banner->gotoAndStop(LastShownPromo);
}

void GameShell::CheckPromoArea() {
  if (levelLabel() != "cong") return outerfalse();
  toLanguage(this, "newReleaseButton.txt1");
  toLanguage(this, "NewDummy.txt2");
  outertrue();
  if (!isXmlComplete) return;
  Clip& out = mc("OutMc");
  // Comes after outertrue, which shows all four elements, so in session 1 the frame and button
  // appear but OutMc does not.
  out.visible = SessionNumber > 1;
  Clip* banner = bannerClip(*this);
  toLanguage(banner, "txt3");
  toLanguage(banner, "txt2");
}

void GameShell::navToPromotion(Event&) {
  // Cleared first, so that a refused link does not leave an earlier address behind.
  UrlSGet1.clear();
  if (!isPromotionLink(PromoURL)) return;
  UrlSGet1 = PromoURL;
  askFun1();
}

void GameShell::ReleasedGame(Event&) {
  UrlSGet1.clear();
  // Until the package is loaded, name and link both come from the settings, so the logged name
  // fits the link offered. The event is logged even if the link is refused.
  if (!isXmlComplete) PromoGameName = ctx_.settings.get("promoFallbackName");
  std::string link = isXmlComplete ? PromoURL : ctx_.settings.get("promoFallbackLink");
  if (isPromotionLink(link)) {
    UrlSGet1 = link;
    askFun1();
  }
  if (currentFrame() >= 4) logNewReleaseEvent(PromoGameName);
  btnSoundFun();
}

// ---- the full-screen promotion ------------------------------------------------------------------

void GameShell::CheckPromoNumFull() {
  // Seeded once and kept between calls. Being static, it can be used by the lambda below without a
  // capture.
  static std::mt19937 random{std::random_device{}()};
  int n = fullPromotionSlot(static_cast<int>(LastClickPromFull),
                            [] { return std::uniform_int_distribution<int>(1, 4)(random); });
  PromNumFull = LastClickPromFull = n;
  putKey("LastClickPromFull");
}

void GameShell::PromoteGameFull() {
  // The slot is drawn before the request because fullXmlArrived reads PromNumFull to choose the
  // link and app id.
  CheckPromoNumFull();
  get(*this, folder(*this, "promoFolderFull") + kFullXml + cacheBreaker(), kMaxXmlBytes, fullXmlArrived);
}

void GameShell::ShowFullPromotion() {
  Clip* holder = fullHolder(*this);
  if (!isFullXmlComplete || !holder || holder->numChildren() <= 1) return;
  Clip* panel = fullPanel(*this);
  toLanguage(panel, "txt");
  toLanguage(panel, "newReleaseButton.txt");
  // The first showing uses the slot chosen at loading; each later one draws another from the XML
  // already held, without a new request.
  if (!onetime) {
    onetime = true;
    holder->visible = true;
  } else {
    CheckPromoNumFull();
    FullSlot slot = fullSlot(*this, static_cast<int>(PromNumFull));
    PromoURLFull = slot.link;
    // When the drawn slot is this app's own, the holder is not made visible this time, though the
    // draw is already recorded.
    if (slot.airId != MyAirID) {
      if (panel) panel->gotoAndStop(static_cast<int>(PromNumFull));
      holder->visible = true;
    }
  }
  if (panel)
    if (Clip* close = clipAt(*panel, "cls")) close->addEventListener(ev::mouseDown, this, &GameShell::clsPromotion);
}

void GameShell::navToPromotionFull(Event&) {
  if (isPromotionLink(PromoURLFull)) openLink(PromoURLFull);
}

void GameShell::clsPromotion(Event&) {
  // The panel is only hidden, so its package stays loaded for the next ShowFullPromotion.
  if (Clip* holder = fullHolder(*this)) holder->visible = false;
}

}  // namespace vortalis
