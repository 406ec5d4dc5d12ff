#include "platform/render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/art.hpp"
#include "tests/platform/fixture.hpp"
#include "tests/support/temp_folder.hpp"

using namespace platform;
using testing_support::RuntimeTest;

namespace {

uint32_t pixelAt(SDL_Surface* s, int x, int y) {
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  uint32_t p = static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
  if (argb != s) SDL_FreeSurface(argb);
  return p & 0xFFFFFF;
}

int channelOf(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// Every channel within tolerance.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tolerance = 0) {
  for (int shift : {16, 8, 0})
    if (std::abs(channelOf(got, shift) - channelOf(want, shift)) > tolerance)
      return ::testing::AssertionFailure() << std::hex << "got #" << got << ", want #" << want;
  return ::testing::AssertionSuccess();
}

// How many pixels of the box are brighter than `level` on every channel, or
// darker than it when `dark`.
int countPixels(SDL_Surface* s, SDL_Rect box, int level, bool dark) {
  int n = 0;
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      uint32_t p = pixelAt(s, x, y);
      bool all = true;
      for (int shift : {16, 8, 0}) all = all && (dark ? channelOf(p, shift) < level : channelOf(p, shift) > level);
      n += all;
    }
  return n;
}

// Pixels of a text surface that are mostly opaque.
int inkedPixels(SDL_Surface* s) {
  int inked = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) inked += (static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) > 128;
  SDL_UnlockSurface(s);
  return inked;
}

constexpr uint32_t kStageFill = 0x202020;

const char* const kSceneArt = R"({"symbols": [
  {"name": "RBox", "rect": [0, 0, 200, 100], "fill": "#c04020"},
  {"name": "RWhite", "rect": [0, 0, 200, 100], "fill": "#ffffff"},
  {"name": "RBlue", "rect": [0, 0, 300, 200], "fill": "#2040c0"},
  {"name": "RWindow", "clip": [0, 0, 200, 100], "children": [{"name": "inside", "symbol": "RBlue"}]},
  {"name": "RLabel", "rect": [0, 0, 300, 120], "fill": "#3c8c50", "text": "Play", "textSize": 48, "textColor": "#000000"},
  {"name": "RDark", "rect": [0, 0, 300, 100], "fill": "#000000"},
  {"name": "RHolder", "rect": [0, 0, 200, 100]},
  {"name": "RReachCell", "rect": [0, 0, 200, 100], "fill": "#c04020",
   "children": [{"name": "reach", "symbol": "RBox", "x": -80, "y": -80, "visible": false}]},
  {"name": "RScene", "children": [
    {"name": "box", "symbol": "RBox", "x": 100, "y": 100},
    {"name": "hiddenBox", "symbol": "RBox", "x": 400, "y": 100, "visible": false},
    {"name": "half", "symbol": "RWhite", "x": 100, "y": 300, "alpha": 0.5},
    {"name": "window", "symbol": "RWindow", "x": 700, "y": 100},
    {"name": "turned", "symbol": "RBox", "x": 1300, "y": 100, "rotation": 90},
    {"name": "label", "symbol": "RLabel", "x": 100, "y": 600},
    {"name": "named", "symbol": "RDark", "x": 1000, "y": 600},
    {"symbol": "RDark", "x": 1400, "y": 600},
    {"name": "holder", "symbol": "RHolder", "x": 100, "y": 800},
    {"name": "cell", "symbol": "RReachCell", "x": 1600, "y": 400}
  ]}
]})";

class RenderTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt->classes().registerManifest(parseArtManifest(kSceneArt, "render.json"), "render");
    scene = place("RScene");
  }
  Clip* scene = nullptr;
};

}  // namespace

