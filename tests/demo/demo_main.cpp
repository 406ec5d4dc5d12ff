// The demonstration scene behind the headless driver, for the driver's own
// script tests: vortalis_demo --headless --data-dir DIR --script FILE
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/headless/driver.hpp"
#include "platform/storage.hpp"
#include "tests/demo/demo.hpp"

int main(int argc, char** argv) {
  std::optional<std::string> dataDir, scriptFile;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // The flag changes nothing in this loop, because options.headless is set to true below whether
    // or not it was given.
    if (a == "--headless") continue;
    // An option that comes last has no value to take, so it falls through to the usage text and
    // exit code 2, as an unknown word does. A repeated option keeps its last value.
    if (a == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (a == "--script" && i + 1 < argc) {
      scriptFile = argv[++i];
    } else {
      std::cerr << "usage: vortalis_demo --headless [--data-dir DIR] --script FILE\n";
      return 2;
    }
  }
  if (!scriptFile) {
    std::cerr << "vortalis_demo: --script FILE is needed\n";
    return 2;
  }
  std::ifstream in(*scriptFile, std::ios::binary);
  if (!in) {
    std::cerr << "vortalis_demo: cannot read " << *scriptFile << "\n";
    return 2;
  }
  std::ostringstream script;
  // An empty file sets the fail bit on script, but script.str() is still an empty string and the
  // driver runs that.
  script << in.rdbuf();
  platform::LaunchOptions options;
  options.dataDir = platform::Storage::defaultFolder(dataDir);
  options.headless = true;
  platform::Driver driver([] { return std::make_unique<demo::DemoApp>(); }, options, std::cout, std::cerr);
  return driver.run(script.str());
}
