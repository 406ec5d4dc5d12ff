/*
 * Loads real test modules through a PackageLoader and checks what loading, unloading and fetching
 * leave in the process, the class registry, the stage and the cache folder. The modules call
 * test_host in this executable, so hostLog() shows when package code runs, and g_loader lets a
 * package unload itself. PackagesTest opens modules from a shipped folder; FetchTest adds an HTTPS
 * server, a signing key and a cache. The loader answers from the loop, so await() turns it. A
 * module closes after the loop turns and its objects are freed, so tests advance before asking
 * whether it is mapped.
 */
#include "platform/packages.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/art.hpp"
#include "platform/net.hpp"
#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "tests/packages/test_host.hpp"
#include "tests/platform/fixture.hpp"
#include "tests/support/https_server.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Created on first use and shared by the whole process, so SetUp empties it; otherwise the counts
// of one test would include entries of the one before.
std::vector<std::string>& hostLog() {
  static std::vector<std::string> entries;
  return entries;
}
// Does not own the loader. makeLoader points it at the new one and TearDown clears it, so
// test_host::unload may be called only while a fixture's loader exists.
PackageLoader* g_loader = nullptr;

// Counts whole entries that are equal, not ones that merely contain the text.
int count(const std::string& entry) {
  return static_cast<int>(std::count(hostLog().begin(), hostLog().end(), entry));
}

const fs::path kTestPackages = VORTALIS_TEST_PACKAGES_DIR;

