// The design-panel package DesignPanel: the language panel and the level-skip
// panel.
#include "platform/package_api.hpp"

VORTALIS_PACKAGE(setup) {}
