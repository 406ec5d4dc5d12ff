#include "platform/layout.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/art.hpp"
#include "platform/render.hpp"
#include "tests/platform/fixture.hpp"

using namespace platform;
using testing_support::RuntimeTest;

namespace {

// Small screens, one a rule; each is placed alone on the stage.
const char* const kLayoutArt = R"({"symbols": [
  {"name": "LButton", "rect": [0, 0, 200, 80], "fill": "#3060a0", "text": "Go", "textSize": 32, "textColor": "#ffffff"},
  {"name": "LPlate", "rect": [0, 0, 100, 60], "fill": "#202020"},
  {"name": "LHolder", "rect": [0, 0, 100, 60]},
  {"name": "LLight", "rect": [0, 0, 600, 400], "fill": "#f0f0f0"},
  {"name": "LWide", "rect": [0, 0, 600, 400], "fill": "#101820"},
  {"name": "LCovered", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "plate", "symbol": "LPlate", "x": 150, "y": 110}
  ]},
  {"name": "LUnderHolder", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "holder", "symbol": "LHolder", "x": 150, "y": 110}
  ]},
  {"name": "LUnderPanel", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "panel", "symbol": "LWide", "x": 0, "y": 0}
  ]},
  {"name": "LCard", "rect": [0, 0, 600, 400], "fill": "#101820", "children": [
    {"name": "ok", "symbol": "LPlate", "x": 150, "y": 110}
  ]},
  {"name": "LUnderCard", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "card", "symbol": "LCard", "x": 0, "y": 0}
  ]},
  {"name": "LLabelled", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100}
  ]},
  {"name": "LTight", "rect": [0, 0, 60, 30], "fill": "#000000", "text": "A much too long text", "textSize": 28,
   "textColor": "#ffffff"},
  {"name": "LDim", "rect": [0, 0, 300, 60], "fill": "#34405c", "text": "Dark on dark", "textSize": 28,
   "textColor": "#000000"},
  {"name": "LBright", "rect": [0, 0, 300, 60], "fill": "#34405c", "text": "Light on dark", "textSize": 28,
   "textColor": "#f0f0f0"},
  {"name": "LBare", "type": "text", "text": "Over the wall", "textSize": 28, "textColor": "#000000"},
  {"name": "LBareScreen", "children": [{"name": "bare", "symbol": "LBare"}]},
  {"name": "LTexts", "children": [
    {"name": "first", "symbol": "LBare", "x": 100, "y": 100},
    {"name": "second", "symbol": "LBare", "x": 150, "y": 110},
    {"name": "apart", "symbol": "LBare", "x": 100, "y": 300}
  ]},
  {"name": "LHiddenText", "children": [
    {"name": "under", "symbol": "LDim", "x": 100, "y": 100},
    {"name": "panel", "symbol": "LWide", "x": 0, "y": 0},
    {"name": "over", "symbol": "LBright", "x": 120, "y": 100}
  ]},
  {"name": "LName", "rect": [0, 0, 240, 60], "fill": "#34405c", "text": "Hatch bar", "textSize": 28,
   "textColor": "#f0f0f0"},
  {"name": "LBar", "rect": [0, 0, 30, 300], "fill": "#606060"},
  {"name": "LThumb", "rect": [0, 0, 40, 40], "fill": "#909090"},
  {"name": "LStrip", "clip": [0, 0, 150, 100], "children": [{"name": "name", "symbol": "LName"}]},
  {"name": "LCutName", "children": [{"name": "strip", "symbol": "LStrip", "x": 100, "y": 100}]},
  {"name": "LBarOverName", "children": [
    {"name": "name", "symbol": "LName", "x": 100, "y": 100},
    {"name": "bar", "symbol": "LBar", "x": 250, "y": 0}
  ]},
  {"name": "LPanelOverName", "children": [
    {"name": "name", "symbol": "LName", "x": 100, "y": 100},
    {"name": "panel", "symbol": "LWide", "x": 200, "y": 0}
  ]},
  {"name": "LBarAcrossButton", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "bar", "symbol": "LBar", "x": 280, "y": 0}
  ]},
  {"name": "LThumbOnButton", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "thumb", "symbol": "LThumb", "x": 110, "y": 110}
  ]},
  {"name": "LShadePanel", "rect": [0, 0, 600, 400], "fill": "#101820", "shadesStage": true},
  {"name": "LLadder", "rect": [0, 0, 300, 200], "fill": "#806040"},
  {"name": "LLadderHolder", "children": [{"name": "ladder", "symbol": "LLadder", "x": 0, "y": 0}]},
  {"name": "LLadderOverName", "children": [
    {"name": "name", "symbol": "LName", "x": 100, "y": 100},
    {"name": "holder", "symbol": "LLadderHolder", "x": 250, "y": 50}
  ]},
  {"name": "LShadePanelWithPiece", "rect": [0, 0, 600, 400], "fill": "#101820", "shadesStage": true, "children": [
    {"name": "piece", "symbol": "LLadder", "x": -100, "y": 0}
  ]},
  {"name": "LShadedName", "children": [
    {"name": "name", "symbol": "LName", "x": 100, "y": 100},
    {"name": "panel", "symbol": "LShadePanelWithPiece", "x": 350, "y": 50}
  ]},
  {"name": "LPlatesOnButton", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "left", "symbol": "LPlate", "x": 100, "y": 100, "scaleX": 0.9, "scaleY": 1.34, "mouseEnabled": false},
    {"name": "right", "symbol": "LPlate", "x": 210, "y": 100, "scaleX": 0.9, "scaleY": 1.34, "mouseEnabled": false}
  ]},
  {"name": "LHiddenButton", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "cover", "symbol": "LLadder", "x": 50, "y": 50, "mouseEnabled": false}
  ]},
  {"name": "LShaded", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "panel", "symbol": "LShadePanel", "x": 250, "y": 50}
  ]},
  {"name": "LOnPicture", "children": [
    {"name": "card", "symbol": "LLight"},
    {"name": "pic", "symbol": "LHolder", "x": 100, "y": 100},
    {"name": "label", "symbol": "LBare", "x": 100, "y": 100}
  ]},
  {"name": "LPictureOverButton", "children": [
    {"name": "button", "symbol": "LButton", "x": 100, "y": 100},
    {"name": "pic", "symbol": "LHolder", "x": 150, "y": 110}
  ]},
  {"name": "LEdges", "children": [
    {"name": "half", "symbol": "LPlate", "x": -50, "y": 100},
    {"name": "parked", "symbol": "LPlate", "x": -500, "y": 100},
    {"name": "inside", "symbol": "LPlate", "x": 1820, "y": 900},
    {"name": "gone", "symbol": "LPlate", "x": 1900, "y": 100, "visible": false}
  ]}
]})";

class LayoutTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt->classes().registerManifest(parseArtManifest(kLayoutArt, "layout.json"), "layout");
  }
  // Problems under a screen placed alone on the stage, as "name what" lines.
  std::vector<std::string> problems(Clip& screen) {
    screen.name = "screen";
    TextRenderer text;
    LayoutChecker checker(text);
    std::vector<std::string> out;
    for (const LayoutProblem& p : checker.check(rt->stage(), screen)) out.push_back(p.name + " " + p.what);
    return out;
  }
  // A listener that makes an object take presses.
  static void pressable(DisplayObject& o) {
    o.addEventListener(ev::click, ListenerKey::named("test"), [](Event&) {});
  }
  static bool mentions(const std::vector<std::string>& lines, const std::string& name, const std::string& what) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.starts_with(name + " ") && l.find(what) != std::string::npos;
    });
  }
};

TEST_F(LayoutTest, APressableCoveredAtItsCentreIsNamedWithWhatCoversIt) {
  Clip* s = place("LCovered");
  pressable(s->child("button"));
  auto found = problems(*s);
  EXPECT_TRUE(mentions(found, "@stage.screen.button", "is covered at its centre (200, 140)")) << ::testing::PrintToString(found);

  // The plate lets presses through but is still drawn over the button's centre.
  noPointer(s->child("plate"));
  found = problems(*s);
  EXPECT_TRUE(mentions(found, "@stage.screen.button", "is drawn over at its centre")) << ::testing::PrintToString(found);

  // Moved aside, nothing covers it.
  s->child("plate").x = 600;
  EXPECT_EQ(problems(*s), std::vector<std::string>{});

  // A holder's rect without a fill draws nothing over it; taking presses there, it still covers it.
  Clip* h = place("LUnderHolder", 0, 400);
  pressable(h->child("button"));
  noPointer(h->child("holder"));
  EXPECT_EQ(problems(*h), std::vector<std::string>{});
  h->child("holder").mouseEnabled = true;
  EXPECT_TRUE(mentions(problems(*h), "@stage.screen.button", "is covered at its centre")) << ::testing::PrintToString(problems(*h));
}

