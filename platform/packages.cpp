#include "platform/packages.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <typeinfo>

#include "platform/art.hpp"
#include "platform/display.hpp"
#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "platform/storage.hpp"

// How a package is ended, in order:
//  1. its runtime context ends: timers, tweens, listeners, sounds, the frame
//     scripts its code attached to any clip (its own or others'), and its
//     pending requests (through the context's end hooks);
//  2. every display object made in its context is detached and destroyed:
//     those on the display list, found by walking the stage, and those off it,
//     found through the runtime's list of the context's objects;
//  3. the context is swept once more, for what destructors started;
//  4. its classes, symbols and sounds leave the class space;
//  5. once the current callback has returned (package code may be on the
//     stack, even inside one of its ended objects), the loader lets go of the
//     ended objects and closes the module, provided every object made in its
//     context has been freed. An object still held elsewhere has its
//     destructor in the module, so the module then stays open, with a runtime
//     warning, until the last such object is freed.

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMaxSignatureBytes = 4096;
constexpr std::size_t kMaxNameLength = 64;

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The https: folder address without its trailing slashes, or why it cannot be used.
std::string httpsFolder(const std::string& url, std::string& base) {
  std::string scheme = url.substr(0, 8);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  if (scheme != "https://") return "refused: not an https: address: " + url;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '?' || c == '#')
      return "refused: a folder address has no blanks, query or fragment: " + url;
  base = url;
  while (base.size() > 8 && base.back() == '/') base.pop_back();
  if (base.size() <= 8 || base[8] == '/') return "refused: no host in " + url;
  return {};
}

// The whole of a regular file of at most maxBytes; nullopt otherwise.
std::optional<std::vector<uint8_t>> readSmallFile(const fs::path& path, uint64_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  auto size = fs::file_size(path, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

// A sealed in-memory file holding exactly `bytes`: a verified module is opened
// from it, so what runs is what was verified, whoever writes the folder the
// module came from. -1 on failure.
int sealedCopy(const std::vector<uint8_t>& bytes, const std::string& name) {
  int fd = ::memfd_create(("vortalis-package-" + name).c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return -1;
  bool ok = !bytes.empty() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  if (ok) {
    void* map = ::mmap(nullptr, bytes.size(), PROT_WRITE, MAP_SHARED, fd, 0);
    ok = map != MAP_FAILED;
    if (ok) {
      std::memcpy(map, bytes.data(), bytes.size());
      ok = ::munmap(map, bytes.size()) == 0;
    }
  }
  // No mapping may write it from here on, and its size is fixed.
  ok = ok && ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0;
  if (!ok) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The dynamic loader knows a module by its file name first: a name of a
// descriptor that a module still open was loaded through (its descriptor
// closed since, the number handed out again) would give back that module. The
// descriptor is moved to a number whose name no open module has.
bool freshDescriptorName(int& fd) {
  std::vector<int> taken;
  bool fresh = false;
  for (int tries = 0; tries < 16; ++tries) {
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* lingering = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!lingering) {
      fresh = true;
      break;
    }
    dlclose(lingering);
    int next = ::fcntl(fd, F_DUPFD_CLOEXEC, fd + 1);
    if (next < 0) break;
    taken.push_back(fd);
    fd = next;
  }
  for (int old : taken) ::close(old);
  return fresh;
}

std::string describeObject(const Tracked& t) {
  if (auto* c = dynamic_cast<const Clip*>(&t); c && c->symbol()) return c->symbol()->name;
  if (auto* d = dynamic_cast<const DisplayObject*>(&t); d && !d->name.empty()) return d->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(t).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : typeid(t).name();
  std::free(demangled);
  return out;
}

// Takes an object out of its parent and ends it; `ended` keeps it from being freed for now.
void endObject(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& ended) {
  if (auto keep = o.weak_from_this().lock()) ended.push_back(std::move(keep));
  if (Clip* p = o.parent()) p->removeChild(&o);
  o.destroy();
}

}  // namespace

PackageLoader::PackageLoader(Runtime& rt, Http* http) : rt_(rt), http_(http) {
  fs::path exe = executableFolder();
  if (!exe.empty()) shippedFolder_ = exe / "packages";
}

PackageLoader::~PackageLoader() {
  // Without its runtime nothing can be ended safely: the modules stay open.
  if (!Runtime::exists() || &Runtime::current() != &rt_) return;
  for (auto& [id, op] : ops_) cancelOp(op);
  ops_.clear();
  if (closePosted_) rt_.loop().clear(closePosted_);
  while (!loaded_.empty()) {
    Module m = loaded_.back();
    loaded_.pop_back();
    auto ended = endPackage(m);
    closing_.push_back(Closing{std::move(m), std::move(ended), {}, false});
  }
  closeModules(true);
}

fs::path PackageLoader::executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path();
}

bool PackageLoader::isPackageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || !isAlnum(name.front())) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return isAlnum(c) || c == '_' || c == '-'; });
}