TEST_F(RenderTest, AScreenshotShowsTheSceneAtStageSize) {
  testing_support::TempFolder tmp("render");
  std::filesystem::path file = tmp.path() / "scene.png";
  ASSERT_EQ(screenshot(rt->stage(), file), "");
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "offscreen drawing needs no video";

  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1920);
  EXPECT_EQ(png->h, 960);
  struct Case {
    const char* what;
    int x, y;
    uint32_t want;
    int tolerance;
  };
  for (Case c : {
           Case{"a filled box's centre", 200, 150, 0xc04020, 0},
           Case{"the stage around it", 50, 50, kStageFill, 0},
           Case{"a hidden box", 500, 150, kStageFill, 0},
           Case{"white at alpha 0.5 over the stage", 200, 350, 0x8f8f8f, 1},
           Case{"a child inside its parent's clipping rectangle", 800, 150, 0x2040c0, 0},
           Case{"the part of the child the rectangle cuts away", 950, 250, kStageFill, 0},
           Case{"a box turned a quarter round its origin", 1250, 200, 0xc04020, 0},
           Case{"where the box would lie unturned", 1400, 150, kStageFill, 0},
           Case{"a rect without a fill", 200, 850, kStageFill, 0},
       })
    EXPECT_TRUE(near(pixelAt(png, c.x, c.y), c.want, c.tolerance)) << c.what << " at " << c.x << "," << c.y;
  SDL_FreeSurface(png);
}

// The PNG read back holds exactly the pixels drawn, alpha included: the
// scene at stage size, and noise of every value in a small odd-sized output.
TEST_F(RenderTest, APngHoldsThePixelsDrawn) {
  testing_support::TempFolder tmp("render");
  auto samePixels = [](SDL_Surface* drawn, const std::filesystem::path& file) -> ::testing::AssertionResult {
    SDL_Surface* read = IMG_Load(file.c_str());
    if (!read) return ::testing::AssertionFailure() << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    if (argb->w != drawn->w || argb->h != drawn->h) {
      SDL_FreeSurface(argb);
      return ::testing::AssertionFailure() << "size " << argb->w << "x" << argb->h;
    }
    int differ = 0;
    for (int y = 0; y < drawn->h; ++y)
      for (int x = 0; x < drawn->w; ++x)
        differ += static_cast<const uint32_t*>(drawn->pixels)[y * (drawn->pitch / 4) + x] !=
                  static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
    SDL_FreeSurface(argb);
    if (differ) return ::testing::AssertionFailure() << differ << " pixels differ";
    return ::testing::AssertionSuccess();
  };

  Renderer stage;
  ASSERT_TRUE(stage.ok()) << stage.error();
  stage.draw(rt->stage());
  ASSERT_TRUE(stage.savePng(tmp.path() / "stage.png")) << stage.error();
  EXPECT_TRUE(samePixels(stage.surface(), tmp.path() / "stage.png"));

  Renderer small(37, 11);
  ASSERT_TRUE(small.ok()) << small.error();
  small.draw(rt->stage());
  SDL_Surface* s = small.surface();
  uint32_t seed = 12345;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = seed = seed * 1664525u + 1013904223u;
  ASSERT_TRUE(small.savePng(tmp.path() / "noise.png")) << small.error();
  EXPECT_TRUE(samePixels(s, tmp.path() / "noise.png"));
}

TEST_F(RenderTest, TheStageStretchesOverAnyOutputOnBothAxes) {
  Renderer r(960, 960);
  ASSERT_TRUE(r.ok()) << r.error();
  r.draw(rt->stage());
  ASSERT_EQ(r.width(), 960);
  ASSERT_EQ(r.height(), 960);
  // The box spans stage 100..300 x 100..200: output 50..150 x 100..200.
  EXPECT_TRUE(near(pixelAt(r.surface(), 100, 150), 0xc04020));
  EXPECT_TRUE(near(pixelAt(r.surface(), 148, 198), 0xc04020)) << "inside the box's bottom-right corner";
  EXPECT_TRUE(near(pixelAt(r.surface(), 155, 150), kStageFill)) << "past its right edge";
  EXPECT_TRUE(near(pixelAt(r.surface(), 100, 205), kStageFill)) << "below it";
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
  scene->alpha = 0.5;
  scene->getChildByName("half")->alpha = 0.5;  // white at 0.25 in all
  Renderer r;
  r.draw(rt->stage());
  EXPECT_TRUE(near(pixelAt(r.surface(), 200, 350), 0x585858, 1));
  EXPECT_TRUE(near(pixelAt(r.surface(), 200, 150), 0x703020, 1)) << "the red box at 0.5";
}