TEST_F(LayoutTest, APressableWhollyUnderAPanelOrWithoutListenersIsNoProblem) {
  Clip* s = place("LUnderPanel");
  pressable(s->child("button"));
  EXPECT_EQ(problems(*s), std::vector<std::string>{}) << "a modal panel hides the whole button";

  Clip* plain = place("LCovered", 900, 0);
  EXPECT_EQ(problems(*plain), std::vector<std::string>{}) << "nothing listens for presses there";
}

TEST_F(LayoutTest, APressableBehindAPanelsOwnButtonIsBehindThePanel) {
  // The press at the button's centre reaches the card's small button, but the
  // card's opaque fill hides the whole of it.
  Clip* s = place("LUnderCard");
  pressable(s->child("button"));
  pressable(s->mc("card").child("ok"));
  EXPECT_EQ(problems(*s), std::vector<std::string>{});
}

TEST_F(LayoutTest, WhatADragCarriesCoversNoPressable) {
  Clip* s = place("LCovered");
  pressable(s->child("button"));
  noPointer(s->child("plate"));
  s->child("plate").startDrag();
  EXPECT_EQ(problems(*s), std::vector<std::string>{}) << "the plate passes over the button for a moment";
  s->child("plate").stopDrag();
  EXPECT_TRUE(mentions(problems(*s), "@stage.screen.button", "is drawn over at its centre"));
}

TEST_F(LayoutTest, ATextThatWouldShrinkFarBelowItsSizeDoesNotFit) {
  Clip* s = place("LTight", 100, 100);
  auto found = problems(*s);
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_TRUE(mentions(found, "@stage.screen", "has a text that does not fit its box (\"A much too long text\" at 28 px"))
      << found[0];
}

TEST_F(LayoutTest, ContrastIsMeasuredAgainstWhatIsDrawnUnderTheText) {
  struct Case {
    const char* symbol;
    double x;
    bool ok;
    const char* text;
  };
  for (Case c : {Case{"LDim", 100, false, "@stage.screen"}, Case{"LBright", 600, true, ""},
                 Case{"LBareScreen", 1000, false, "@stage.screen.bare"}}) {
    Clip* s = place(c.symbol, c.x, 100);
    auto found = problems(*s);
    EXPECT_EQ(found.empty(), c.ok) << c.symbol << ": " << ::testing::PrintToString(found);
    if (!c.ok) {
      EXPECT_TRUE(mentions(found, c.text, "has a text of contrast")) << c.symbol;
    }
    rt->stage().removeChild(s);
  }
  // A dimmed button that takes no presses is an inactive control: its label's
  // contrast is not measured until it takes presses again.
  Clip* dimmed = place("LBright", 100, 300);
  dimmed->alpha = 0.2;
  EXPECT_EQ(problems(*dimmed), std::vector<std::string>{});
  pressable(*dimmed);
  EXPECT_TRUE(mentions(problems(*dimmed), "@stage.screen", "has a text of contrast"));
  rt->stage().removeChild(dimmed);
  // Black text on the stage's dark fill, then on a light plate under it.
  Clip* bare = place("LBareScreen", 100, 100);
  EXPECT_TRUE(mentions(problems(*bare), "@stage.screen.bare", "(#000000 on #202020)")) << ::testing::PrintToString(problems(*bare));
  Clip* light = place("LLight");
  rt->stage().setChildIndex(light, 0);
  EXPECT_EQ(problems(*bare), std::vector<std::string>{});
}

TEST_F(LayoutTest, TextsThatOverlapAreNamedUnlessTheLowerOneIsUnderAPanel) {
  Clip* light = place("LLight");
  Clip* s = place("LTexts");
  auto found = problems(*s);
  EXPECT_TRUE(mentions(found, "@stage.screen.first", "overlaps the text of @stage.screen.second") ||
              mentions(found, "@stage.screen.second", "overlaps the text of @stage.screen.first"))
      << ::testing::PrintToString(found);
  EXPECT_FALSE(mentions(found, "@stage.screen.apart", "overlaps")) << ::testing::PrintToString(found);

  rt->stage().removeChild(s);
  rt->stage().removeChild(light);
  Clip* h = place("LHiddenText");
  found = problems(*h);
  EXPECT_EQ(found, std::vector<std::string>{}) << "the dim text is under an opaque panel: nobody reads it";
}

