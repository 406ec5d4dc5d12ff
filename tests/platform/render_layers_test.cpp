// The offscreen renderer leaves out what later opaque fills paint over, fills
// opaque rectangles without blending and blends translucent ones itself: the
// pixels must be those of drawing every step in order through SDL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/render.hpp"
#include "tests/platform/fixture.hpp"

using namespace platform;
using testing_support::RuntimeTest;

namespace {

struct Layer {
  int x, y, w, h;
  uint32_t rgb;
  double alpha;
};

// Back to front; none named, so that none carries a caption.
const std::vector<Layer> kLayers = {
    {0, 0, 1920, 960, 0x336699, 1},       // the whole stage
    {0, 90, 1780, 870, 0x808080, 1},      // most of it: the first is drawn only around it
    {0, 90, 1780, 780, 0x000000, 0.45},   // a shade over one colour
    {1700, 50, 200, 200, 0xff0000, 0.5},  // across the edge of that colour
    {500, 500, 50, 50, 0x00ff00, 1},      // under the next one entirely
    {450, 450, 200, 200, 0xffffff, 1},
    {460, 460, 100, 100, 0x0000ff, 0.3},
    {480, 480, 40, 300, 0xffff00, 0.6},   // over the white and the shade
    {455, 455, 30, 30, 0x00ffff, 0.2},    // over the last two translucent ones
};

std::string hex(uint32_t rgb) {
  std::ostringstream s;
  s << '#' << std::hex;
  s.width(6);
  s.fill('0');
  s << rgb;
  return s.str();
}

std::string layersArt() {
  std::ostringstream art;
  art << R"({"symbols": [)";
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    const Layer& l = kLayers[i];
    art << R"({"name": "Layer)" << i << R"(", "rect": [0, 0, )" << l.w << ", " << l.h << R"(], "fill": ")"
        << hex(l.rgb) << R"("},)";
  }
  art << R"({"name": "Layers", "children": [)";
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    const Layer& l = kLayers[i];
    art << (i ? "," : "") << R"({"symbol": "Layer)" << i << R"(", "x": )" << l.x << R"(, "y": )" << l.y
        << R"(, "alpha": )" << l.alpha << "}";
  }
  art << "]}]}";
  return art.str();
}

// A surface with SDL's software renderer over it.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Renderer::kStageWidth, Renderer::kStageHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
};

// Where two surfaces of the stage's size first differ, or "" when they do not.
std::string firstDifference(SDL_Surface* got, SDL_Surface* want) {
  for (int y = 0; y < want->h; ++y)
    for (int x = 0; x < want->w; ++x) {
      auto at = [&](SDL_Surface* s) { return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; };
      if (at(got) != at(want)) {
        std::ostringstream s;
        s << std::hex << "at " << std::dec << x << "," << y << std::hex << ": #" << at(got) << ", want #" << at(want);
        return s.str();
      }
    }
  return "";
}

class RenderLayersTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt->classes().registerManifest(parseArtManifest(layersArt(), "layers.json"), "layers");
    rt->classes().registerManifest(parseArtManifest(kExtrasArt, "extras.json"), "extras");
  }

  // Every fill of the stage and the layers blended in order by SDL itself.
  void drawPlainly(Canvas& c) {
    SDL_SetRenderDrawBlendMode(c.r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(c.r, 0, 0, 0, 255);
    SDL_RenderClear(c.r);
    SDL_SetRenderDrawBlendMode(c.r, SDL_BLENDMODE_BLEND);
    auto fill = [&](SDL_Rect box, uint32_t rgb, double alpha) {
      SDL_SetRenderDrawColor(c.r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF,
                             static_cast<uint8_t>(std::lround(alpha * 255)));
      SDL_RenderFillRect(c.r, &box);
    };
    const Stage& stage = rt->stage();
    if (!stage.rect.empty())
      fill({static_cast<int>(stage.rect.x), static_cast<int>(stage.rect.y), static_cast<int>(stage.rect.w),
            static_cast<int>(stage.rect.h)},
           stage.fill, 1);
    for (const Layer& l : kLayers) fill({l.x, l.y, l.w, l.h}, l.rgb, l.alpha);
    SDL_RenderFlush(c.r);
  }

  static constexpr const char* kExtrasArt = R"({"symbols": [
    {"name": "XBox", "rect": [0, 0, 300, 200], "fill": "#c04020"},
    {"name": "XLabel", "rect": [0, 0, 400, 120], "fill": "#3c8c50", "text": "Play", "textSize": 48, "textColor": "#ffffff"},
    {"name": "XShade", "rect": [0, 0, 400, 120], "fill": "#000000"},
    {"name": "XWindow", "clip": [0, 0, 200, 100], "children": [{"symbol": "XBox", "alpha": 0.5}]},
    {"name": "Extras", "children": [
      {"symbol": "XLabel", "x": 300, "y": 300},
      {"symbol": "XShade", "x": 300, "y": 300, "alpha": 0.5},
      {"symbol": "XBox", "x": 200, "y": 250, "alpha": 0.4},
      {"symbol": "XWindow", "x": 1000, "y": 300},
      {"symbol": "XBox", "x": 1400, "y": 500, "rotation": 30, "alpha": 0.7},
      {"symbol": "XLabel", "x": 900, "y": 700, "alpha": 0.8}
    ]}
  ]})";
};

}  // namespace

TEST_F(RenderLayersTest, OverlappingFillsGiveThePixelsOfDrawingEachInOrder) {
  place("Layers");
  Renderer offscreen;
  ASSERT_TRUE(offscreen.ok()) << offscreen.error();
  offscreen.draw(rt->stage());
  Canvas plain;
  drawPlainly(plain);
  EXPECT_EQ(firstDifference(offscreen.surface(), plain.surface), "");
}

// Text, a clip, a turned box and translucent fills over the layers: the
// offscreen renderer against the same renderer drawing through SDL's own
// software renderer, which blends every translucent fill itself.
TEST_F(RenderLayersTest, TextClipsAndTurnedBoxesOverTheLayersDrawAsThroughSdl) {
  place("Layers");
  place("Extras");
  Renderer offscreen;
  offscreen.draw(rt->stage());
  Canvas c;
  Renderer throughSdl(c.r);
  throughSdl.draw(rt->stage());
  SDL_RenderFlush(c.r);
  EXPECT_EQ(firstDifference(offscreen.surface(), c.surface), "");
}

TEST_F(RenderLayersTest, AnUnchangedStageIsNotDrawnAgain) {
  Clip* extras = place("Extras");
  Renderer r;
  ASSERT_TRUE(r.drawIfChanged(rt->stage()));
  uint32_t* first = static_cast<uint32_t*>(r.surface()->pixels);
  auto mark = [&] { first[0] = 0x12345678; };

  mark();
  EXPECT_FALSE(r.drawIfChanged(rt->stage())) << "nothing changed";
  EXPECT_EQ(first[0], 0x12345678u) << "the output is left as it was";

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  auto* label = extras->getChildAt(0);
  auto* box = extras->getChildAt(2);
  for (const Change& c : std::vector<Change>{
           {"a box moved by a pixel", [&] { box->x += 1; }},
           {"a box's alpha", [&] { box->alpha = 0.5; }},
           {"a fill colour", [&] { label->fill = 0x3c8c51; }},
           {"a box hidden", [&] { extras->getChildAt(4)->visible = false; }},
           {"a glow", [&] { label->filters.push_back(GlowFilter{}); }},
       }) {
    mark();
    c.make();
    EXPECT_TRUE(r.drawIfChanged(rt->stage())) << c.what;
    EXPECT_NE(first[0], 0x12345678u) << c.what;
    EXPECT_FALSE(r.drawIfChanged(rt->stage())) << c.what << ", then nothing";
  }
  mark();
  EXPECT_TRUE(r.drawIfChanged(rt->stage(), true)) << "forced";
  EXPECT_NE(first[0], 0x12345678u);
}
