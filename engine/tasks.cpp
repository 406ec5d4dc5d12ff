// The task panel: three rows of tasks, each ticked once when it is done;
// closing the panel after the final task starts the level's end.
#include "engine/level_engine.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;

int LevelEngine::taskStateFrame() const {
  int t1 = var("tasvar1"), t2 = var("tasvar2"), t3 = var("tasvar3");
  if ((t1 >= 1 || t2 >= 1) && t3 < 1) return 2;
  if (t3 >= 1) return 3;
  return 1;
}

void LevelEngine::taskappearfun() {
  Clip& panel = game().mc("taskcompl");
  panel.gotoAndStop(1);
  panel.mouseEnabled = panel.mouseChildren = true;
  Clip* state = dynamic_cast<Clip*>(panel.find("mpan.Tbtn"));
  if (state) {
    state->gotoAndStop(1);
    int frame = taskStateFrame();
    if (frame != 1) state->gotoAndStop(frame);
    if (Clip* text = childClip(state, "txt")) showLanguage(*text);
  }
  panel.visible = true;
  if (Clip* text = childClip(&panel, "txt")) showLanguage(*text);
  if (Clip* text = childClip(&panel, "txt1")) showLanguage(*text);
  if (Clip* row = childClip(&panel, "a1")) {
    row->addFrameScript("a1", [this] { mtasktickfun1(); });
    row->addFrameScript("a2", [this] { mtasktickfun2(); });
  }
  if (Clip* row = childClip(&panel, "a2")) {
    row->addFrameScript("a1", [this] { ntasktickfun1(); });
    row->addFrameScript("a2", [this] { ntasktickfun2(); });
  }
  if (Clip* row = childClip(&panel, "a3")) {
    row->addFrameScript("a1", [this] { otasktickfun1(); });
    row->addFrameScript("a2", [this] { otasktickfun2(); });
  }
  taskRowTexts();
}

// Each row shows the level's text of its task, in the player's language.
void LevelEngine::taskRowTexts() {
  for (int k = 1; k <= 3; ++k) {
    Clip* row = taskRow(k);
    if (!row) continue;
    row->visible = taskRowsShown[k];
    if (taskTexts[k].empty()) continue;
    Clip* text = childClip(row, "txt");
    if (!text) {
      std::shared_ptr<Clip> made = getClip(taskTexts[k]);
      made->name = "txt";
      text = made.get();
      row->addChild(made);
    }
    showLanguage(*text);
  }
}

void LevelEngine::tasknewfun(Event&) {
  taskappearfun();
  GlowVisFalseFun();
  if (taskButtonClicks) playsound("Marrowsnd");
}

void LevelEngine::taskclosefun(Event&) {
  if (!taskCloseSound.empty()) playsound(taskCloseSound);
  Clip& panel = game().mc("taskcompl");
  panel.gotoAndPlay(2);
  // Closing, it takes no more presses: a press goes to what it uncovers.
  panel.mouseEnabled = panel.mouseChildren = false;
  platform::Handle<Clip> held(&panel);
  after(taskPanelHideDelay, [this, held] {
    if (Clip* p = held.get()) p->visible = false;
    taskPanelHidden();
  });
  if (finalTaskDone()) lastTaskClosed();
  taskPanelClosed();
}

void LevelEngine::lastTaskClosed() {
  game().child("taskcompl").visible = false;
  armLevelComplete();
}

bool LevelEngine::endingDue() const {
  if (endingOnFinalTask) return finalTaskDone();
  return var("tasvar1") >= 1 && var("tasvar2") >= 1 && var("tasvar3") >= 1;
}

void LevelEngine::armLevelComplete() {
  if (!level_comps) return;
  holdHudForEnding();
  level_comps->visible = true;
  level_comps->addFrameScript(1, [this] { startlevel_comps(); });
  level_comps->addFrameScript(level_comps->totalFrames(), [this] { stoplevel_comps(); });
}

// ---- rows and ticks: one family for the three tasks ----------------------------

namespace {

struct TaskRow {
  const char* state;
  const char* row;
};

const TaskRow kRows[4] = {{"", ""}, {"tasvar1", "a1"}, {"tasvar2", "a2"}, {"tasvar3", "a3"}};

}  // namespace

Clip* LevelEngine::taskRow(int k) const {
  Clip* panel = gameMc ? dynamic_cast<Clip*>(gameMc->getChildByName("taskcompl")) : nullptr;
  return childClip(panel, kRows[k].row);
}

// Row label "a1": the row shows whether its task is done.
void LevelEngine::rowScript1(int k) {
  Clip* row = taskRow(k);
  if (!row) return;
  row->gotoAndStop(1);
  int s = var(kRows[k].state);
  if (s == 1 || s == 2) row->gotoAndStop(2);
}

// Row label "a2": the done row arms its tick.
void LevelEngine::rowScript2(int k) {
  Clip* tick = childClip(taskRow(k), "a1");
  if (!tick) return;
  static void (LevelEngine::*const first[4])() = {nullptr, &LevelEngine::Atasktickfun1, &LevelEngine::Btasktickfun1,
                                                  &LevelEngine::Ctasktickfun1};
  static void (LevelEngine::*const last[4])() = {nullptr, &LevelEngine::Atasktickfun2, &LevelEngine::Btasktickfun2,
                                                 &LevelEngine::Ctasktickfun2};
  auto f = first[k], l = last[k];
  tick->addFrameScript("a1", [this, f] { (this->*f)(); });
  tick->addFrameScript("a2", [this, l] { (this->*l)(); });
}

// Tick label "a1": a ticked task shows its tick still, a new one animates it.
void LevelEngine::tickScript1(int k) {
  Clip* row = taskRow(k);
  Clip* tick = childClip(row, "a1");
  if (!tick) return;
  int s = var(kRows[k].state);
  if (s >= 2 && row->currentFrame() == 2)
    tick->gotoAndStop("a2");
  else if (s == 1)
    tick->gotoAndPlay(tickPlayFrame);
}

// Tick label "a2": the animation has ended; the task is ticked.
void LevelEngine::tickScript2(int k) {
  if (var(kRows[k].state) == 1) setVar(kRows[k].state, 2);
  Clip* row = taskRow(k);
  Clip* tick = childClip(row, "a1");
  if (tick && row->currentFrame() == 2) tick->stop();
}

void LevelEngine::mtasktickfun1() { rowScript1(1); }
void LevelEngine::mtasktickfun2() { rowScript2(1); }
void LevelEngine::ntasktickfun1() { rowScript1(2); }
void LevelEngine::ntasktickfun2() { rowScript2(2); }
void LevelEngine::otasktickfun1() { rowScript1(3); }
void LevelEngine::otasktickfun2() { rowScript2(3); }
void LevelEngine::Atasktickfun1() { tickScript1(1); }
void LevelEngine::Atasktickfun2() { tickScript2(1); }
void LevelEngine::Btasktickfun1() { tickScript1(2); }
void LevelEngine::Btasktickfun2() { tickScript2(2); }
void LevelEngine::Ctasktickfun1() { tickScript1(3); }
void LevelEngine::Ctasktickfun2() { tickScript2(3); }

}  // namespace vortalis