// Checking a panel, its text over a text around it is the panel's fault,
// whichever of the two is drawn last; texts around it are not its own.
TEST_F(LayoutTest, APanelsTextOverATextOutsideThePanelIsNamed) {
  struct Case {
    bool panelDrawnLast;
    double outsideX, outsideY;  // where the text outside the panel lies
    bool overlaps;
  };
  const Case cases[] = {
      {true, 100, 100, true},    // the panel's text lies over the other
      {false, 100, 100, true},   // the other lies over the panel's text
      {true, 100, 400, false},   // apart
  };
  for (const Case& c : cases) {
    auto text = [this](const char* name, double x, double y) {
      auto t = make<DisplayObject>("LBare");
      t->name = name;
      t->x = x;
      t->y = y;
      return t;
    };
    auto panel = make("LHolder");
    panel->name = "panel";
    panel->x = 130;
    panel->y = 100;
    panel->addChild(text("label", 20, 10));
    auto outside = text("outside", c.outsideX, c.outsideY);
    // A second text around the panel, over the first: not the panel's to answer for.
    auto around = text("around", c.outsideX + 40, c.outsideY + 5);
    Stage& stage = rt->stage();
    if (!c.panelDrawnLast) stage.addChild(panel);
    stage.addChild(outside);
    stage.addChild(around);
    if (c.panelDrawnLast) stage.addChild(panel);

    TextRenderer renderer;
    LayoutChecker checker(renderer);
    std::vector<std::string> found;
    for (const LayoutProblem& p : checker.check(stage, *panel)) found.push_back(p.name + " " + p.what);
    SCOPED_TRACE(::testing::PrintToString(found));
    EXPECT_EQ(mentions(found, "@stage.panel.label", "overlaps the text of @stage.outside"), c.overlaps);
    EXPECT_FALSE(mentions(found, "@stage.outside", "overlaps"));
    EXPECT_FALSE(mentions(found, "@stage.around", "overlaps"));
    for (DisplayObject* o : {static_cast<DisplayObject*>(panel.get()), outside.get(), around.get()}) stage.removeChild(o);
  }
}

TEST_F(LayoutTest, ObjectsPartlyOffTheStageAreNamedButParkedOrHiddenOnesAreNot) {
  Clip* s = place("LEdges");
  auto found = problems(*s);
  EXPECT_EQ(found, (std::vector<std::string>{"@stage.screen.half lies partly off the stage (-50,100 100x60)"}));
}

// The stricter rules: what a later piece or a window cuts off a text or a
// pressable, and a panel lying behind what was drawn after it.
TEST_F(LayoutTest, StrictlyTextsCutOrPartlyCoveredAndPressablesCoveredAcrossTheirEdgeAreNamed) {
  struct Case {
    const char* symbol;
    const char* name;  // the object named, "" for a clean screen
    const char* what;
  };
  for (Case c : {
           Case{"LCutName", "@stage.screen.strip.name", "has a text cut by the clipping rectangle of @stage.screen.strip"},
           Case{"LBarOverName", "@stage.screen.name", "has a text partly covered by @stage.screen.bar"},
           Case{"LPanelOverName", "", "a panel opened over the text"},
           Case{"LBarAcrossButton", "@stage.screen.button", "is partly covered by @stage.screen.bar"},
           Case{"LThumbOnButton", "", "a thumb lying wholly on its track"},
           Case{"LLadderOverName", "@stage.screen.name", "has a text partly covered by @stage.screen.holder.ladder"},
           Case{"LShadedName", "", "a piece on a panel that shades the text"},
           Case{"LPlatesOnButton", "@stage.screen.button", "is mostly covered by @stage.screen."},
           Case{"LHiddenButton", "@stage.screen.button", "takes presses but lies hidden under @stage.screen.cover"},
       }) {
    SCOPED_TRACE(c.symbol);
    Clip* s = place(c.symbol);
    if (std::string(c.symbol).find("Button") != std::string::npos) pressable(s->child("button"));
    TextRenderer text;
    LayoutChecker checker(text);
    checker.strict = false;
    EXPECT_TRUE(checker.check(rt->stage(), *s).empty()) << "the rules of old see nothing here";
    auto found = problems(*s);
    if (*c.name)
      EXPECT_TRUE(mentions(found, c.name, c.what)) << ::testing::PrintToString(found);
    else
      EXPECT_EQ(found, std::vector<std::string>{}) << c.what;
    rt->stage().removeChild(s);
  }
}