TEST_F(RenderTest, AGlowIsASoftOutlineAroundTheBounds) {
  scene->getChildByName("box")->filters.push_back(GlowFilter{0x00ff00, 1, 8, 8, 2});
  Renderer r;
  r.draw(rt->stage());
  SDL_Surface* s = r.surface();
  uint32_t close = pixelAt(s, 98, 150), further = pixelAt(s, 94, 150);
  EXPECT_GT(channelOf(close, 8), channelOf(kStageFill, 8) + 40) << std::hex << close;
  EXPECT_GT(channelOf(close, 8), channelOf(further, 8)) << "it fades outward";
  EXPECT_TRUE(near(pixelAt(s, 60, 150), kStageFill)) << "well away from the box";
  EXPECT_TRUE(near(pixelAt(s, 200, 150), 0xc04020)) << "the box itself";
}

TEST_F(RenderTest, AGlowOutlinesWhatIsDrawnNotAHiddenChild) {
  // A hidden child (a hit area reaching up and left) still counts in the
  // cell's bounds, but the glow follows the cell's picture.
  scene->getChildByName("cell")->filters.push_back(GlowFilter{0x00ff00, 1, 8, 8, 2});
  Renderer r;
  r.draw(rt->stage());
  SDL_Surface* s = r.surface();
  EXPECT_GT(channelOf(pixelAt(s, 1598, 450), 8), channelOf(kStageFill, 8) + 40) << "beside the cell";
  EXPECT_TRUE(near(pixelAt(s, 1518, 450), kStageFill)) << "beside the hidden reach";
  EXPECT_TRUE(near(pixelAt(s, 1560, 318), kStageFill)) << "above the hidden reach";
}

TEST_F(RenderTest, TextIsDrawnInItsColourAndCaptionsOnlyForDevelopers) {
  Renderer r;
  r.draw(rt->stage());
  SDL_Surface* s = r.surface();
  // "Play" in black, centred on the green label; no caption there.
  EXPECT_GT(countPixels(s, {180, 630, 140, 60}, 0x30, true), 100);
  EXPECT_EQ(countPixels(s, {101, 601, 80, 20}, 0xc0, false), 0);
  EXPECT_TRUE(near(pixelAt(s, 110, 710), 0x3c8c50));
  // The player's view: no captions of instance names.
  EXPECT_EQ(countPixels(s, {1000, 600, 80, 24}, 0x08, false), 0);

  // With debug drawing, the named dark clip carries its name at its top left;
  // the unnamed one nothing.
  rt->stage().debugDrawing = true;
  r.draw(rt->stage());
  EXPECT_GT(countPixels(s, {1000, 600, 80, 24}, 0xc0, false), 10);
  EXPECT_EQ(countPixels(s, {1400, 600, 80, 24}, 0x08, false), 0);
}

TEST_F(RenderTest, SavingToAMissingFolderFailsWithTheReason) {
  std::string why = screenshot(rt->stage(), "/nonexistent-folder/shot.png");
  EXPECT_NE(why.find("cannot write /nonexistent-folder/shot.png"), std::string::npos) << why;
}

// ---- text ---------------------------------------------------------------------------

