// Content packages opened at run time.
//
// A package is a module <Name>.so (built with vortalis_package(), see
// platform/package_api.hpp) that adds its classes, symbols and sounds to the
// one class space. Shipped packages lie in packages/ beside the executable;
// fetched ones come over HTTPS with a detached Ed25519 signature and are
// opened only once it verifies against the public key the loader's owner gives
// it (from the build or the command line, never from a downloaded file).
//
// Each loaded package has a runtime context of its own: what its code starts
// belongs to it and ends when it is unloaded.
//
// Loads and fetches answer through the event loop, never before the call
// returns, with ok or a reason. A failed load leaves nothing registered and
// nothing open. Answers run in the package context that asked (and are
// dropped, and the work cancelled, when that context ends first).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/net.hpp"
#include "platform/signing.hpp"
#include "platform/time.hpp"

namespace platform {

class DisplayObject;
class Runtime;

struct PackageResult {
  bool ok = false;
  std::string name;
  std::string error;  // why it failed; "" when ok
};

using PackageDone = std::function<void(const PackageResult&)>;
using PackageProgress = std::function<void(const HttpProgress&)>;

class PackageLoader : public Tracked {
 public:
  // Fetched modules are at most this large.
  static constexpr uint64_t kMaxPackageBytes = uint64_t{128} << 20;

  // http is needed for fetch() only. The loader must be destroyed before the
  // runtime and before the Http.
  explicit PackageLoader(Runtime& rt, Http* http = nullptr);
  // Unloads every package still loaded, the last loaded first, and closes
  // the modules; one whose objects are still held elsewhere stays open.
  ~PackageLoader() override;
  PackageLoader(const PackageLoader&) = delete;
  PackageLoader& operator=(const PackageLoader&) = delete;

  // The folder of the running executable (through /proc/self/exe); empty
  // when it cannot be found.
  static std::filesystem::path executableFolder();
  // A package name is a plain file name: 1 to 64 letters, digits, '_' or '-',
  // starting with a letter or digit.
  static bool isPackageName(std::string_view name);

  // Where shipped packages lie; <executable folder>/packages unless set.
  void setShippedFolder(std::filesystem::path folder) { shippedFolder_ = std::move(folder); }
  const std::filesystem::path& shippedFolder() const { return shippedFolder_; }
  // Where fetched packages are written; fetch() fails until one is set.
  void setCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
  const std::filesystem::path& cacheFolder() const { return cacheFolder_; }
  // The key fetched packages must be signed with; fetch() fails until one is set.
  void setPublicKey(const PublicKey& key) { publicKey_ = key; }

  // Opens <shipped folder>/<name>.so and registers it.
  void loadShipped(const std::string& name, PackageDone done);
  // GETs <folderUrl>/<name>.so and <folderUrl>/<name>.so.sig over HTTPS,
  // verifies the signature, writes the module to the cache folder and opens
  // it from there. onProgress follows the module's download.
  void fetch(const std::string& folderUrl, const std::string& name, PackageProgress onProgress, PackageDone done);
  // Opens a module already on disk (a download the caller keeps in a cache of
  // its own) as package `name`, only when `signatureFile` holds an Ed25519
  // signature of exactly its bytes by the loader's public key. A file that is
  // missing, too large or unsigned is not opened; the answer says why.
  void loadVerified(const std::string& name, const std::filesystem::path& moduleFile,
                    const std::filesystem::path& signatureFile, PackageDone done);

  // Ends everything the package owns (see the .cpp) and forgets its names at
  // once; its ended objects are freed and its module closed once the current
  // callback has returned (on the loop's next turn), so a package may unload
  // itself from its own code. A load still under way is cancelled and answers
  // with a failure. False when the package was neither loaded nor loading.
  bool unload(const std::string& name);

  bool isLoaded(const std::string& name) const;
  bool isLoading(const std::string& name) const;
  // Loaded packages, in load order.
  std::vector<std::string> loaded() const;
  // The package's runtime context; 0 when it is not loaded.
  int contextOf(const std::string& name) const;
  // The module file a loaded package was opened from.
  std::filesystem::path pathOf(const std::string& name) const;

  // Tests: runs with the module file's path once its bytes have verified,
  // just before the package is opened (to change the file in between).
  void setBeforeOpen(std::function<void(const std::filesystem::path&)> hook) { beforeOpen_ = std::move(hook); }

  // On the loop's next turn, closes the modules kept open because something
  // held objects of theirs, if those objects are gone by then. Loads and
  // fetches do this too.
  void collectModules();

 private:
  struct Module {
    std::string name;
    std::filesystem::path path;
    void* handle = nullptr;
    int fd = -1;  // the sealed copy a verified module was opened from; -1 for shipped ones
    int context = 0;
  };
  // A module whose package has been unloaded, waiting to be closed.
  struct Closing {
    Module module;
    // Its ended objects, kept from being freed until the current callback has
    // returned: package code on the stack may still be running in one of them.
    std::vector<std::shared_ptr<DisplayObject>> ended;
    // Its objects not yet freed: the object and its life token.
    std::vector<std::pair<Tracked*, std::weak_ptr<bool>>> objects;
    bool warned = false;
  };
  struct Op {
    uint64_t id = 0;
    std::string name;
    int requester = 0;  // the context that asked
    PackageDone done;
    PackageProgress onProgress;
    TimerId posted = 0;
    RequestId moduleRequest = 0, signatureRequest = 0;
    std::optional<HttpResult> module, signature;
  };

  uint64_t newOp(const std::string& name, PackageDone done, PackageProgress onProgress);
  Op* findOp(uint64_t id);
  // Answers and forgets the operation: through the loop when `post`, else at
  // once (from a loop callback of the loader's own).
  void finish(uint64_t id, PackageResult result, bool post);
  void cancelOp(Op& op);
  void dropOp(uint64_t id);
  // Why a load of that name cannot start, or "".
  std::string refusal(const std::string& name) const;

  void runShipped(uint64_t id);
  void runVerified(uint64_t id, const std::filesystem::path& moduleFile, const std::filesystem::path& signatureFile);
  void progressed(uint64_t id, const HttpProgress& progress);
  void fetched(uint64_t id, bool isModule, const HttpResult& result);
  // Opens and registers a module; "" on success, else why it failed (and
  // then nothing of it stays registered or open). With `verified`, the bytes
  // read from `path` whose signature verified are what is opened.
  std::string open(const std::string& name, const std::filesystem::path& path,
                   const std::vector<uint8_t>* verified = nullptr);
  // Ends the package's context and its objects and forgets its names; the
  // ended objects are handed back, not yet freed.
  std::vector<std::shared_ptr<DisplayObject>> endPackage(const Module& m);
  void endObjects(int context, std::vector<std::shared_ptr<DisplayObject>>& ended);
  void scheduleClose(Module m, std::vector<std::shared_ptr<DisplayObject>> ended);
  void postClose();
  // Closes the modules waiting whose objects are all freed; `final` keeps
  // the others open for good (the loader is going).
  void closeModules(bool final);

  Runtime& rt_;
  Http* http_;
  std::filesystem::path shippedFolder_;
  std::filesystem::path cacheFolder_;
  std::optional<PublicKey> publicKey_;
  std::function<void(const std::filesystem::path&)> beforeOpen_;
  std::vector<Module> loaded_;
  std::map<uint64_t, Op> ops_;
  std::vector<Closing> closing_;
  uint64_t nextOp_ = 1;
  TimerId closePosted_ = 0;
};

}  // namespace platform
