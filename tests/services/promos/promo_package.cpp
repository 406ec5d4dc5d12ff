// A promotion package: its art only (the root symbol named after the package).
#include "platform/package_api.hpp"

VORTALIS_PACKAGE(setup) { static_cast<void>(setup); }