TEST(TextRunsTest, ScriptsSplitIntoRunsWithTheirFacesAndDirections) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
    bool rtl;
  };
  for (const Case& c : {
           Case{"Hello, world", {{Face::Latin, false, "Hello, world"}}, false},
           Case{"Привет Ελλάδα", {{Face::Latin, false, "Привет Ελλάδα"}}, false},
           Case{"مرحبا", {{Face::Arabic, true, "مرحبا"}}, true},
           Case{"المستوى 12", {{Face::Arabic, true, "المستوى "}, {Face::Latin, false, "12"}}, true},
           Case{"שלום", {{Face::Hebrew, true, "שלום"}}, true},
           Case{"नमस्ते", {{Face::Devanagari, false, "नमस्ते"}}, false},
           Case{"สวัสดี", {{Face::Thai, false, "สวัสดี"}}, false},
           Case{"こんにちは世界", {{Face::Cjk, false, "こんにちは世界"}}, false},
           Case{"한국어", {{Face::Cjk, false, "한국어"}}, false},
           Case{"Level 3: 第三关", {{Face::Latin, false, "Level 3: "}, {Face::Cjk, false, "第三关"}}, false},
           // Blanks between the directions go with the line's: drawn between the runs.
           Case{"(42) العربية", {{Face::Latin, false, "(42)"}, {Face::Arabic, true, " العربية"}}, true},
           Case{"كل 24 ساعة", {{Face::Arabic, true, "كل "}, {Face::Latin, false, "24"}, {Face::Arabic, true, " ساعة"}},
                true},
           Case{"+5 عملات", {{Face::Latin, false, "+5"}, {Face::Arabic, true, " عملات"}}, true},
           Case{"لك: +20 عملة", {{Face::Arabic, true, "لك: "}, {Face::Latin, false, "+20"}, {Face::Arabic, true, " عملة"}},
                true},
           Case{"Level 3 مستوى", {{Face::Latin, false, "Level 3 "}, {Face::Arabic, true, "مستوى"}}, false},
           Case{"...", {{Face::Latin, false, "..."}}, false},
           Case{"", {}, false},
       }) {
    EXPECT_EQ(splitRuns(c.text), c.runs) << c.text;
    EXPECT_EQ(rightToLeftLine(c.text), c.rtl) << c.text;
  }
}

TEST(TextShapingTest, EachScriptShapesWithAFontThatHasItsLetters) {
  TextRenderer text;
  struct Case {
    const char* text;
    Face face;
    char32_t first;
  };
  for (Case c : {
           Case{"مرحبا", Face::Arabic, 0x0645},
           Case{"नमस्ते", Face::Devanagari, 0x0928},
           Case{"สวัสดี", Face::Thai, 0x0E2A},
           Case{"こんにちは", Face::Cjk, 0x3053},
       }) {
    ASSERT_FALSE(faceInfo(c.face).file.empty()) << "no font installed for " << c.text;
    TTF_Font* font = text.font(c.face, 32);
    ASSERT_NE(font, nullptr) << c.text;
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.first)) << c.text;
    SDL_Surface* s = text.render(c.text, 32);
    ASSERT_NE(s, nullptr) << c.text;
    EXPECT_GT(s->w, 20) << c.text;
    EXPECT_GT(s->h, 20) << c.text;
    EXPECT_GT(inkedPixels(s), 50) << c.text << " leaves ink";
    SDL_FreeSurface(s);
  }
}

// Shaping joins Arabic letters and builds Devanagari conjuncts, so the shaped
// word is narrower than its letters set one by one.
// Measuring gives the size drawing would, in every script, on one line or several.
TEST(TextShapingTest, AMeasureIsTheSizeOfTheDrawnText) {
  TextRenderer text;
  for (const char* s : {"Play", "Ågård Ölçü", "\u0645\u0631\u062d\u0628\u0627 123", "\u05e9\u05dc\u05d5\u05dd",
                        "\u0928\u092e\u0938\u094d\u0924\u0947", "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35",
                        "\u65e5\u672c\u8a9e \ud55c\uad6d\uc5b4", "Two\nlines", "\u2605 Star", "gjpqy \u00c9\u00c7", " ", ""})
    for (int px : {9, 24, 61}) {
      int w = -1, h = -1;
      bool measured = text.measure(s, px, w, h);
      SDL_Surface* drawn = text.render(s, px);
      ASSERT_EQ(measured, drawn != nullptr) << s << " at " << px;
      if (!drawn) continue;
      EXPECT_EQ(w, drawn->w) << s << " at " << px;
      EXPECT_EQ(h, drawn->h) << s << " at " << px;
      SDL_FreeSurface(drawn);
    }
}