// ---- queries -----------------------------------------------------------------

bool PackageLoader::isLoaded(const std::string& name) const {
  return std::any_of(loaded_.begin(), loaded_.end(), [&](const Module& m) { return m.name == name; });
}

bool PackageLoader::isLoading(const std::string& name) const {
  return std::any_of(ops_.begin(), ops_.end(), [&](const auto& kv) { return kv.second.name == name; });
}

std::vector<std::string> PackageLoader::loaded() const {
  std::vector<std::string> out;
  for (const auto& m : loaded_) out.push_back(m.name);
  return out;
}

int PackageLoader::contextOf(const std::string& name) const {
  for (const auto& m : loaded_)
    if (m.name == name) return m.context;
  return 0;
}

fs::path PackageLoader::pathOf(const std::string& name) const {
  for (const auto& m : loaded_)
    if (m.name == name) return m.path;
  return {};
}

// ---- operations ------------------------------------------------------------------

std::string PackageLoader::refusal(const std::string& name) const {
  if (!isPackageName(name)) return "\"" + name + "\" is not a package name (a plain file name of letters, digits, '_' and '-')";
  if (isLoaded(name)) return "package " + name + " is already loaded";
  if (isLoading(name)) return "package " + name + " is already being loaded";
  return {};
}

uint64_t PackageLoader::newOp(const std::string& name, PackageDone done, PackageProgress onProgress) {
  uint64_t id = nextOp_++;
  Op& op = ops_[id];
  op.id = id;
  op.name = name;
  op.requester = rt_.currentContext();
  op.done = std::move(done);
  op.onProgress = std::move(onProgress);
  // The load belongs to whoever asked: it is dropped when that package goes.
  if (op.requester != 0)
    rt_.onContextEnd(op.requester, [self = Handle<PackageLoader>(this), id] {
      if (PackageLoader* loader = self.get()) loader->dropOp(id);
    });
  return id;
}

PackageLoader::Op* PackageLoader::findOp(uint64_t id) {
  auto it = ops_.find(id);
  return it == ops_.end() ? nullptr : &it->second;
}

void PackageLoader::cancelOp(Op& op) {
  if (op.posted) rt_.loop().clear(op.posted);
  op.posted = 0;
  if (http_) {
    if (op.moduleRequest) http_->cancel(op.moduleRequest);
    if (op.signatureRequest) http_->cancel(op.signatureRequest);
  }
  op.moduleRequest = op.signatureRequest = 0;
}

void PackageLoader::dropOp(uint64_t id) {
  auto it = ops_.find(id);
  if (it == ops_.end()) return;
  cancelOp(it->second);
  ops_.erase(it);
}

