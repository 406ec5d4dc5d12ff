// What the test executable offers the test packages: they call it like any
// other function of the executable, bound when the module is opened.
#pragma once

#include <string>

namespace test_host {

// Appends to the log the loader tests read.
void log(const std::string& entry);
// Unloads a package through the test's loader.
void unload(const std::string& name);

}  // namespace test_host