// The module is mapped into the process. (Asking takes a reference, given back at once.)
bool mapped(const fs::path& path) {
  // RTLD_NOLOAD returns a handle only if the module is already resident, so asking never maps it.
  // A handle does raise the reference count; without the dlclose below, the check itself would
  // keep the module open.
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

// A verified module is opened from a sealed in-memory copy: one of the
// package's is mapped into the process.
bool copyMapped(const std::string& package) {
  // mapped() asks by file path and so cannot answer for a copy in memory. The kernel lists such a
  // mapping as "/memfd:vortalis-package-TestPkgB (deleted)"; the blank that ends the searched text
  // keeps a name from matching a longer one that starts the same.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/memfd:vortalis-package-" + package + " ") != std::string::npos) return true;
  return false;
}

std::vector<uint8_t> readBytes(const fs::path& path) {
  // Stream buffer iterators take the raw bytes without skipping white space. A file that cannot be
  // opened gives an empty vector, not an exception.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code a missing folder gives an empty list instead of throwing, so a cache that
  // was never created counts as empty. The names are sorted because directory order is
  // unspecified.
  for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// What the test packages call in the executable.
void test_host::log(const std::string& entry) { hostLog().push_back(entry); }
void test_host::unload(const std::string& name) { g_loader->unload(name); }

namespace {

class PackagesTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    hostLog().clear();
    std::string tmpl = testing::TempDir() + "packages_test.XXXXXX";
    // mkdtemp replaces the X characters in place, so the folder's name can be read from tmpl only
    // after this call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    makeLoader(nullptr);
  }
  void TearDown() override {
    // The loader was built on rt, so it goes before the base fixture is torn down. The folder is
    // removed last, when no loader works with it any more.
    loader.reset();
    g_loader = nullptr;
    RuntimeTest::TearDown();
    fs::remove_all(dir);
  }

  void makeLoader(Http* http) {
    // Resetting first destroys the old loader before the new one is built; plain assignment would
    // have both alive on one runtime for a moment. Nothing set on the old loader carries over, so
    // a key or a cache folder must be set again.
    loader.reset();
    loader = std::make_unique<PackageLoader>(*rt, http);
    loader->setShippedFolder(kTestPackages);
    g_loader = loader.get();
  }

  // Runs the loop until the answer comes; it must not come before the call returns.
  PackageResult await(const std::function<void(PackageDone)>& start) {
    std::optional<PackageResult> got;
    start([&](const PackageResult& r) {
      EXPECT_FALSE(got) << "answered twice";
      got = r;
    });
    EXPECT_FALSE(got) << "answered before the call returned";
    // Gives up after 200 steps of 50 ms, which is 10 s of loop time, and stops at the first
    // answer, so a test goes on within 50 ms of it.
    for (int i = 0; i < 200 && !got; ++i) rt->loop().advance(50);
    EXPECT_TRUE(got) << "no answer";
    // Without an answer the caller gets a failed result, so its own checks on ok fail too and
    // nothing reads an empty optional.
    return got.value_or(PackageResult{false, "", "no answer"});
  }
  PackageResult load(const std::string& name) {
    return await([&](PackageDone done) { loader->loadShipped(name, std::move(done)); });
  }

  std::vector<std::string> takeWarningsContaining(const std::string& part) {
    std::vector<std::string> out;
    for (auto& w : rt->takeWarnings())
      if (w.find(part) != std::string::npos) out.push_back(w);
    return out;
  }

  fs::path dir;
  std::unique_ptr<PackageLoader> loader;
};

TEST_F(PackagesTest, UnloadEndsEverythingThePackageOwnsAndItLoadsAgain) {
  const fs::path path = kTestPackages / "TestPkgA.so";
  // A clip of the host's that the package attaches a frame script to, and a
  // holder off the display list.
  auto host = make<Clip>("Caption");
  host->name = "host";
  // Stopped, so the host changes frame only through the gotoAndStop calls below. That makes the
  // exact count of one "A host frame 2" possible.
  host->stop();
  rt->stage().addChild(host);
  auto holder = std::make_shared<Clip>();
  auto* sounds = dynamic_cast<SoundLog*>(rt->sound().backend());
  ASSERT_NE(sounds, nullptr);

  // The second round starts from whatever the first left behind: it passes only if the first
  // unload really closed the module and freed the names for another load.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    hostLog().clear();
    ASSERT_FALSE(mapped(path));
    PackageResult r = load("TestPkgA");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.name, "TestPkgA");
    EXPECT_EQ(loader->loaded(), std::vector<std::string>{"TestPkgA"});
    int context = loader->contextOf("TestPkgA");
    ASSERT_NE(context, 0);
    // The module carries no platform of its own: its calls bind to this executable's.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    // The mangled name is platform::Runtime::current(). A lookup through a module's handle covers
    // the module and its dependencies but not the executable, so null means the module brought no
    // second copy.
    EXPECT_EQ(dlsym(h, "_ZN8platform7Runtime7currentEv"), nullptr);
    dlclose(h);

    // The sound log keeps growing over both rounds; the mark separates this round's entries from
    // earlier ones.
    std::size_t soundMark = sounds->entries().size();
    auto onStage = rt->classes().create<Clip>("PkgA_Ticker");
    auto offList = rt->classes().create<Clip>("PkgA_Ticker");
    EXPECT_EQ(onStage->contextId(), context);
    ASSERT_NE(onStage->getChildByName("dot"), nullptr) << "the package's class did not get its art";
    rt->stage().addChild(onStage);
    holder->addChild(offList);
    // Handles observe without keeping the object alive. Once the two shared pointers are reset,
    // the stage and holder are what keeps the tickers, so the unload can free them although a, b
    // and dot are still in scope.
    Handle<Clip> a(onStage), b(offList);
    Handle<DisplayObject> dot(onStage->getChildByName("dot"));
    onStage.reset();
    offList.reset();

    rt->loop().advance(250);
    host->gotoAndStop(2);
    // Going back to frame 1 lets the same move onto frame 2 be repeated after the unload, when it
    // must log nothing.
    host->gotoAndStop(1);
    EXPECT_GE(count("A timer"), 4);
    EXPECT_GT(count("A enterFrame"), 0);
    EXPECT_EQ(count("A host frame 2"), 1);
    EXPECT_GT(count("A spin"), 0) << "the ticker on the stage plays through its labelled frame";
    EXPECT_EQ(rt->tweens().running(), 2u);

    // Taken right before the unload, so that sounds the unload itself stops can be told from ones
    // that ended earlier.
    std::size_t stopMark = sounds->entries().size();
    EXPECT_TRUE(loader->unload("TestPkgA"));
    // At once: its objects are out and ended, its names and callbacks gone.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(dot);
    EXPECT_EQ(holder->numChildren(), 0);
    // The one child left is the host's own clip; the ticker is gone.
    EXPECT_EQ(rt->stage().numChildren(), 1);
    EXPECT_FALSE(host->hasFrameScript(2));
    EXPECT_FALSE(rt->stage().hasEventListener(ev::enterFrame));
    EXPECT_EQ(rt->tweens().running(), 0u);
    EXPECT_FALSE(rt->contextAlive(context));
    EXPECT_FALSE(loader->isLoaded("TestPkgA"));
    EXPECT_FALSE(rt->classes().has("PkgA_Ticker"));
    EXPECT_THROW(rt->classes().getClass("PkgA_Ticker"), RuntimeError);
    int plays = 0, stops = 0;
    for (std::size_t i = soundMark; i < sounds->entries().size(); ++i) {
      const auto& e = sounds->entries()[i];
      if (e.name != "PkgA_loop") continue;
      // The comparison adds 1 or 0. A play counts if logged before the unload and a stop if logged
      // from it on, so two of each means both loops were still sounding and the unload ended them.
      if (e.kind == SoundLogEntry::Kind::Play) plays += i < stopMark;
      if (e.kind == SoundLogEntry::Kind::Stop) stops += i >= stopMark;
    }
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(stops, 2);

    // Once the loop turns the objects are freed and the module closed; nothing
    // of the package runs again.
    hostLog().clear();
    // Six seconds leave time for a leftover timer, tween or listener to show itself. The log must
    // then hold exactly the two destructor entries.
    rt->loop().advance(6000);
    host->gotoAndStop(2);
    host->gotoAndStop(1);
    EXPECT_EQ(hostLog(), std::vector<std::string>({"A ticker freed", "A ticker freed"}));
    EXPECT_FALSE(mapped(path));
  }
}