void PackageLoader::finish(uint64_t id, PackageResult result, bool post) {
  auto it = ops_.find(id);
  if (it == ops_.end()) return;
  Op op = std::move(it->second);
  ops_.erase(it);
  cancelOp(op);
  result.name = op.name;
  if (!op.done) return;
  if (post) {
    Runtime::ContextScope scope(rt_, op.requester);
    rt_.loop().post([done = std::move(op.done), result = std::move(result)] { done(result); }, Guard(this));
  } else {
    rt_.invoke("package answer", [&] { op.done(result); }, op.requester);
  }
}

void PackageLoader::loadShipped(const std::string& name, PackageDone done) {
  collectModules();
  std::string why = refusal(name);
  uint64_t id = newOp(name, std::move(done), {});
  if (!why.empty()) return finish(id, {false, name, "cannot load package: " + why}, true);
  // Opening runs package code, which must run on the loop and not inside the caller.
  Runtime::ContextScope scope(rt_, 0);
  findOp(id)->posted = rt_.loop().post([this, id] { runShipped(id); }, Guard(this));
}

void PackageLoader::runShipped(uint64_t id) {
  Op* op = findOp(id);
  if (!op) return;
  op->posted = 0;
  std::string name = op->name;
  std::string why;
  if (shippedFolder_.empty()) {
    why = "cannot load package " + name + ": the folder of shipped packages is unknown";
  } else {
    fs::path path = shippedFolder_ / (name + ".so");
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
      why = "cannot load package " + name + ": " + path.string() + " not found";
    else
      why = open(name, path);
  }
  finish(id, {why.empty(), name, why}, false);
  closeModules(false);
}

void PackageLoader::loadVerified(const std::string& name, const fs::path& moduleFile, const fs::path& signatureFile,
                                 PackageDone done) {
  collectModules();
  std::string why = refusal(name);
  if (why.empty() && !publicKey_) why = "no package public key is set";
  uint64_t id = newOp(name, std::move(done), {});
  if (!why.empty()) return finish(id, {false, name, "cannot load package " + name + ": " + why}, true);
  Runtime::ContextScope scope(rt_, 0);
  findOp(id)->posted = rt_.loop().post(
      [this, id, moduleFile, signatureFile] { runVerified(id, moduleFile, signatureFile); }, Guard(this));
}

void PackageLoader::runVerified(uint64_t id, const fs::path& moduleFile, const fs::path& signatureFile) {
  Op* op = findOp(id);
  if (!op) return;
  op->posted = 0;
  std::string name = op->name;
  std::string why;
  auto bytes = readSmallFile(moduleFile, kMaxPackageBytes);
  auto sig = readSmallFile(signatureFile, kMaxSignatureBytes);
  if (!bytes || !sig) {
    why = "cannot load package " + name + ": " + moduleFile.string() + " or its signature cannot be read";
  } else if (!publicKey_ || !verifySignature(*bytes, *sig, *publicKey_)) {
    why = "package " + name + ": the signature of " + moduleFile.string() + " does not verify; it was not opened";
  } else {
    closeModules(false);
    bool earlierOpen =
        std::any_of(closing_.begin(), closing_.end(), [&](const Closing& c) { return c.module.path == moduleFile; });
    if (earlierOpen) {
      why = "cannot load package " + name + ": its earlier copy is still in use (objects of it are held)";
    } else {
      if (beforeOpen_) beforeOpen_(moduleFile);
      why = open(name, moduleFile, &*bytes);
    }
  }
  finish(id, {why.empty(), name, why}, false);
  closeModules(false);
}