TEST_F(LayoutTest, StrictlyAPanelWhollyBehindOneDrawnAfterItIsNamed) {
  Clip* late = place("LWide");
  Clip* early = place("LBright", 100, 100);
  rt->stage().setChildIndex(early, 0);
  EXPECT_TRUE(mentions(problems(*early), "@stage.screen", "lies wholly behind @stage.")) << ::testing::PrintToString(problems(*early));
  rt->stage().setChildIndex(late, 0);
  EXPECT_EQ(problems(*early), std::vector<std::string>{}) << "on top, it is in sight";
}

// A panel that takes the screen shades the whole stage: what lies under the
// shade is drawn dimmed, takes no press and is out of action for the check.
TEST_F(LayoutTest, APanelThatShadesTheStageTakesEveryPressBelowIt) {
  Clip* s = place("LShaded");
  pressable(s->child("button"));
  DisplayObject& panel = s->child("panel");
  EXPECT_EQ(rt->stage().hitTarget(120, 140), &panel) << "the button's uncovered part is under the shade";
  EXPECT_EQ(rt->stage().hitTarget(1800, 900), &panel) << "so is the far corner of the stage";
  EXPECT_EQ(problems(*s), std::vector<std::string>{});

  Renderer r(1920, 960);
  r.draw(rt->stage());
  SDL_Surface* px = r.surface();
  auto at = [&](int x, int y) {
    return static_cast<const uint32_t*>(px->pixels)[y * (px->pitch / 4) + x] & 0xFFFFFF;
  };
  uint32_t shaded = at(120, 110);  // the button's blue (#3060a0) at 40 %
  EXPECT_NEAR(static_cast<int>(shaded & 0xFF), 0xa0 * 4 / 10, 2);

  // Hidden, the panel shades nothing and the button takes its press again.
  panel.visible = false;
  EXPECT_EQ(rt->stage().hitTarget(120, 140), &s->child("button"));
  // Without the shade, the panel lies across the button's edge.
  panel.visible = true;
  dynamic_cast<Clip&>(panel).shadesStage = false;
  EXPECT_TRUE(mentions(problems(*s), "@stage.screen.button", "is partly covered by @stage.screen.panel"));
}

TEST(ContrastTest, RatiosFollowTheRelativeLuminanceOfBothColours) {
  EXPECT_NEAR(contrastRatio(0x000000, 0xffffff), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0xffffff, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0x777777, 0x777777), 1.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0x767676, 0xffffff), 4.54, 0.01);  // the lightest grey that passes on white
}

}  // namespace

namespace {

// A 100 x 60 picture: black where the rectangles given lie (in its own units), clear elsewhere.
std::shared_ptr<const Picture> blackPicture(const std::string& rects) {
  auto p = std::make_shared<Picture>();
  setPictureBytes(*p, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 60\">" + rects + "</svg>");
  return p;
}

}  // namespace

// A text on a picture is read against the picture's own pixels under it: dark
// on its dark shapes fails, dark beside them on the light card passes; and a
// picture drawn over a pressable's centre covers it as a fill would.
TEST_F(LayoutTest, APictureIsDrawnContentForContrastAndCover) {
  Clip* s = place("LOnPicture");
  DisplayObject& pic = s->child("pic");
  pic.ownPicture = blackPicture("<rect width=\"100\" height=\"60\"/>");
  auto found = problems(*s);
  EXPECT_TRUE(mentions(found, "@stage.screen.label", "has a text of contrast 1.0:1")) << ::testing::PrintToString(found);

  // Black only in a thin band at its foot, below the letters.
  pic.ownPicture = blackPicture("<rect y=\"56\" width=\"100\" height=\"4\"/>");
  EXPECT_EQ(problems(*s), std::vector<std::string>{});

  // Only a small dark shape inside the letters' box is still caught.
  pic.ownPicture = blackPicture("<rect x=\"40\" y=\"15\" width=\"12\" height=\"12\"/>");
  found = problems(*s);
  EXPECT_TRUE(mentions(found, "@stage.screen.label", "has a text of contrast")) << ::testing::PrintToString(found);

  rt->stage().removeChild(s);
  Clip* b = place("LPictureOverButton");
  pressable(b->child("button"));
  noPointer(b->child("pic"));
  EXPECT_EQ(problems(*b), std::vector<std::string>{}) << "a holder without a picture draws nothing";
  b->child("pic").ownPicture = blackPicture("<rect width=\"100\" height=\"60\"/>");
  found = problems(*b);
  EXPECT_TRUE(mentions(found, "@stage.screen.button", "is drawn over at its centre (200, 140) by @stage.screen.pic"))
      << ::testing::PrintToString(found);
}