TEST_F(PackagesTest, ClassesOfSeveralPackagesAndWhoOwnsWhat) {
  ASSERT_TRUE(load("TestPkgA").ok);
  ASSERT_TRUE(load("TestPkgB").ok);
  EXPECT_EQ(loader->loaded(), (std::vector<std::string>{"TestPkgA", "TestPkgB"}));
  auto names = rt->classes().packages();
  EXPECT_NE(std::find(names.begin(), names.end(), "TestPkgA"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "TestPkgB"), names.end());

  // B's widget makes a panel of A's: the panel belongs to A, where its symbol comes from.
  auto widget = rt->classes().create<Clip>("PkgB_Widget");
  // An object belongs to the package its class or symbol comes from, not to the code that created
  // it; the panel below shows the difference.
  EXPECT_EQ(widget->contextId(), loader->contextOf("TestPkgB"));
  DisplayObject* panel = widget->getChildByName("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->contextId(), loader->contextOf("TestPkgA"));
  EXPECT_NE(rt->classes().getClass("PkgA_Panel"), nullptr);
  EXPECT_NE(rt->classes().getClass("PkgB_click"), nullptr);

  PackageResult again = load("TestPkgA");
  EXPECT_FALSE(again.ok);
  EXPECT_NE(again.error.find("already loaded"), std::string::npos) << again.error;

  // Unloading A takes its panel out of B's widget and leaves B alone.
  Handle<DisplayObject> panelHandle(panel);
  loader->unload("TestPkgA");
  // A zero advance turns the loop without moving time, which is enough for the freeing and closing
  // put off by the unload.
  rt->loop().advance(0);
  EXPECT_FALSE(panelHandle);
  EXPECT_FALSE(widget->destroyed());
  EXPECT_EQ(widget->numChildren(), 0);
  EXPECT_TRUE(rt->classes().has("PkgB_Widget"));
  // With A gone the widget can still be made, just without its panel. This widget is a temporary
  // and is freed at the end of the statement.
  EXPECT_EQ(rt->classes().create<Clip>("PkgB_Widget")->numChildren(), 0);
  EXPECT_FALSE(mapped(kTestPackages / "TestPkgA.so"));
  EXPECT_TRUE(mapped(kTestPackages / "TestPkgB.so"));
  widget.reset();
  // The two are the temporary widget made above and the one just reset.
  EXPECT_EQ(count("B widget freed"), 2);
}

TEST_F(PackagesTest, ANameTakenByAnotherPackageFailsTheLoadAndLeavesNothing) {
  ASSERT_TRUE(load("TestPkgA").ok);
  PackageResult r = load("TestPkgClash");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("PkgA_Panel is defined by both package TestPkgA and package TestPkgClash"), std::string::npos)
      << r.error;
  // Its class was registered before the art failed; it is gone again.
  EXPECT_FALSE(rt->classes().has("ClashClip"));
  EXPECT_FALSE(rt->classes().has("Clash_Own"));
  auto names = rt->classes().packages();
  EXPECT_EQ(std::find(names.begin(), names.end(), "TestPkgClash"), names.end());
  EXPECT_FALSE(loader->isLoaded("TestPkgClash"));
  // The failed load must not disturb the first owner: the symbol is still there and still names
  // TestPkgA.
  ASSERT_NE(rt->classes().findSymbol("PkgA_Panel"), nullptr);
  EXPECT_EQ(rt->classes().findSymbol("PkgA_Panel")->package, "TestPkgA");
  rt->loop().advance(0);
  EXPECT_FALSE(mapped(kTestPackages / "TestPkgClash.so"));
}