void PackageLoader::fetch(const std::string& folderUrl, const std::string& name, PackageProgress onProgress,
                          PackageDone done) {
  collectModules();
  std::string base;
  std::string why = refusal(name);
  if (why.empty()) why = httpsFolder(folderUrl, base);
  if (why.empty() && !publicKey_) why = "no package public key is set";
  if (why.empty() && cacheFolder_.empty()) why = "no cache folder is set";
  if (why.empty() && !http_) why = "no HTTP client";
  uint64_t id = newOp(name, std::move(done), std::move(onProgress));
  if (!why.empty()) return finish(id, {false, name, "cannot fetch package " + name + ": " + why}, true);

  // The loader's own requests: they finish whoever asked (the answer then goes to the requester's context).
  Runtime::ContextScope scope(rt_, 0);
  HttpRequest module;
  module.url = base + "/" + name + ".so";
  module.httpsOnly = true;
  module.maxBytes = kMaxPackageBytes;
  module.guard = Guard(this);
  module.onProgress = [this, id](const HttpProgress& p) { progressed(id, p); };
  module.onDone = [this, id](const HttpResult& r) { fetched(id, true, r); };
  HttpRequest signature;
  signature.url = module.url + ".sig";
  signature.httpsOnly = true;
  signature.maxBytes = kMaxSignatureBytes;
  signature.guard = Guard(this);
  signature.onDone = [this, id](const HttpResult& r) { fetched(id, false, r); };
  RequestId moduleRequest = http_->get(std::move(module));
  RequestId signatureRequest = http_->get(std::move(signature));
  Op* op = findOp(id);
  op->moduleRequest = moduleRequest;
  op->signatureRequest = signatureRequest;
}

void PackageLoader::progressed(uint64_t id, const HttpProgress& progress) {
  Op* op = findOp(id);
  if (!op || !op->onProgress) return;
  PackageProgress fn = op->onProgress;  // the callback may unload the package
  rt_.invoke("package progress", [&] { fn(progress); }, op->requester);
}

void PackageLoader::fetched(uint64_t id, bool isModule, const HttpResult& result) {
  Op* op = findOp(id);
  if (!op) return;
  (isModule ? op->moduleRequest : op->signatureRequest) = 0;
  std::string name = op->name;
  if (!result.ok) {
    std::string file = name + (isModule ? ".so" : ".so.sig");
    finish(id, {false, name, "cannot fetch package " + name + ": " + file + ": " + result.error}, false);
    return;
  }
  (isModule ? op->module : op->signature) = result;
  if (!op->module || !op->signature) return;

  // Nothing is written or opened before the signature verifies.
  std::vector<uint8_t> bytes = std::move(op->module->body);
  std::vector<uint8_t> sig = std::move(op->signature->body);
  op->module.reset();
  op->signature.reset();
  std::string why;
  fs::path path = cacheFolder_ / (name + ".so");
  if (sig.size() != kSignatureBytes) {
    why = "package " + name + ": " + name + ".so.sig is not an Ed25519 signature (" + std::to_string(sig.size()) +
          " bytes); the module was not used";
  } else if (!publicKey_ || !verifySignature(bytes, sig, *publicKey_)) {
    why = "package " + name + ": the signature does not verify; the module was not used";
  } else {
    // An earlier copy from the same path that is still open (objects of it
    // are held) is not replaced beside it.
    closeModules(false);
    bool earlierOpen =
        std::any_of(closing_.begin(), closing_.end(), [&](const Closing& c) { return c.module.path == path; });
    if (earlierOpen) {
      why = "cannot fetch package " + name + ": its earlier copy is still in use (objects of it are held)";
    } else {
      std::error_code ec;
      fs::create_directories(cacheFolder_, ec);  // a failure shows in the write
      if (!writeFileAtomic(path, bytes)) {
        why = "cannot fetch package " + name + ": cannot write " + path.string();
      } else {
        if (beforeOpen_) beforeOpen_(path);
        why = open(name, path, &bytes);
        // A package refused at opening (another package's name, no entry
        // point, a failed registration) does not stay in the cache.
        if (!why.empty()) fs::remove(path, ec);
      }
    }
  }
  finish(id, {why.empty(), name, why}, false);
  closeModules(false);
}

// ---- opening ---------------------------------------------------------------------

