// screen_ticks [SCRIPT...]: the frame tick on every screen of every level.
// Plays each level's scripts of tests/scripts (or the scripts named) on the
// headless driver in-process, one line at a time; each time the level comes
// to a screen (its current label) the game is forked, and the copy, left
// alone on that screen, times its frames (timers and one tick each, as the
// window's frame does) while the original plays on. Prints each screen's
// median and 90th percentile, the worst screens first, then the worst p90.
// Layout checks and screenshots are left out: they change nothing.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/driver.hpp"
#include "platform/runtime.hpp"
#include "shell/shell_app.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 60;  // the copy's pages copied, its caches warm
constexpr int kTimedFrames = 400;

struct Figures {
  double median = 0, p90 = 0;
};

// In the forked copy: frames timed one by one.
Figures timeFrames(platform::Runtime& rt) {
  for (int i = 0; i < kWarmFrames; ++i) rt.loop().advanceFrame();
  std::vector<double> us(kTimedFrames);
  for (double& t : us) {
    auto t0 = Clock::now();
    rt.loop().advanceFrame();
    t = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  }
  std::sort(us.begin(), us.end());
  return {us[us.size() / 2], us[us.size() * 9 / 10]};
}

bool sample(platform::Runtime& rt, Figures& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::cout.flush();
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    Figures f = timeFrames(rt);
    ssize_t n = write(fds[1], &f, sizeof f);
    _exit(n == static_cast<ssize_t>(sizeof f) ? 0 : 1);
  }
  close(fds[1]);
  ssize_t n = read(fds[0], &out, sizeof out);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return n == static_cast<ssize_t>(sizeof out) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Screen {
  std::string name;  // script: label
  Figures worst;     // of its visits, the one with the highest p90
  int visits = 0;
};

// Plays one script, sampling each screen it arrives at; false when it fails.
bool sweep(const fs::path& script, std::map<std::string, Screen>& screens) {
  fs::path dir = fs::temp_directory_path() / ("vortalis-ticks-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  fs::path cwd = fs::current_path();
  fs::current_path(dir);
  std::ostringstream out, err;
  platform::LaunchOptions options;
  options.dataDir = dir / "data";
  bool ok = true;
  {
    platform::Driver driver(
        [] { return std::make_unique<vortalis::ShellApp>(VORTALIS_PACKAGES_DIR); }, options, out, err);
    std::istringstream in(readFile(script));
    std::string line, settings;
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
      if (line.starts_with("# set:")) settings += line + "\n";
      std::string_view t = line;
      while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
      if (t.empty() || t.front() == '#' || t.starts_with("expect layout") || t.starts_with("screenshot")) continue;
      lines.push_back(line);
    }
    ok = driver.run(settings) == 0;
    std::string last;
    for (std::size_t i = 0; ok && i < lines.size(); ++i) {
      ok = driver.run(lines[i]) == 0;
      if (driver.exited()) break;
      platform::Clip* level = driver.app().levelRoot();
      std::string label = level ? level->currentLabel() : "";
      if (!ok || !level || label == last) continue;
      last = label;
      Figures f;
      if (!sample(driver.runtime(), f)) continue;
      std::string key = script.stem().string().substr(0, 7) + " " + label;
      Screen& s = screens[key];
      s.name = key;
      ++s.visits;
      if (f.p90 > s.worst.p90) s.worst = f;
    }
    if (!ok || lines.empty()) std::cerr << script.filename().string() << ": " << out.str() << err.str();
  }
  fs::current_path(cwd);
  fs::remove_all(dir);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> scripts;
  for (int i = 1; i < argc; ++i) scripts.push_back(fs::absolute(argv[i]));
  if (scripts.empty()) {
    for (const auto& e : fs::directory_iterator(VORTALIS_SCRIPTS_DIR)) {
      std::string name = e.path().filename().string();
      if (name.starts_with("level") && name.size() > 7 && std::isdigit(static_cast<unsigned char>(name[5])) &&
          name.ends_with(".script") && !name.ends_with(".fails.script"))
        scripts.push_back(e.path());
    }
    std::sort(scripts.begin(), scripts.end());
  }
  std::map<std::string, Screen> screens;
  int failed = 0;
  for (const fs::path& s : scripts) failed += !sweep(s, screens);
  std::vector<Screen> list;
  for (auto& [k, s] : screens) list.push_back(s);
  std::sort(list.begin(), list.end(), [](const Screen& a, const Screen& b) { return a.worst.p90 > b.worst.p90; });
  std::printf("%-32s %10s %10s %7s\n", "screen", "median_us", "p90_us", "visits");
  for (const Screen& s : list) std::printf("%-32s %10.2f %10.2f %7d\n", s.name.c_str(), s.worst.median, s.worst.p90, s.visits);
  std::printf("screens %zu, scripts %zu (%d failed), worst p90 %.2f us (%s)\n", list.size(), scripts.size(), failed,
              list.empty() ? 0.0 : list.front().worst.p90, list.empty() ? "-" : list.front().name.c_str());
  return failed == 0 ? 0 : 1;
}
