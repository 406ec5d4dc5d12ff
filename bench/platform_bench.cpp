// Measures of the runtime's hot paths: one frame tick of a large display tree
// and one write of the progress store.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/art.hpp"
#include "platform/json.hpp"
#include "platform/runtime.hpp"
#include "platform/storage.hpp"

using namespace platform;

namespace {

constexpr const char* kArt = R"({
  "symbols": [
    { "name": "Still", "rect": [0, 0, 10, 10] },
    { "name": "Anim", "frames": 24, "labels": { "a1": 1, "a2": 12 },
      "children": [ { "name": "part", "symbol": "Still", "span": [1, 12] },
                    { "name": "other", "symbol": "Still", "span": [13, 24] } ] }
  ]
})";

// 2,000 clips: 200 playing animations, each with one art child at a time, and
// 1,600 still clips spread over 20 holders.
void BM_FrameTick(benchmark::State& state) {
  Runtime rt(true);
  rt.classes().registerManifest(parseArtManifest(kArt, "bench.json"), "bench");
  int clips = 0;
  for (int h = 0; h < 20; ++h) {
    auto holder = std::make_shared<Clip>();
    rt.stage().addChild(holder);
    ++clips;
    for (int i = 0; i < 10; ++i) {
      auto anim = rt.classes().create<Clip>("Anim");
      anim->addFrameScript("a2", [] {});
      holder->addChild(anim);
      clips += 2;
    }
    for (int i = 0; i < 80; ++i) {
      holder->addChild(rt.classes().create<Clip>("Still"));
      ++clips;
    }
  }
  state.counters["clips"] = clips;
  for (auto _ : state) rt.loop().advanceFrame();
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

// The progress store of a long game: 680 keys, about 20 KB of CBOR.
Value bigStore() {
  Value store = Value::object();
  for (int i = 0; i < 680; ++i) {
    store.set("key" + std::to_string(i), Value::array({i, "some text " + std::to_string(i), 0.5 * i, true}));
  }
  return store;
}

std::filesystem::path benchFolder(const char* what) {
  auto dir = std::filesystem::temp_directory_path() /
             ("vortalis-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Writes the bytes as a store write does, by hand, with nothing else around
// it: a temporary file written and flushed, renamed over the target, the
// folder flushed. The floor a store write stands on.
bool floorWrite(const std::filesystem::path& dir, const std::vector<uint8_t>& bytes) {
  std::string temp = (dir / ".floor.tmp").string(), target = (dir / "floor").string();
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && dfd >= 0 && ::fsync(dfd) == 0;
  if (dfd >= 0) ::close(dfd);
  return ok;
}

// One store write of the object (encoded, then the file replaced durably),
// each beside a floor write of the same bytes, in turn, so that the disk's
// moods touch both alike. The time is the store write's; floor_us is the
// floor's and ratio the one over the other.
void BM_StoreWrite20KB(benchmark::State& state) {
  auto dir = benchFolder("store");
  Storage storage(dir);
  Value store = bigStore();
  std::vector<uint8_t> bytes = toCbor(store);
  using Clock = std::chrono::steady_clock;
  double storeS = 0, floorS = 0;
  bool floorFirst = true;
  for (auto _ : state) {
    double s = 0, f = 0;
    bool ok = true;
    for (int turn = 0; turn < 2; ++turn) {
      auto t0 = Clock::now();
      bool floorTurn = (turn == 0) == floorFirst;
      ok = (floorTurn ? floorWrite(dir, bytes) : storage.writeObject("Vortalis.conf", store)) && ok;
      (floorTurn ? f : s) = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    floorFirst = !floorFirst;
    if (!ok) state.SkipWithError("a write failed");
    storeS += s;
    floorS += f;
    state.SetIterationTime(s);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["floor_us"] = benchmark::Counter(floorS * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = floorS > 0 ? storeS / floorS : 0;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite20KB)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The encoding alone.
void BM_StoreEncode20KB(benchmark::State& state) {
  Value store = bigStore();
  for (auto _ : state) benchmark::DoNotOptimize(toCbor(store));
}
BENCHMARK(BM_StoreEncode20KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