TEST_F(PackagesTest, FailedLoadsSayWhyAndOpenNothing) {
  fs::copy_file(kTestPackages / "TestNoEntry.so", dir / "TestNoEntry.so");
  fs::copy_file(kTestPackages / "TestWrongAbi.so", dir / "TestWrongAbi.so");
  // The file name and the package name inside the module now differ, which the loader can notice
  // only after opening it.
  fs::copy_file(kTestPackages / "TestPkgB.so", dir / "Renamed.so");
  writeBytes(dir / "Garbage.so", {'n', 'o', 't', ' ', 'E', 'L', 'F'});
  loader->setShippedFolder(dir);
  // The registry need not be empty at this point, so the cases compare with this list rather than
  // with nothing.
  auto before = rt->classes().packages();

  struct Case {
    std::string name;
    std::string why;
  };
  // The first case fails for want of a file, the next four on what the file holds, and the last
  // three on the name alone: a path, an extension and an empty name are refused.
  const Case cases[] = {
      {"Missing", (dir / "Missing.so").string() + " not found"},
      {"TestNoEntry", "has no entry point vortalis_package_entry"},
      {"TestWrongAbi", "built for package ABI " + std::to_string(kPackageAbiVersion + 1) + ", this runtime has " +
                           std::to_string(kPackageAbiVersion)},
      {"Renamed", "Renamed.so holds package TestPkgB"},
      {"Garbage", "Garbage.so"},
      {"../TestPkgA", "is not a package name"},
      {"TestPkgA.so", "is not a package name"},
      {"", "is not a package name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackageResult r = load(c.name);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    EXPECT_FALSE(loader->isLoaded(c.name));
    EXPECT_EQ(rt->classes().packages(), before);
    // An empty name stands for no module file, so there is nothing to ask about.
    if (!c.name.empty()) {
      EXPECT_FALSE(mapped(dir / (c.name + ".so")));
    }
  }
  EXPECT_FALSE(mapped(dir / "Renamed.so"));
}

TEST_F(PackagesTest, AnObjectHeldElsewhereKeepsTheModuleOpenUntilItIsFreed) {
  const fs::path path = kTestPackages / "TestPkgA.so";
  ASSERT_TRUE(load("TestPkgA").ok);
  auto held = rt->classes().create<Clip>("PkgA_Ticker");
  loader->unload("TestPkgA");
  rt->loop().advance(0);
  // Ended is not freed: the unload destroys the clip in the sense of the display list, while the
  // shared pointer keeps its memory and so the module's code in use.
  EXPECT_TRUE(held->destroyed());
  auto warnings = takeWarningsContaining("still held");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("TestPkgA"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("PkgA_Ticker"), std::string::npos) << warnings[0];
  EXPECT_TRUE(mapped(path));
  EXPECT_EQ(count("A ticker freed"), 0);

  // Its destructor lives in the module, which is still there to run it.
  held.reset();
  EXPECT_EQ(count("A ticker freed"), 1);
  // The last object went away outside the loader, after its earlier try to close. This has it look
  // again, and the loop turn lets the close happen before the check.
  loader->collectModules();
  rt->loop().advance(0);
  EXPECT_FALSE(mapped(path));
  EXPECT_TRUE(load("TestPkgA").ok);
}

TEST_F(PackagesTest, APackageUnloadedFromItsOwnListenerCloses) {
  const fs::path path = kTestPackages / "TestPkgA.so";
  ASSERT_TRUE(load("TestPkgA").ok);
  // The stage is the only owner of this clip, so nothing in the test delays its freeing.
  rt->stage().addChild(rt->classes().create<Clip>("PkgA_Ticker"));
  // The click listener unloads the package, then goes on inside its ended clip.
  rt->stage().pointerDown(40, 40);
  rt->stage().pointerUp();
  // The listener writes this entry after its unload call has returned, so the module must stay
  // mapped while its code is on the stack. The close waits for the loop, which turns below.
  EXPECT_EQ(count("A after unload: destroyed=yes dot=no"), 1);
  EXPECT_FALSE(loader->isLoaded("TestPkgA"));
  rt->loop().advance(500);
  EXPECT_EQ(count("A ticker freed"), 1);
  EXPECT_EQ(count("A late timer"), 0);
  EXPECT_FALSE(mapped(path));
}

TEST_F(PackagesTest, UnloadCancelsALoadUnderWay) {
  std::optional<PackageResult> got;
  loader->loadShipped("TestPkgA", [&](const PackageResult& r) { got = r; });
  EXPECT_TRUE(loader->isLoading("TestPkgA"));
  // True because a load under way counts as something to end; the second call finds nothing left
  // and returns false.
  EXPECT_TRUE(loader->unload("TestPkgA"));
  EXPECT_FALSE(loader->unload("TestPkgA"));
  rt->loop().advance(0);
  // A cancelled load is still answered, with a failure and from the loop, so a caller waiting for
  // done is never left hanging.
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  EXPECT_NE(got->error.find("unloaded before it finished loading"), std::string::npos) << got->error;
  EXPECT_FALSE(rt->classes().has("PkgA_Ticker"));
  EXPECT_FALSE(mapped(kTestPackages / "TestPkgA.so"));
}

// ---- fetched packages ----------------------------------------------------------------

class FetchTest : public PackagesTest {
 protected:
  void SetUp() override {
    PackagesTest::SetUp();
    http = std::make_unique<Http>(*rt, server.caFile());
    // Replaces the loader made by the base SetUp with one that can fetch. The cache folder and key
    // must be set after this, since a new loader starts without them.
    makeLoader(http.get());
    cache = dir / "cache";
    loader->setCacheFolder(cache);
    // A throwaway key pair made with the signing tool, as a release would be signed.
    std::string hex = tool("keygen " + (dir / "k.secret").string() + " " + (dir / "k.pub").string());
    // The tool prints the public key in hex, and its output is passed on as it came, including any
    // line end.
    auto key = parsePublicKeyHex(hex);
    ASSERT_TRUE(key) << hex;
    loader->setPublicKey(*key);
    for (const char* name : {"TestPkgA", "TestPkgB", "TestNoEntry"}) {
      // Signing writes the .sig beside the module, so copies are signed and the shared package
      // folder stays unchanged.
      fs::copy_file(kTestPackages / (std::string(name) + ".so"), dir / (std::string(name) + ".so"));
      tool("sign " + (dir / "k.secret").string() + " " + (dir / (std::string(name) + ".so")).string());
    }
    module = readBytes(dir / "TestPkgB.so");
    signature = readBytes(dir / "TestPkgB.so.sig");
    ASSERT_EQ(signature.size(), kSignatureBytes);
  }
  void TearDown() override {
    // The loader was given a pointer to http and http was built on rt, so they go in that order
    // before the base fixture. Its own loader.reset() then finds nothing to do.
    loader.reset();
    http.reset();
    PackagesTest::TearDown();
  }

  std::string tool(const std::string& args) {
    std::string out;
    FILE* p = ::popen((std::string(VORTALIS_SIGN_TOOL) + " " + args).c_str(), "r");
    if (!p) {
      ADD_FAILURE() << "cannot run the signing tool";
      return out;
    }
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    // pclose waits for the tool and returns its wait status; 0 means it exited normally with code
    // 0. popen captures standard output only, so error text appears in the test's own output.
    EXPECT_EQ(::pclose(p), 0) << "vortalis-sign " << args << ": " << out;
    return out;
  }

  PackageResult fetch(const std::string& folder, const std::string& name, std::vector<HttpProgress>* progress = nullptr) {
    return await([&](PackageDone done) {
      PackageProgress onProgress;
      // Without a progress vector the callback stays empty, so the loader is also run with no one
      // listening for progress.
      if (progress) onProgress = [progress](const HttpProgress& p) { progress->push_back(p); };
      loader->fetch(folder, name, std::move(onProgress), std::move(done));
    });
  }

  testing_support::HttpsServer server;
  std::unique_ptr<Http> http;
  fs::path cache;
  // The bytes of TestPkgB and its valid signature, the matching pair that the fetch tests serve or
  // alter.
  std::vector<uint8_t> module, signature;
};

TEST_F(FetchTest, ASignedPackageIsWrittenToTheCacheAndOpened) {
  server.serve("/levels/TestPkgB.so", module);
  server.serve("/levels/TestPkgB.so.sig", signature);
  std::vector<HttpProgress> progress;
  // The folder ends in a slash here and in other tests does not; both forms must lead to the same
  // two addresses.
  PackageResult r = fetch(server.url("/levels/"), "TestPkgB", &progress);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(loader->isLoaded("TestPkgB"));
  EXPECT_EQ(loader->pathOf("TestPkgB"), cache / "TestPkgB.so");
  EXPECT_EQ(readBytes(cache / "TestPkgB.so"), module);
  // Neither the signature nor a partial download may remain beside the module.
  EXPECT_EQ(filesIn(cache), std::vector<std::string>{"TestPkgB.so"});
  ASSERT_FALSE(progress.empty());
  // Progress counts the module's bytes alone; the signature's are not added.
  EXPECT_EQ(progress.back().bytes, module.size());
  EXPECT_NE(rt->classes().getClass("PkgB_Widget"), nullptr);
  EXPECT_TRUE(copyMapped("TestPkgB"));

  loader->unload("TestPkgB");
  rt->loop().advance(0);
  EXPECT_FALSE(copyMapped("TestPkgB"));
}

TEST_F(FetchTest, NothingUnverifiedIsWrittenOrOpened) {
  std::vector<uint8_t> flipped = signature;
  // Flips one bit and keeps the length, so the signature is refused by the verification and not by
  // the size check that the short one meets.
  flipped[10] ^= 0x01;
  server.serve("/bad/TestPkgB.so", module);
  server.serve("/bad/TestPkgB.so.sig", flipped);
  server.serve("/short/TestPkgB.so", module);
  server.serve("/short/TestPkgB.so.sig", std::string("0123456789"));
  server.serve("/cut/TestPkgB.so", testing_support::Route{.body = std::string(module.begin(), module.end()),
                                                           .truncateAt = module.size() / 2});
  server.serve("/cut/TestPkgB.so.sig", signature);
  server.serve("/nosig/TestPkgB.so", module);
  server.serve("/good/TestPkgB.so", module);
  server.serve("/good/TestPkgB.so.sig", signature);
  server.serve("/away/TestPkgB.so", testing_support::Route{.redirectTo = server.plainUrl("/good/TestPkgB.so")});
  server.serve("/away/TestPkgB.so.sig", signature);

  struct Case {
    std::string label, folder, name, why;
  };
  const Case cases[] = {
      {"bad signature", server.url("/bad"), "TestPkgB", "the signature does not verify"},
      {"not a signature", server.url("/short"), "TestPkgB", "TestPkgB.so.sig is not an Ed25519 signature (10 bytes)"},
      {"truncated module", server.url("/cut"), "TestPkgB", "TestPkgB.so: truncated body"},
      {"missing signature", server.url("/nosig"), "TestPkgB", "TestPkgB.so.sig: HTTP status 404"},
      {"http address", server.plainUrl("/good"), "TestPkgB", "not an https: address"},
      {"redirect to http", server.url("/away"), "TestPkgB", "redirect to a non-https: address"},
      {"address with a query", server.url("/good?x=1"), "TestPkgB", "no blanks, query or fragment"},
      {"name with a path", server.url("/good"), "../good/TestPkgB", "is not a package name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PackageResult r = fetch(c.folder, c.name);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    EXPECT_FALSE(loader->isLoaded("TestPkgB"));
    EXPECT_FALSE(rt->classes().has("PkgB_Widget"));
    EXPECT_EQ(filesIn(cache), std::vector<std::string>{}) << "something was written";
  }
  // Refused addresses and names never reach the server.
  EXPECT_EQ(server.hits("/good/TestPkgB.so"), 0);
  EXPECT_EQ(server.hits("/good/TestPkgB.so.sig"), 0);
}

TEST_F(FetchTest, AFetchDoesNotReplaceACopyStillHeld) {
  server.serve("/levels/TestPkgB.so", module);
  server.serve("/levels/TestPkgB.so.sig", signature);
  ASSERT_TRUE(fetch(server.url("/levels"), "TestPkgB").ok);
  auto held = rt->classes().create<Clip>("PkgB_Widget");
  loader->unload("TestPkgB");
  PackageResult r = fetch(server.url("/levels"), "TestPkgB");
  // The held widget keeps the unloaded module open, and the loader refuses to put a new copy under
  // a name whose old code is still in use.
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("earlier copy is still in use"), std::string::npos) << r.error;
  EXPECT_EQ(takeWarningsContaining("still held").size(), 1u);

  held.reset();
  // No collectModules call is needed: once the widget is freed, fetching again is enough for the
  // old copy to be let go.
  r = fetch(server.url("/levels"), "TestPkgB");
  EXPECT_TRUE(r.ok) << r.error;
}

TEST_F(FetchTest, ASignedModuleThatIsNotAPackageFailsToLoad) {
  server.serve("/levels/TestNoEntry.so", readBytes(dir / "TestNoEntry.so"));
  server.serve("/levels/TestNoEntry.so.sig", readBytes(dir / "TestNoEntry.so.sig"));
  // The signature is valid, so the fetch gets as far as opening. A signature vouches for the
  // bytes, not for their being a package.
  PackageResult r = fetch(server.url("/levels"), "TestNoEntry");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("has no entry point"), std::string::npos) << r.error;
  EXPECT_FALSE(loader->isLoaded("TestNoEntry"));
  EXPECT_FALSE(copyMapped("TestNoEntry"));
}