std::string PackageLoader::open(const std::string& name, const fs::path& path, const std::vector<uint8_t>* verified) {
  if (isLoaded(name)) return "package " + name + " is already loaded";
  for (const auto& p : rt_.classes().packages())
    if (p == name) return "package " + name + ": a package of that name is already registered";

  // Verified bytes are opened from a sealed copy of themselves, never from
  // the file again: it may have changed since they were read.
  int fd = -1;
  std::string openPath = path.string();
  if (verified) {
    fd = sealedCopy(*verified, name);
    if (fd < 0 || !freshDescriptorName(fd)) {
      if (fd >= 0) ::close(fd);
      return "cannot load package " + name + ": cannot make a sealed copy of its verified bytes";
    }
    openPath = "/proc/self/fd/" + std::to_string(fd);
  }
  dlerror();
  // RTLD_NOW: a symbol the executable lacks fails here, not later in the game.
  // RTLD_LOCAL: packages do not see each other's symbols.
  void* handle = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* e = dlerror();
    if (fd >= 0) ::close(fd);
    return "cannot load package " + name + ": " + (e ? e : path.string() + ": cannot be opened");
  }
  auto refuse = [&](const std::string& why) {
    dlclose(handle);
    if (fd >= 0) ::close(fd);
    return "cannot load package " + name + ": " + why;
  };
  void* sym = dlsym(handle, kPackageEntrySymbol);
  if (!sym) return refuse(path.string() + " has no entry point " + kPackageEntrySymbol);
  auto entryFn = reinterpret_cast<PackageEntryFn>(sym);
  const PackageEntry* entry = entryFn();
  if (!entry) return refuse("its entry point describes no package");
  if (entry->abiVersion != kPackageAbiVersion)
    return refuse("it was built for package ABI " + std::to_string(entry->abiVersion) + ", this runtime has " +
                  std::to_string(kPackageAbiVersion));
  if (entry->compilerAbi != static_cast<uint32_t>(__GXX_ABI_VERSION))
    return refuse("it was built with C++ ABI " + std::to_string(entry->compilerAbi) + ", this runtime has " +
                  std::to_string(__GXX_ABI_VERSION));
  if (!entry->name || name != entry->name)
    return refuse(path.filename().string() + " holds package " + (entry->name ? entry->name : "(unnamed)"));
  if (!entry->registerPackage) return refuse("its entry point has no registration");

  Module m{name, path, handle, fd, rt_.createContext(name)};
  rt_.classes().setPackageContext(name, m.context);
  std::string why;
  {
    Runtime::ContextScope scope(rt_, m.context);
    try {
      PackageSetup setup(rt_.classes(), name);
      entry->registerPackage(setup);
    } catch (const std::exception& e) {
      why = e.what();
    } catch (...) {
      why = "unknown exception";
    }
  }
  if (!why.empty()) {
    auto ended = endPackage(m);
    scheduleClose(std::move(m), std::move(ended));
    return "cannot load package " + name + ": " + why;
  }
  loaded_.push_back(std::move(m));
  return {};
}

// ---- ending ------------------------------------------------------------------------

bool PackageLoader::unload(const std::string& name) {
  bool found = false;
  std::vector<uint64_t> under;
  for (const auto& [id, op] : ops_)
    if (op.name == name) under.push_back(id);
  for (uint64_t id : under) {
    finish(id, {false, name, "package " + name + " was unloaded before it finished loading"}, true);
    found = true;
  }
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Module& m) { return m.name == name; });
  if (it != loaded_.end()) {
    Module m = *it;
    loaded_.erase(it);
    auto ended = endPackage(m);
    scheduleClose(std::move(m), std::move(ended));
    found = true;
  }
  return found;
}