TEST(TextShapingTest, JoinedFormsAreNarrowerThanLoneLetters) {
  TextRenderer text;
  auto widthOf = [&](const std::string& s) {
    SDL_Surface* surface = text.render(s, 48);
    int w = surface ? surface->w : 0;
    SDL_FreeSurface(surface);
    return w;
  };
  for (const std::string word : {"سلام", "क्ष"}) {
    int lone = 0;
    for (std::size_t i = 0; i < word.size();) {
      std::size_t j = i + 1;
      while (j < word.size() && (static_cast<unsigned char>(word[j]) & 0xC0) == 0x80) ++j;
      lone += widthOf(word.substr(i, j - i));
      i = j;
    }
    EXPECT_LT(widthOf(word), lone * 9 / 10) << word;
  }
}

TEST(TextShapingTest, ALetterItsFaceLacksComesFromAFaceThatHasIt) {
  TextRenderer text;
  EXPECT_EQ(text.faceWithGlyph(Face::Latin, U'A'), Face::Latin);
  Face star = text.faceWithGlyph(Face::Thai, U'\u2605');  // ★, not in the Thai face
  EXPECT_NE(star, Face::Thai);
  EXPECT_TRUE(TTF_GlyphIsProvided32(text.font(star, 16), U'\u2605'));
}

TEST_F(RenderTest, ADraggedObjectIsDrawnAboveEverythingAndUnclipped) {
  Renderer r;
  DisplayObject& inside = scene->mc("window").child("inside");
  // Carried out of its clipping window onto the label, which lies above it in z-order.
  inside.x = -600;
  inside.y = 500;
  inside.startDrag();
  r.draw(rt->stage());
  EXPECT_TRUE(near(pixelAt(r.surface(), 200, 700), 0x2040c0)) << "the dragged box over the label";
  EXPECT_TRUE(near(pixelAt(r.surface(), 800, 150), kStageFill)) << "nothing left in its window";
  inside.stopDrag();
  r.draw(rt->stage());
  EXPECT_TRUE(near(pixelAt(r.surface(), 200, 700), 0x3c8c50)) << "dropped, the window cuts it away again";
}

// A line that mixes scripts sets every face on one baseline: a Latin "H" and a
// letter of another script that also sits on the baseline end on the same row,
// whatever the faces' ascents.
TEST(TextShapingTest, ScriptsOfOneLineShareTheLatinBaseline) {
  TextRenderer text;
  // The lowest inked row in the columns [from, to) of the surface.
  auto lowestInk = [](SDL_Surface* s, int from, int to) {
    int lowest = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
      for (int x = std::max(from, 0); x < std::min(to, s->w); ++x)
        if ((static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) > 128) lowest = y;
    SDL_UnlockSurface(s);
    return lowest;
  };
  constexpr int kSize = 64;
  SDL_Surface* h = text.render("H", kSize);
  ASSERT_NE(h, nullptr);
  int hWidth = h->w;
  SDL_FreeSurface(h);
  for (const char* other : {"\u0E01", "\u0915", "\u5DE5", "\uD55C"}) {  // ก, क, 工, 한
    SDL_Surface* s = text.render(std::string("H") + other, kSize);
    ASSERT_NE(s, nullptr) << other;
    int latin = lowestInk(s, 0, hWidth - 2);
    int rest = lowestInk(s, hWidth + 2, s->w);
    EXPECT_NEAR(rest, latin, kSize / 16) << other << " against H";
    SDL_FreeSurface(s);
  }
}

