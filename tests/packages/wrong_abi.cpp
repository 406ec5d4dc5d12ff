// A package that says it was built for another package ABI.
#include "platform/package_api.hpp"

namespace {

void registerNothing(platform::PackageSetup&) {}

constexpr platform::PackageEntry kEntry{platform::kPackageAbiVersion + 1, __GXX_ABI_VERSION, "TestWrongAbi",
                                        &registerNothing};

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::PackageEntry* vortalis_package_entry() {
  return &kEntry;
}
