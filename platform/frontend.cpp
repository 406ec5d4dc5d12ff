#include "platform/frontend.hpp"

#include <dlfcn.h>

#include <system_error>

namespace platform {

FrontEnd& frontEndSlots() {
  static FrontEnd slots;
  return slots;
}

const FrontEnd* frontEnd(std::string& why, bool window) {
  FrontEnd& slots = frontEndSlots();
  auto complete = [&] { return slots.screenshot && slots.checkLayout && (!window || slots.runDesktop); };
  if (complete()) return &slots;
  static std::string failed[2];
  std::string& failure = failed[window ? 1 : 0];
  if (failure.empty()) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path file =
        (ec ? std::filesystem::path(".") : exe.parent_path()) / (window ? kDesktopModule : kFrontEndModule);
    dlerror();
    // Kept open for the rest of the run; its constructors fill the slots.
    // Bound lazily: of the libraries it pulls in, the run calls few functions.
    if (!dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
      const char* e = dlerror();
      failure = "cannot load the desktop front end " + file.string() + ": " + (e ? e : "unknown error");
    } else if (!complete()) {
      failure = file.string() + " is not the desktop front end";
    }
  }
  if (complete()) return &slots;
  why = failure;
  return nullptr;
}

}  // namespace platform