// A face with a tall line (Arabic) does not make its lines taller than the
// Latin face's beyond what its letters reach, and a line of two takes no ink
// from the other.
TEST(TextShapingTest, AFaceWithATallLineKeepsTheLatinLineHeight) {
  TextRenderer text;
  auto heightOf = [&](const std::string& s) {
    SDL_Surface* surface = text.render(s, 64);
    int h = surface ? surface->h : 0;
    SDL_FreeSurface(surface);
    return h;
  };
  int latin = heightOf("Hello");
  EXPECT_LE(heightOf("العملات لا تكفي"), latin * 5 / 4);
  EXPECT_LE(heightOf("ของขวัญ"), latin * 5 / 4);
  SDL_Surface* one = text.render("العملات", 64);
  SDL_Surface* two = text.render("العملات\nالعملات", 64);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(inkedPixels(two), 2 * inkedPixels(one));
  SDL_FreeSurface(one);
  SDL_FreeSurface(two);
}

namespace {

// A picture of a solid square in one colour, as the art compiler embeds it.
std::shared_ptr<const Picture> squarePicture(const char* colour) {
  auto p = std::make_shared<Picture>();
  p->file = "pictures/square.svg";
  setPictureBytes(*p, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
                                  "height=\"10\" fill=\"") + colour + "\"/></svg>");
  return p;
}

}  // namespace

// A picture goes into its object's rectangle as large as fits with its aspect
// kept, centred over the fill; the same picture drawn again at another size is
// drawn anew at that size, and taken away it leaves the fill.
TEST_F(RenderTest, APictureFillsItsRectangleWithItsAspectKept) {
  DisplayObject& box = scene->child("box");  // 200 x 100 at 100, 100
  box.ownPicture = squarePicture("#10e010");
  Renderer r;
  ASSERT_TRUE(r.ok()) << r.error();
  r.draw(rt->stage());
  struct Case {
    const char* what;
    int x, y;
    uint32_t want;
  };
  auto check = [&](std::initializer_list<Case> cases) {
    for (Case c : cases) EXPECT_TRUE(near(pixelAt(r.surface(), c.x, c.y), c.want, 2)) << c.what << " at " << c.x << "," << c.y;
  };
  check({{"the square's middle", 200, 150, 0x10e010},
         {"inside its left edge", 152, 102, 0x10e010},
         {"the fill left of it", 140, 150, 0xc04020},
         {"the fill right of it", 260, 150, 0xc04020}});
  box.scaleX = 2;  // 400 x 100: still a 100 x 100 square, now in the middle of 100..500
  r.draw(rt->stage());
  check({{"the square's middle", 300, 150, 0x10e010}, {"the fill left of it", 240, 150, 0xc04020}});
  box.ownPicture = nullptr;
  r.draw(rt->stage());
  check({{"no picture: the fill", 300, 150, 0xc04020}});
}

