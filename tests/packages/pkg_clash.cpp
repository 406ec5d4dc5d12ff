// A package that defines a symbol TestPkgA defines too; its class is
// registered before the art that clashes.
#include "platform/package_api.hpp"

namespace {

class ClashClip : public platform::Clip {};

}  // namespace

VORTALIS_PACKAGE(setup) { setup.clip<ClashClip>("ClashClip"); }
