// The play screen: built by the script of the label "game" each time play is
// entered, from library clips placed into the play clip's holders; and the
// level's two coin displays.
#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// Developers' markers show what lies under them.
constexpr double kMarkerAlpha = 0.5;

}  // namespace

void LevelEngine::gameHandler() {
  Clip& play = game();
  // the pick-up name boxes
  tweenbox = getClip("tweenbox");
  textbox = getClip("textbox");
  _tween = dynamic_cast<Clip*>(play.getChildByName("_tween"));
  // the task panel
  Clip& tasks = play.mc("taskcompl");
  tasks.visible = false;
  tasks.gotoAndStop(1);
  onPress(tasks.child("btclose"), &LevelEngine::taskclosefun);
  using Script = void (LevelEngine::*)();
  const struct {
    const char* row;
    Script first, second;
  } rows[] = {{"a1", &LevelEngine::mtasktickfun1, &LevelEngine::mtasktickfun2},
              {"a2", &LevelEngine::ntasktickfun1, &LevelEngine::ntasktickfun2},
              {"a3", &LevelEngine::otasktickfun1, &LevelEngine::otasktickfun2}};
  for (const auto& r : rows) {
    auto* row = dynamic_cast<Clip*>(tasks.getChildByName(r.row));
    if (!row || !row->hasLabel("a1") || !row->hasLabel("a2")) continue;
    Script first = r.first, second = r.second;
    row->addFrameScript("a1", [this, first] { (this->*first)(); });
    row->addFrameScript("a2", [this, second] { (this->*second)(); });
  }
  // the fade, the caption and the pick-up's start point take no presses
  play.child("fade_mc").visible = false;
  noPointer(play.child("fade_mc"));
  noPointer(play.child("Mtxt"));
  noPointer(play.child("p_mc"));
  // The pick-up's start point is a marker for developers only, drawn see-through.
  play.child("p_mc").visible = platform::rt().stage().debugDrawing;
  play.child("p_mc").alpha = kMarkerAlpha;
  // the settings panel of the interface package
  auto settings = getClip("setting_mc");
  play.mc("S_mc").addChild(settings);
  settingMc = settings;
  settingMc->visible = false;
  // the pick-up sparkle
  GlowObjMc = getClip("MGlow_mc");
  GlowObjMc->visible = false;
  // the inventory cells
  _mcScrollbar = &play.mc("_mcScrollbar");
  invUI_mc = getClip("MinvUI");
  play.mc("mcContent").mc("mcContainer").mc("inventoryUI").addChild(invUI_mc);
  // the bar's base takes no presses
  mbase = &play.mc("mcContent").mc("mbase");
  noPointer(*mbase.get());
  // the hint markers
  DownHintpath_mc = &play.mc("DownHintpath_mc");
  noPointer(*DownHintpath_mc.get());
  DownHintpath_mc->visible = false;
  DownHintpath_mc->gotoAndStop(1);
  InvenHintpath_mc = &play.mc("InvenHintpath_mc");
  InvenHintpath_mc->visible = false;
  noPointer(*InvenHintpath_mc.get());
  ZoomHintpath_mc = &play.mc("ZoomHintpath_mc");
  Hintnot_mc = &play.mc("Hintnot_mc");
  Hand_mc1 = getClip("Hand_mc");
  handTarget = getClip("MHintTarget");
  hintGlow = getClip("MHintani_mc1");
  hintGlow2 = getClip("MHintani_mc2");
  // A glow rings the thing it points at, which shows through it.
  for (auto* glow : {hintGlow.get(), hintGlow2.get()})
    if (glow) glow->alpha = 0.45;
  BGHintpath_mc = &play.mc("BGHintpath_mc");
  BGHintpath_mc->visible = false;
  Hintnot_mc->gotoAndStop(1);
  ZoomHintpath_mc->gotoAndStop(1);
  FreeZoomHintpath_mc = &play.mc("FreeZoomHintpath_mc");
  FreeZoomHintpath_mc->visible = false;
  FreeZoomHintpath_mc->gotoAndStop(1);
  // the puzzle panel
  puzzle_design = getClip("puzzle_design");
  onPress(puzzle_design->child("Menu"), &LevelEngine::onclickMenuSET);
  onPress(puzzle_design->child("Earn_btn"), &LevelEngine::Earn_btnfun);
  onPress(puzzle_design->child("identy"), &LevelEngine::identyFun);
  onPress(puzzle_design->child("hint_btn"), &LevelEngine::BghintFun);
  puzzle_design->mc("hint_btn").child("txt").visible = true;
  puzzle_design->mc("skipbtn").child("txt").visible = true;
  play.mc("puzzlebtn").addChild(puzzle_design);
  // the level-complete animation
  level_comps = getClip("level_comp1");
  play.mc("level_comp").addChild(level_comps);
  level_comps->stop();
  level_comps->visible = false;
  // the puzzle panel starts hidden
  puzzle_design->visible = false;
  // the HUD
  auto ui = getClip("MfGamePlayUI");
  play.mc("gamebtn").addChild(ui);
  mcGamePlayUI = ui;
  // the zoom frames
  gamezoom = getClip("MgameZoom");
  gamezoom1 = getClip("MgameZoom2");
  play.mc("zoomUI2").addChild(gamezoom1);
  // the pause overlay
  auto pause = getClip("MPauseUI");
  play.mc("pausebtn").addChild(pause);
  pauseMc = pause;
  // the hint text panel
  hintpanel = getClip("MHintpanel");
  mcHintAdd();
  // the HUD's buttons
  Clip& hudClip = hud();
  hudClip.child("walkbtn1").visible = false;
  noPointer(hudClip.child("txtObject1"));
  onPress(hudClip.child("taskl"), &LevelEngine::tasknewfun);
  onPress(hudClip.child("Earn_btn"), &LevelEngine::Earn_btnfun);
  onPress(hudClip.child("pause_btn"), &LevelEngine::pauseGame);
  walkCountFun();
  hudClip.child("menuPanel").visible = false;
  hudClip.child("cen").visible = false;
  noPointer(hudClip.child("cen"));
  onPress(hudClip.child("Menu"), &LevelEngine::onclickMenu);
  hudClip.mc("hint_btn").child("txt").visible = false;
  armHudHint(true);
  // the inventory strip
  noPointer(play.child("pobjMc"));
  // So is the pick-up's end point.
  play.child("pobjMc").visible = platform::rt().stage().debugDrawing;
  play.child("pobjMc").alpha = kMarkerAlpha;
  Invbox = &play.mc("Invbox");
  mcContent = &play.mc("mcContent");
  for (int k = 1; k <= 4; ++k) noPointer(mcContent->child("Hhit" + std::to_string(k)));
  // nothing shown yet: no item name, no item in the big view, no pause, no caption
  hudClip.txt("txtObject1").text = "";
  Invbox->gotoAndStop(LastFNo);
  pauseMc->gotoAndStop(1);
  play.child("Mtxt").visible = false;
  // The note of a hint, a task or a puzzle's instructions takes the screen
  // while it shows, as the task panel does.
  play.mc("mcHintContainer").shadesStage = true;
  // A press lost while the scene is busy is seen where it lands.
  platform::rt().stage().addEventListener(platform::ev::mouseDown, this, &LevelEngine::lostPressFun);
  // with everything built: the balance, the progress bar, and play starts
  updateCoins();
  NProgresscheck1();
  startgame();
}

void LevelEngine::mcHintAdd() {
  Clip& container = game().mc("mcHintContainer");
  container.mc("mcHint").addChild(hintpanel);
  noPointer(*hintpanel);
  hintpanel->gotoAndStop(2);
  container.visible = false;
  container.gotoAndStop(1);
}

void LevelEngine::updateCoins() {
  std::string text = platform::numberToText(coins());
  if (mcGamePlayUI) {
    hud().mc("starBar").txt("starTxt").text = text;
    hud().txt("tCoin_txt").text = text;
    hud().mc("walk").txt("_txt").text = text;
  }
  if (puzzle_design) puzzle_design->txt("tCoin_txt").text = text;
}

void LevelEngine::updateCoinsPuzzle() {
  if (puzzle_design) puzzle_design->txt("tCoin_txt").text = platform::numberToText(coins());
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
}

}  // namespace vortalis