TEST(PictureTest, ABitmapIsScaledToFitAndABrokenPictureDrawsNothing) {
  SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(one, nullptr);
  SDL_FillRect(one, nullptr, 0xFF3366CCu);
  testing_support::TempFolder tmp("picture");
  std::filesystem::path file = tmp.path() / "p.png";
  ASSERT_EQ(IMG_SavePNG(one, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(one);
  Picture png;
  std::ifstream in(file, std::ios::binary);
  setPictureBytes(png, std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_FALSE(png.svg());
  SDL_Surface* drawn = rasterisePicture(png, 100, 100);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->w, 100);
  EXPECT_EQ(drawn->h, 50);
  EXPECT_TRUE(near(pixelAt(drawn, 50, 25), 0x3366CC));
  SDL_FreeSurface(drawn);

  // A broken bitmap. (SDL_image 2.6's SVG loader leaks the parsed image of a
  // document without a size, so a broken SVG is refused by the art compiler's
  // tests instead of here, where the sanitizer run would report that leak.)
  Picture broken;
  setPictureBytes(broken, std::string("\x89PNG\r\n\x1a\n", 8) + "not a bitmap");
  ASSERT_FALSE(broken.svg());
  EXPECT_EQ(rasterisePicture(broken, 100, 100), nullptr);
  EXPECT_EQ(rasterisePicture(Picture{}, 100, 100), nullptr) << "no bytes";
}

// The layout check places a picture by the size the renderer would draw it
// at, told from the document alone: every picture the game ships, and the
// forms of a document's size, in boxes wide, tall and small.
TEST(PictureTest, TheSizeToldWithoutDrawingIsTheDrawnSize) {
  std::vector<Picture> pictures;
  const std::filesystem::path source(VORTALIS_SOURCE_DIR);
  for (const char* folder : {"shell", "services", "engine", "levels", "packages"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
      if (entry.path().extension() != ".svg") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      setPictureBytes(pictures.emplace_back(), std::string(std::istreambuf_iterator<char>(in), {}));
      pictures.back().file = entry.path().string();
    }
  ASSERT_GT(pictures.size(), 100u);
  const std::string square = "<rect width=\"10\" height=\"10\"/></svg>";
  for (const char* head : {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 60\">",
                           "<svg xmlns='http://www.w3.org/2000/svg' width='33.5' height='71.25'>",
                           "<?xml version=\"1.0\"?>\n<svg\n  xmlns=\"http://www.w3.org/2000/svg\"\n  width=\"64px\" "
                           "height=\"48px\" viewBox=\"0,0,32,24\">",
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" stroke-width=\"9\" width=\"7\" viewBox=\"0 0 7 3\">"}) {
    setPictureBytes(pictures.emplace_back(), head + square);
    pictures.back().file = head;
  }
  for (const Picture& p : pictures)
    for (auto [w, h] : {std::pair{37, 37}, {120, 45}, {45, 120}, {301, 163}, {3, 2}}) {
      int tw = 0, th = 0;
      ASSERT_TRUE(pictureSizeFor(p, w, h, tw, th)) << p.file;
      SDL_Surface* drawn = rasterisePicture(p, w, h);
      ASSERT_NE(drawn, nullptr) << p.file;
      EXPECT_EQ(tw, drawn->w) << p.file << " in " << w << " x " << h;
      EXPECT_EQ(th, drawn->h) << p.file << " in " << w << " x " << h;
      SDL_FreeSurface(drawn);
    }
  // What only drawing tells.
  for (const char* odd : {"\x89PNG\r\n\x1a\n", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5cm\" height=\"2cm\">",
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50%\" viewBox=\"0 0 4 4\">", "<svg>"}) {
    Picture p;
    setPictureBytes(p, odd);
    int tw = 0, th = 0;
    EXPECT_FALSE(pictureSizeFor(p, 100, 100, tw, th)) << odd;
  }
}

TEST_F(RenderTest, ATextALittleTooWideForItsBoxIsShrunkByAPixel) {
  // Eleven pixels of width for each pixel of size, in a box 240 wide: 22 px
  // overflows by two pixels and 21.8 rounds back to it.
  auto measure = [](int px, int& w, int& h) {
    w = px * 11;
    h = px;
    return true;
  };
  struct Case {
    double size;
    int px;
  } cases[] = {{20, 20}, {21.8, 21}, {22, 21}, {40, 22}};
  for (const Case& c : cases) {
    TextField t;
    t.text = "text";
    t.size = c.size;
    t.rect = Rect{0, 0, 240, 100};
    TextPlacement at;
    ASSERT_TRUE(placeText(t, 1.0, measure, at)) << c.size;
    EXPECT_EQ(at.px, c.px) << c.size;
  }
}
