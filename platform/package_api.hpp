// What a content package includes to register itself.
//
// A package is a shared-library module built with vortalis_package() (see
// cmake/Vortalis.cmake). It links none of the platform: when the module is
// opened its calls into the platform resolve to the one copy inside the
// executable, so it shares the executable's runtime, class space and
// construction slot.
//
// Exactly one source of a package defines its registration:
//
//   #include "platform/package_api.hpp"
//
//   VORTALIS_PACKAGE(setup) {
//     setup.clip<Door>("Door");  // classes that symbols bind to by class name
//   }
//
// The art manifest given to vortalis_package(ART ...) is registered after the
// body. Everything the package's code starts (timers, tweens, listeners,
// sounds, requests, display objects) belongs to the package and ends when it
// is unloaded; a package keeps no display object of its own in a static.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/classes.hpp"
#include "platform/display.hpp"
#include "platform/embedded.hpp"

namespace platform {

// Raised whenever what a package sees of the platform changes shape: these
// headers, the layout of their classes, or PackageEntry past its first two
// fields. A loader refuses a package built for another number.
inline constexpr uint32_t kPackageAbiVersion = 3;

// The name of the one C entry point a package exports.
inline constexpr const char* kPackageEntrySymbol = "vortalis_package_entry";

// Hands a package's registration the class space and the name to register under.
class PackageSetup {
 public:
  PackageSetup(ClassSpace& classes, std::string name) : classes_(classes), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  ClassSpace& classes() { return classes_; }

  template <typename T>
  void clip(const std::string& className) {
    classes_.registerClip<T>(className, name_);
  }
  void art(const EmbeddedFile& file) { classes_.registerArt(file, name_); }

 private:
  ClassSpace& classes_;
  std::string name_;
};

// What the entry point returns: a static descriptor of the package.
// abiVersion and compilerAbi keep their place in every version, so that a
// loader can refuse a package built for another ABI before it reads further.
struct PackageEntry {
  uint32_t abiVersion;   // kPackageAbiVersion when the package was built
  uint32_t compilerAbi;  // the C++ compiler's ABI (__GXX_ABI_VERSION)
  const char* name;      // the package name it was built as
  // Registers the package's classes and art; throws on failure (a name taken
  // by another package, bad art).
  void (*registerPackage)(PackageSetup& setup);
};

using PackageEntryFn = const PackageEntry* (*)();

}  // namespace platform

#ifdef VORTALIS_PACKAGE_ART
extern const ::platform::EmbeddedFile VORTALIS_PACKAGE_ART;
#define VORTALIS_DETAIL_REGISTER_ART(setup) (setup).art(VORTALIS_PACKAGE_ART)
#else
#define VORTALIS_DETAIL_REGISTER_ART(setup) static_cast<void>(setup)
#endif

#ifdef VORTALIS_PACKAGE_NAME
#define VORTALIS_DETAIL_NAME VORTALIS_PACKAGE_NAME
#define VORTALIS_DETAIL_CHECK_NAME static_assert(sizeof(VORTALIS_PACKAGE_NAME) > 1, "a package needs a name")
#else
#define VORTALIS_DETAIL_NAME ""
#define VORTALIS_DETAIL_CHECK_NAME static_assert(sizeof(char) == 0, "build packages with vortalis_package(), which names them")
#endif

// Defines the package's entry point and opens the body of its registration,
// whose platform::PackageSetup& parameter takes the macro argument's name.
// VORTALIS_PACKAGE_NAME (and VORTALIS_PACKAGE_ART) come from vortalis_package().
#define VORTALIS_PACKAGE(setup)                                                                       \
  VORTALIS_DETAIL_CHECK_NAME;                                                                           \
  static void vortalisRegisterPackageBody(::platform::PackageSetup&);                                 \
  static void vortalisRegisterPackage(::platform::PackageSetup& s) {                                   \
    vortalisRegisterPackageBody(s);                                                                     \
    VORTALIS_DETAIL_REGISTER_ART(s);                                                                    \
  }                                                                                                     \
  static constexpr ::platform::PackageEntry vortalisPackageEntry{                                       \
      ::platform::kPackageAbiVersion, __GXX_ABI_VERSION, VORTALIS_DETAIL_NAME, &vortalisRegisterPackage}; \
  extern "C" __attribute__((visibility("default"))) const ::platform::PackageEntry* vortalis_package_entry() { \
    return &vortalisPackageEntry;                                                                       \
  }                                                                                                     \
  static void vortalisRegisterPackageBody([[maybe_unused]] ::platform::PackageSetup& setup)