std::vector<std::shared_ptr<DisplayObject>> PackageLoader::endPackage(const Module& m) {
  // What destructors start on the way belongs to the package too (and is swept).
  Runtime::ContextScope scope(rt_, m.context);
  std::vector<std::shared_ptr<DisplayObject>> ended;
  rt_.endContext(m.context);
  endObjects(m.context, ended);
  rt_.endContext(m.context);
  rt_.classes().removePackage(m.name);
  return ended;
}

void PackageLoader::endObjects(int context, std::vector<std::shared_ptr<DisplayObject>>& ended) {
  // The package's objects as they stand, also in clips holding frames off the display list.
  rt_.catchUp();
  std::vector<Handle<DisplayObject>> onList;
  std::function<void(const Clip&)> walk = [&](const Clip& c) {
    for (const auto& child : c.children()) {
      if (child->contextId() == context) onList.emplace_back(child.get());
      if (auto* cc = dynamic_cast<const Clip*>(child.get())) walk(*cc);
    }
  };
  walk(rt_.stage());
  for (auto& h : onList)
    if (DisplayObject* o = h.get()) endObject(*o, ended);
  // Off the list. Ending one may free others: each is checked before it is touched.
  for (const auto& co : rt_.contextObjects(context)) {
    if (co.freed()) continue;
    if (auto* d = dynamic_cast<DisplayObject*>(co.object)) endObject(*d, ended);
  }
}

void PackageLoader::scheduleClose(Module m, std::vector<std::shared_ptr<DisplayObject>> ended) {
  closing_.push_back(Closing{std::move(m), std::move(ended), {}, false});
  postClose();
}

void PackageLoader::collectModules() {
  if (!closing_.empty()) postClose();
}

void PackageLoader::postClose() {
  if (closePosted_) return;
  Runtime::ContextScope scope(rt_, 0);
  closePosted_ = rt_.loop().post(
      [this] {
        closePosted_ = 0;
        closeModules(false);
      },
      Guard(this));
}

void PackageLoader::closeModules(bool final) {
  // Freeing objects runs their destructors, which may reach the loader: work
  // on a list of our own and keep what arrives meanwhile for the next pass.
  for (int pass = 0; pass < 8 && !closing_.empty(); ++pass) {
    std::vector<Closing> waiting;
    waiting.swap(closing_);
    std::vector<Closing> kept;
    for (Closing& c : waiting) {
      int context = c.module.context;
      {
        // The package's code may have run on after it was unloaded, until its
        // callback returned; now its ended objects may go.
        Runtime::ContextScope scope(rt_, context);
        std::vector<std::shared_ptr<DisplayObject>> ended = std::move(c.ended);
        c.ended.clear();
        rt_.endContext(context);
        endObjects(context, ended);
        ended.clear();
        rt_.endContext(context);
      }
      for (const auto& o : rt_.contextObjects(context)) c.objects.emplace_back(o.object, o.life);
      rt_.forgetContextObjects(context);
      std::erase_if(c.objects, [](const auto& o) { return o.second.expired(); });
      if (c.objects.empty()) {
        dlclose(c.module.handle);
        // Its descriptor's name is free only now that the module is closed.
        if (c.module.fd >= 0) ::close(c.module.fd);
        continue;
      }
      if (!c.warned || final) {
        c.warned = true;
        std::string names;
        for (std::size_t i = 0; i < c.objects.size() && i < 5; ++i)
          names += (i ? ", " : "") + describeObject(*c.objects[i].first);
        if (c.objects.size() > 5) names += ", ...";
        rt_.warn("package " + c.module.name + ": " + std::to_string(c.objects.size()) +
                 " object(s) still held after it was unloaded (" + names + "); its module stays open" +
                 (final ? "" : " until they are freed"));
      }
      kept.push_back(std::move(c));
    }
    bool arrived = !closing_.empty();
    for (Closing& c : closing_) kept.push_back(std::move(c));
    closing_ = std::move(kept);
    if (!final || !arrived) break;
  }
  if (final) closing_.clear();  // what is still held keeps its module open for good
}

}  // namespace platform