// Whoever can write the cache or the folder a module is opened from may swap
// the file between the check and the opening: what opens is what verified.
TEST_F(FetchTest, TheBytesOpenedAreTheBytesThatVerified) {
  server.serve("/levels/TestPkgB.so", module);
  server.serve("/levels/TestPkgB.so.sig", signature);
  std::vector<uint8_t> other = readBytes(kTestPackages / "TestPkgA.so");
  int swaps = 0;
  // The hook runs between verification and opening and puts TestPkgA, a loadable module, into the
  // file. Opening by path would then register PkgA_Ticker instead of PkgB_Widget.
  loader->setBeforeOpen([&](const fs::path& file) {
    writeBytes(file, other);
    ++swaps;
  });
  struct Case {
    const char* label;
    std::function<PackageResult()> load;
  };
  const Case cases[] = {
      {"fetched", [&] { return fetch(server.url("/levels"), "TestPkgB"); }},
      {"cached", [&] {
         return await([&](PackageDone done) {
           loader->loadVerified("TestPkgB", dir / "TestPkgB.so", dir / "TestPkgB.so.sig", std::move(done));
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    int before = swaps;
    PackageResult r = c.load();
    // Without this check the case would pass even if the hook never ran and nothing had been
    // swapped.
    EXPECT_EQ(swaps, before + 1) << "the file was not swapped";
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(rt->classes().has("PkgB_Widget"));
    EXPECT_FALSE(rt->classes().has("PkgA_Ticker"));
    // Both cases load the same name, so the first must be unloaded or the second would be refused
    // as already loaded.
    loader->unload("TestPkgB");
    rt->loop().advance(0);
  }
}

// A module kept in a cache (a level or a promotion downloaded earlier) whose
// bytes changed after it was stored is not opened on its old signature.
TEST_F(FetchTest, ACachedModuleChangedAfterItWasStoredIsNotOpenedOnItsOldSignature) {
  fs::path kept = dir / "kept";
  fs::create_directories(kept);
  // Three changes to the stored bytes: one bit flipped in the middle with the length kept, one
  // zero byte added, and the last byte removed.
  std::vector<uint8_t> flipped = module, grown = module, cut = module;
  flipped[flipped.size() / 2] ^= 0x01;
  grown.push_back(0);
  cut.pop_back();
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"one bit flipped", flipped},
      {"a byte added", grown},
      {"the last byte cut", cut},
      {"another signed package put in its place", readBytes(dir / "TestPkgA.so")},
  };
  auto load = [&] {
    return await([&](PackageDone done) {
      loader->loadVerified("TestPkgB", kept / "TestPkgB.so", kept / "TestPkgB.so.sig", std::move(done));
    });
  };
  // Written once and kept for all the cases, so the module's bytes are the one thing that changes,
  // also for the signed TestPkgA put under this name.
  writeBytes(kept / "TestPkgB.so.sig", signature);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    writeBytes(kept / "TestPkgB.so", c.bytes);
    PackageResult r = load();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("does not verify; it was not opened"), std::string::npos) << r.error;
    EXPECT_FALSE(loader->isLoaded("TestPkgB"));
    EXPECT_FALSE(rt->classes().has("PkgB_Widget"));
    EXPECT_FALSE(rt->classes().has("PkgA_Ticker"));
  }
  // The stored bytes themselves still open.
  writeBytes(kept / "TestPkgB.so", module);
  PackageResult r = load();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(rt->classes().has("PkgB_Widget"));
  loader->unload("TestPkgB");
  rt->loop().advance(0);
}

