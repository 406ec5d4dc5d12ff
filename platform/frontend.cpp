#include "platform/frontend.hpp"

#include <dlfcn.h>

#include <system_error>

namespace platform {

FrontEnd& frontEndSlots() {
  static FrontEnd slots;
  return slots;
}

namespace {

// Opens a module beside the executable once, for the rest of the run; its
// constructors fill the slots. Bound lazily: of the libraries it pulls in,
// the run calls few functions. "" when it loaded, else why not (what names
// the module to the reader).
std::string load(const char* module, const std::string& what) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path file = (ec ? std::filesystem::path(".") : exe.parent_path()) / module;
  dlerror();
  if (dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL)) return "";
  const char* e = dlerror();
  return "cannot load the " + what + " " + file.string() + ": " + (e ? e : "unknown error");
}

}  // namespace

const FrontEnd* frontEnd(std::string& why, bool window) {
  FrontEnd& slots = frontEndSlots();
  auto complete = [&] { return slots.screenshot && slots.rasterise && (!window || slots.runDesktop); };
  if (complete()) return &slots;
  static std::string failed[2];
  std::string& failure = failed[window ? 1 : 0];
  if (failure.empty()) {
    const char* module = window ? kDesktopModule : kFrontEndModule;
    failure = load(module, "desktop front end");
    if (failure.empty() && !complete()) failure = std::string(module) + " is not the desktop front end";
  }
  if (complete()) return &slots;
  why = failure;
  return nullptr;
}

const FrontEnd* layoutFrontEnd(std::string& why) {
  FrontEnd& slots = frontEndSlots();
  if (slots.checkLayout) return &slots;
  static std::string failure;
  if (failure.empty()) {
    failure = load(kLayoutModule, "layout check");
    if (failure.empty() && !slots.checkLayout) failure = std::string(kLayoutModule) + " is not the layout check";
  }
  if (slots.checkLayout) return &slots;
  why = failure;
  return nullptr;
}

}  // namespace platform
