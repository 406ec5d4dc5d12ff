// Measures of the whole game: level 1's room (a frame tick, a draw), a
// package load, and the headless road through level 1 as a process.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/driver.hpp"
#include "platform/packages.hpp"
#include "platform/render.hpp"
#include "platform/runtime.hpp"
#include "shell/shell_app.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path freshFolder(const std::string& what) {
  fs::path dir = fs::temp_directory_path() / ("vortalis-bench-" + what + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The game in-process on the headless driver, played to a script's end.
struct Game {
  explicit Game(const std::string& script) : dir(freshFolder("game")) {
    platform::LaunchOptions options;
    options.dataDir = dir;
    driver = std::make_unique<platform::Driver>(
        [] { return std::make_unique<vortalis::ShellApp>(VORTALIS_PACKAGES_DIR); }, options, out, err);
    rc = driver->run(script);
  }
  ~Game() {
    driver.reset();
    fs::remove_all(dir);
  }
  platform::Runtime& rt() { return driver->runtime(); }

  fs::path dir;
  std::ostringstream out, err;
  std::unique_ptr<platform::Driver> driver;
  int rc = 1;
};

// One runtime exists at a time: the room is made on first use and left
// before a benchmark that needs a runtime of its own.
std::unique_ptr<Game> g_room;
Game& room() {
  if (!g_room) g_room = std::make_unique<Game>(readFile(VORTALIS_BENCH_DIR "/level01_room.script"));
  return *g_room;
}
void leaveRoom() { g_room.reset(); }

struct Census {
  int all = 0, shown = 0, playing = 0;
};
void count(const platform::DisplayObject& o, Census& n, bool visible) {
  ++n.all;
  visible = visible && o.visible;
  if (visible) ++n.shown;
  if (auto* c = dynamic_cast<const platform::Clip*>(&o)) {
    if (c->isPlaying() && c->totalFrames() > 1) ++n.playing;
    for (const auto& k : c->children()) count(*k, n, visible);
  }
}

bool inRoom(benchmark::State& state) {
  Game& g = room();
  if (g.rc != 0) {
    state.SkipWithError(("the road into the room failed: " + g.out.str()).c_str());
    return false;
  }
  Census n;
  count(g.rt().stage(), n, true);
  state.counters["objects"] = n.all;
  state.counters["visible"] = n.shown;
  state.counters["playing"] = n.playing;
  return true;
}

// One frame of level 1's room at rest: its timers and one tick.
void BM_Level1RoomTick(benchmark::State& state) {
  if (!inRoom(state)) return;
  platform::Runtime& rt = room().rt();
  for (auto _ : state) rt.loop().advanceFrame();
}
BENCHMARK(BM_Level1RoomTick)->Unit(benchmark::kMicrosecond);

// The yardstick of a tick: one walk over every clip of the room, looking for
// the playing ones, as a tick that searched the display list would.
void BM_Level1RoomWalk(benchmark::State& state) {
  if (!inRoom(state)) return;
  const platform::Stage& stage = room().rt().stage();
  std::function<int(const platform::Clip&)> walk = [&](const platform::Clip& c) {
    int playing = c.isPlaying() && c.totalFrames() > 1;
    for (const auto& k : c.children())
      if (auto* kc = dynamic_cast<const platform::Clip*>(k.get())) playing += walk(*kc);
    return playing;
  };
  for (auto _ : state) benchmark::DoNotOptimize(walk(stage));
}
BENCHMARK(BM_Level1RoomWalk)->Unit(benchmark::kMicrosecond);

// One warm draw of level 1's room through SDL's software renderer,
// offscreen: its texts and pictures made by a first draw, untimed.
void BM_Level1RoomDraw(benchmark::State& state) {
  if (!inRoom(state)) return;
  platform::Renderer r;
  if (!r.ok()) return state.SkipWithError(r.error().c_str());
  r.draw(room().rt().stage());
  for (auto _ : state) r.draw(room().rt().stage());
}
BENCHMARK(BM_Level1RoomDraw)->Unit(benchmark::kMillisecond);

// One screenshot of the room, PNG written.
void BM_Level1RoomScreenshot(benchmark::State& state) {
  if (!inRoom(state)) return;
  fs::path dir = freshFolder("shot");
  for (auto _ : state) {
    std::string why = platform::screenshot(room().rt().stage(), dir / "room.png");
    if (!why.empty()) return state.SkipWithError(why.c_str());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_Level1RoomScreenshot)->Unit(benchmark::kMillisecond);

// The yardsticks of a draw: one fill of the whole 1920 x 960 output through
// the same software renderer, unblended and blended.
void fullStageFill(benchmark::State& state, SDL_BlendMode mode) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) return state.SkipWithError("no software renderer");
  SDL_SetRenderDrawBlendMode(r, mode);
  SDL_SetRenderDrawColor(r, 0x33, 0x66, 0x99, mode == SDL_BLENDMODE_NONE ? 255 : 200);
  for (auto _ : state) {
    SDL_RenderFillRect(r, nullptr);
    SDL_RenderFlush(r);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
void BM_FullStageFillOpaque(benchmark::State& state) { fullStageFill(state, SDL_BLENDMODE_NONE); }
void BM_FullStageFillBlended(benchmark::State& state) { fullStageFill(state, SDL_BLENDMODE_BLEND); }
BENCHMARK(BM_FullStageFillOpaque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullStageFillBlended)->Unit(benchmark::kMillisecond);

// Level 1's package opened and registered (and unloaded, untimed), beside
// the interface package it builds on.
void BM_PackageLoad(benchmark::State& state) {
  leaveRoom();
  platform::Runtime rt(true);
  platform::PackageLoader loader(rt);
  loader.setShippedFolder(VORTALIS_PACKAGES_DIR);
  // The level's art builds on the interface package's symbols.
  bool uiOk = false;
  loader.loadShipped("Tessor_UI", [&](const platform::PackageResult& r) { uiOk = r.ok; });
  rt.loop().advance(0);
  if (!uiOk) return state.SkipWithError("cannot load Tessor_UI");
  for (auto _ : state) {
    bool ok = false;
    std::string why;
    auto t0 = Clock::now();
    loader.loadShipped("Tessor_1", [&](const platform::PackageResult& r) {
      ok = r.ok;
      why = r.error;
    });
    rt.loop().advance(0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    if (!ok) return state.SkipWithError(why.c_str());
    loader.unload("Tessor_1");
    rt.loop().advance(0);
  }
}
BENCHMARK(BM_PackageLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- the road as a process ----

struct ProcessRun {
  double wallS = 0;
  long peakKb = 0;
  int status = -1;
};

// Runs the command and times it. With peak, under /usr/bin/time, which
// reports its peak memory (the peak a child of this process reports counts
// this process's own pages, since the child shares them until it starts the
// program); the wall time then includes the start of /usr/bin/time.
ProcessRun runProcess(std::vector<std::string> args, bool peak = false) {
  fs::path peakFile = fs::temp_directory_path() / ("vortalis-bench-peak-" + std::to_string(::getpid()));
  if (peak) args.insert(args.begin(), {"/usr/bin/time", "-f", "%M", "-o", peakFile.string()});
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  ProcessRun run;
  pid_t pid = 0;
  auto t0 = Clock::now();
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.wallS = std::chrono::duration<double>(Clock::now() - t0).count();
  if (peak) {
    std::ifstream in(peakFile);
    in >> run.peakKb;
    fs::remove(peakFile);
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  posix_spawn_file_actions_destroy(&fa);
  return run;
}

// The road through level 1 as its test plays it, less its layout checks when
// asked: they measure every text with the desktop's fonts, which a plain
// headless run never loads.
std::string roadScript(bool layout = false) {
  std::istringstream in(readFile(VORTALIS_SCRIPTS_DIR "/level01_road.script"));
  std::string out, line;
  while (std::getline(in, line))
    if (layout || !line.starts_with("expect layout")) out += line + "\n";
  return out;
}

// Written once, removed when the benchmarks end.
const fs::path& roadScriptFile(bool layout) {
  struct Written {
    explicit Written(bool layout)
        : dir(freshFolder(layout ? "script-layout" : "script")), file(dir / "level01_road.script") {
      std::ofstream(file) << roadScript(layout);
    }
    ~Written() { fs::remove_all(dir); }
    fs::path dir, file;
  };
  static const Written plain(false), checked(true);
  return layout ? checked.file : plain.file;
}

std::vector<std::string> roadCommand(const fs::path& dir, bool layout) {
  std::vector<std::string> args = {VORTALIS_EXECUTABLE, "--headless", "--data-dir", dir.string()};
  args.insert(args.end(), {"--script", roadScriptFile(layout).string()});
  return args;
}

// The virtual time the road takes, from one run in-process.
double roadVirtualS() {
  static double s = [] {
    leaveRoom();
    Game g(roadScript());
    return g.rc == 0 ? static_cast<double>(g.rt().loop().nowUs()) / 1e6 : 0.0;
  }();
  return s;
}

// The headless road through level 1, the whole process, on a fresh storage
// folder each time: in memory (/dev/shm), so that the game's own pace shows,
// and on the disk, where each of the road's store writes waits for the disk.
// x_real_time: the road's virtual time over the wall clock.
void headlessRoad(benchmark::State& state, bool inMemory, bool layout = false) {
  double virtualS = roadVirtualS();
  if (virtualS <= 0) return state.SkipWithError("the road failed in-process");
  if (inMemory && !fs::is_directory("/dev/shm")) return state.SkipWithError("no /dev/shm");
  auto road = [&](bool peak) {
    fs::path dir = inMemory ? fs::path("/dev/shm") / ("vortalis-bench-road-" + std::to_string(::getpid()))
                            : freshFolder("road");
    fs::remove_all(dir);
    ProcessRun r = runProcess(roadCommand(dir, layout), peak);
    fs::remove_all(dir);
    return r;
  };
  double wall = 0;
  for (auto _ : state) {
    ProcessRun r = road(false);
    if (r.status != 0) return state.SkipWithError("the road failed");
    state.SetIterationTime(r.wallS);
    wall += r.wallS;
  }
  // The peak from one more run, under /usr/bin/time.
  ProcessRun measured = road(true);
  if (measured.status != 0) return state.SkipWithError("the road failed under /usr/bin/time");
  state.counters["virtual_s"] = virtualS;
  state.counters["x_real_time"] = wall > 0 ? virtualS * static_cast<double>(state.iterations()) / wall : 0;
  state.counters["peak_MB"] = static_cast<double>(measured.peakKb) / 1024.0;
}
void BM_HeadlessRoadInMemory(benchmark::State& state) { headlessRoad(state, true); }
void BM_HeadlessRoadOnDisk(benchmark::State& state) { headlessRoad(state, false); }
// The same road with its layout checks, as its test plays it: against the
// road in memory, what the checks cost in time and peak memory.
void BM_HeadlessRoadWithLayout(benchmark::State& state) { headlessRoad(state, true, true); }
BENCHMARK(BM_HeadlessRoadInMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_HeadlessRoadWithLayout)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_HeadlessRoadOnDisk)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The yardstick of a process: the executable started and ended (--help).
void BM_ProcessStart(benchmark::State& state) {
  for (auto _ : state) {
    ProcessRun r = runProcess({VORTALIS_EXECUTABLE, "--help"});
    if (r.status != 0) return state.SkipWithError("vortalis --help failed");
    state.SetIterationTime(r.wallS);
  }
  state.counters["peak_MB"] = static_cast<double>(runProcess({VORTALIS_EXECUTABLE, "--help"}, true).peakKb) / 1024.0;
}
BENCHMARK(BM_ProcessStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
