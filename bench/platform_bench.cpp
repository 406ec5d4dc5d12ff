// Measures of the runtime's hot paths: one frame tick of a large display tree
// and one write of the progress store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/art.hpp"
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

void BM_StoreWrite20KB(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / ("vortalis-bench-" + std::to_string(::getpid()));
  Storage storage(dir);
  Value store = Value::object();
  for (int i = 0; i < 680; ++i) {
    store.set("key" + std::to_string(i), Value::array({i, "some text " + std::to_string(i), 0.5 * i, true}));
  }
  for (auto _ : state) benchmark::DoNotOptimize(storage.writeObject("Vortalis.conf", store));
  auto bytes = storage.readBytes("Vortalis.conf");
  state.counters["bytes"] = bytes ? static_cast<double>(bytes->size()) : 0;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite20KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