TEST_F(FetchTest, AVerifiedPackageRefusedAtOpeningIsRemovedFromTheCache) {
  // Signed by the right key but holding another package.
  server.serve("/other/TestPkgB.so", readBytes(dir / "TestPkgA.so"));
  // Signature and bytes both belong to TestPkgA, so verification passes under the name TestPkgB.
  // The mismatch shows only when the opened module says which package it holds.
  server.serve("/other/TestPkgB.so.sig", readBytes(dir / "TestPkgA.so.sig"));
  server.serve("/levels/TestNoEntry.so", readBytes(dir / "TestNoEntry.so"));
  server.serve("/levels/TestNoEntry.so.sig", readBytes(dir / "TestNoEntry.so.sig"));
  struct Case {
    std::string folder, name, why;
  };
  const Case cases[] = {
      {server.url("/other"), "TestPkgB", "holds package TestPkgA"},
      {server.url("/levels"), "TestNoEntry", "has no entry point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackageResult r = fetch(c.folder, c.name);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    EXPECT_FALSE(loader->isLoaded(c.name));
    // By then the module had passed verification and could be in the cache, so an empty folder
    // shows that the refusal cleans up after itself.
    EXPECT_EQ(filesIn(cache), std::vector<std::string>{}) << "the refused package stayed in the cache";
  }
}

TEST_F(FetchTest, NoKeyNoFetch) {
  // A new loader drops the key set in SetUp. The cache is set again and valid files are served, so
  // the key is the one thing lacking.
  makeLoader(http.get());
  loader->setCacheFolder(cache);
  server.serve("/levels/TestPkgB.so", module);
  server.serve("/levels/TestPkgB.so.sig", signature);
  PackageResult r = fetch(server.url("/levels"), "TestPkgB");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("no package public key"), std::string::npos) << r.error;
  // The refusal comes before any request for the module is sent.
  EXPECT_EQ(server.hits("/levels/TestPkgB.so"), 0);
}

}  // namespace
