#include "platform/frontend.hpp"

#include <dlfcn.h>

#include <system_error>

namespace platform {

FrontEnd& frontEndSlots() {
  static FrontEnd slots;
  return slots;
}

const FrontEnd* frontEnd(std::string& why) {
  FrontEnd& slots = frontEndSlots();
  auto complete = [&] { return slots.runDesktop && slots.screenshot && slots.checkLayout; };
  if (complete()) return &slots;
  static std::string failed;
  if (failed.empty()) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path file = (ec ? std::filesystem::path(".") : exe.parent_path()) / kFrontEndModule;
    dlerror();
    // Kept open for the rest of the run; its constructors fill the slots.
    if (!dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      const char* e = dlerror();
      failed = "cannot load the desktop front end " + file.string() + ": " + (e ? e : "unknown error");
    } else if (!complete()) {
      failed = file.string() + " is not the desktop front end";
    }
  }
  if (complete()) return &slots;
  why = failed;
  return nullptr;
}

}  // namespace platform
