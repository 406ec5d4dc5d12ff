// level_soak [CYCLES]: loads level 1 from the level selection and leaves it
// again CYCLES times (10,000 by default) on the headless driver, as a long
// scripted soak does, and reports how the heap grew from the first 100
// cycles to the last. Exits 1 when it grew by more than 1 MiB. What grows at
// all is the unlock list, which takes the level's number again on every load
// (duplicates included), and its stored copy.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/driver.hpp"
#include "shell/shell_app.hpp"

namespace {

namespace fs = std::filesystem;

constexpr long long kAllowedGrowth = 1 << 20;
constexpr int kWarmUp = 100;

// The selection, level 1 loaded and its play started, then left through the
// back key's exit panel. `mark` starts each cycle, as a script's checks do.
constexpr const char* kCycle = R"(mark
tap @shell.mMc2.levePanel.levels.a1
waitfor exists @shell.MC1.* 10000
waitfor label @level start 2000
waitfor visible @level.playbt.* 10000
tap @level.playbt.*
wait 500
key back
tap @shell.exit_panel.exit_btn
waitfor label @shell selectionLevel 5000
)";

constexpr const char* kToSelection = R"(waitfor label @shell LangBg 30000
tap @shell.Lmc.LangPanel.Titlecontinue
waitfor visible @shell.start_mc 5000
tap @shell.start_mc
waitfor label @shell selectionLevel 5000
)";

long long heapInUse() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

long long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

int main(int argc, char** argv) {
  int cycles = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (cycles <= kWarmUp) {
    std::cerr << "usage: level_soak [CYCLES], more than " << kWarmUp << " cycles\n";
    return 2;
  }
  fs::path dataDir = fs::temp_directory_path() / ("vortalis_soak_" + std::to_string(getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);

  platform::LaunchOptions options;
  options.dataDir = dataDir;
  std::ostringstream out;
  int rc = 0;
  {
    platform::Driver driver([] { return std::make_unique<vortalis::ShellApp>(VORTALIS_PACKAGES_DIR); }, options,
                            out, std::cerr);
    auto play = [&](const char* script, int cycle) {
      out.str("");
      if (driver.run(script) == 0) return true;
      std::cerr << "cycle " << cycle << ": " << out.str();
      return false;
    };
    if (!play(kToSelection, 0)) return 1;
    long long heapStart = 0, rssStart = 0;
    for (int i = 1; i <= cycles && rc == 0; ++i) {
      if (!play(kCycle, i)) rc = 1;
      if (i == kWarmUp) {
        heapStart = heapInUse();
        rssStart = residentBytes();
      }
    }
    if (rc == 0) {
      long long heapGrowth = heapInUse() - heapStart, rssGrowth = residentBytes() - rssStart;
      std::printf("level 1 loaded and left %d times: heap %+lld bytes, resident %+lld bytes from cycle %d to %d\n",
                  cycles, heapGrowth, rssGrowth, kWarmUp, cycles);
      if (heapGrowth > kAllowedGrowth) {
        std::printf("FAIL: the heap grew by more than %lld bytes\n", kAllowedGrowth);
        rc = 1;
      }
    }
  }
  fs::remove_all(dataDir);
  return rc;
}
