// The coin-priced help that levels ask for: hints, puzzle skips, solution
// videos with their link confirmation, and the level skip.
#include <string>

#include "economy/economy_util.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;
using platform::childClip;
using economy::showLanguageOf;

// ---- the answer a request owes ----------------------------------------------------------------

void HelpRequest::set(HelpAnswer answer, LevelBase* asker) {
  fn_ = std::make_shared<HelpAnswer>(std::move(answer));
  asker_ = asker;
  fromLevel_ = asker != nullptr;
  // The callback's code belongs to the package that made it: let go of it
  // when that package ends.
  platform::Runtime& rt = platform::rt();
  std::weak_ptr<HelpAnswer> weak = fn_;
  auto release = [weak] {
    if (auto fn = weak.lock()) *fn = nullptr;
  };
  int current = rt.currentContext();
  if (current != 0) rt.onContextEnd(current, release);
  if (asker && asker->contextId() != 0 && asker->contextId() != current) rt.onContextEnd(asker->contextId(), release);
}

bool HelpRequest::stale(const LevelBase* loadedNow) const {
  if (!fn_) return false;
  if (!*fn_) return true;
  return fromLevel_ ? !asker_.refersTo(loadedNow) : loadedNow != nullptr;
}

void HelpRequest::answer(bool granted, const LevelBase* loadedNow) {
  if (!pending()) return;
  if (stale(loadedNow)) {
    clear();
    return;
  }
  HelpAnswer fn = *fn_;  // the call may replace the request
  fn(granted);
}

void HelpRequest::clear() {
  fn_.reset();
  asker_ = nullptr;
  fromLevel_ = false;
}

// ---- hints -----------------------------------------------------------------------------------

namespace {

std::string helpKey(int level, int id) { return std::to_string(level) + std::to_string(id); }

bool owns(const Value& list, const std::string& key) { return list.isArray() && list.indexOf(Value(key)) >= 0; }

void addKey(GameShell& s, Value& list, const char* storeKey, const std::string& key) {
  if (!list.isArray()) list = Value::array();
  list.push(key);
  s.putKey(storeKey);
}

}  // namespace

void GameShell::deductHintPuzzleCoins(HelpAnswer answer, int, int helpId, int list) {
  HintfunSuccess.set(std::move(answer), level());
  HpuzzNo = helpId;
  BZoomID = list;
  hintRequest();
}

void GameShell::hintRequest() {
  if (!mcHintPuzzleContainer) return;
  mcHintPuzzleContainer->gotoAndStop(2);
  mcHintPuzzleContainer->visible = true;
  mcHintPuzzle = childClip(mcHintPuzzleContainer.get(), "mcHintPuzzle");
  // 99 marks a waiting hint: once the player has earned enough coins, the hint is bought.
  selectedState = 99;
  Clip* panel = mcHintPuzzle.get();
  if (TotalHintCount >= REQUIRED_HINT_PUZZLE_COINS) {
    // Enough coins: no question, the hint is paid for (or shown again for nothing) at once.
    isHintEnoughCoinAvaiable = true;
    HintdeductCoins();
  } else if (panel) {
    // Too few coins: frame 2, the not-enough view, offers the earn-coins panel and a rewarded video.
    panel->gotoAndStop(2);
    if (Clip* spinner = childClip(panel, "pros1")) {
      spinner->visible = false;
      spinner->gotoAndStop(1);
    }
    for (const char* t : {"txt1", "txt2", "txt3", "txt4"}) showLanguageOf(panel, t);
    isHintEnoughCoinAvaiable = false;
  }
  // A listener already there is not added twice, so the panel may be asked for again and again.
  if (panel) panel->addEventListener(ev::mouseDown, this, &GameShell::mcHintPuzzleAction);
}

void GameShell::HintdeductCoins() {
  // A hint is bought once per level and hint; the scene's hints and the close-ups' are kept apart.
  std::string key = helpKey(ssst, HpuzzNo);
  bool scene = BZoomID == 0;
  Value& list = scene ? SarrShownHint : ZSarrShownHint;
  if (owns(list, key)) {
    // Bought before: shown again for nothing.
    economy::hide(mcHintPuzzleContainer);
    HintfunSuccess.answer(true, level());
  } else if (TotalHintCount < REQUIRED_HINT_PUZZLE_COINS) {
    // The balance no longer covers the price: the not-enough view instead.
    hintRequest();
    return;
  } else {
    // Paid for: the key and the balance are saved before the level hears the answer; only a scene
    // hint counts in the level's spending.
    addKey(*this, list, scene ? "SarrShownHint" : "ZSarrShownHint", key);
    TweencoinDecrese(REQUIRED_HINT_PUZZLE_COINS);
    TotalHintCount -= REQUIRED_HINT_PUZZLE_COINS;
    if (scene) CalculateCoinsSpent(REQUIRED_HINT_PUZZLE_COINS);
    putKey("TotalHintCount");
    MainStorage();
    economy::hide(mcHintPuzzleContainer);
    if (LevelBase* l = level()) l->SupFun();
    HintfunSuccess.answer(true, level());
  }
  // No help panel stays over the hint.
  economy::hide(mcSkiplevelContainer);
  economy::hide(mcHintPuzzleContainer);
  economy::hide(mcSkipPuzzleContainer);
}

void GameShell::HintupdatePanel() {
  if (HintfunSuccess.stale(level())) return;
  hintRequest();
}

void GameShell::mcHintPuzzleAction(Event& e) {
  Clip* panel = mcHintPuzzle.get();
  std::string pressed = panel ? economy::pressedChild(e, *panel) : std::string();
  if (pressed == "btnConfirm") {
    btnSoundFun();
    if (isHintEnoughCoinAvaiable) {
      HintdeductCoins();
    } else {
      economy::hide(mcHintPuzzleContainer);
      LevelID = HINT_PUZZLE_EARN_COINS;
      earnCoins(HINT_PUZZLE_EARN_COINS);
    }
  } else if (pressed == "btnConfirm1" || pressed == "btnConfirm2" || pressed == "btnConfirm3" ||
             pressed == "btnConfirm4") {
    btnSoundFun();
    displayIncentivizedAd();
  } else if (pressed == "btnClose") {
    btnSoundFun();
    economy::hide(mcHintPuzzleContainer);
    HintfunSuccess.answer(false, level());
  }
}

// ---- puzzle skips --------------------------------------------------------------------------------

void GameShell::deductSkipPuzzleCoins(HelpAnswer answer, int, int helpId) {
  funSuccess.set(std::move(answer), level());
  SpuzzNo = helpId;
  skipRequest();
}

void GameShell::skipRequest() {
  if (!mcSkipPuzzleContainer) return;
  mcSkipPuzzleContainer->gotoAndStop(2);
  mcSkipPuzzleContainer->visible = true;
  mcSkipPuzzle = childClip(mcSkipPuzzleContainer.get(), "mcSkipPuzzle");
  REQUIRED_SKIP_PUZZLE_COINS = 5;
  Clip* panel = mcSkipPuzzle.get();
  if (TotalHintCount >= REQUIRED_SKIP_PUZZLE_COINS && !dontshow_skipvar) {
    // Enough coins: the panel asks first, unless the player has ticked its box that stops the question.
    if (panel) {
      panel->gotoAndStop(1);
      showLanguageOf(panel, "txt1");
    }
    isEnoughCoinAvaiable = true;
  } else if (TotalHintCount >= REQUIRED_SKIP_PUZZLE_COINS) {
    // Enough coins and the question turned off: the skip is paid for at once.
    isEnoughCoinAvaiable = true;
    deductCoins();
  } else {
    // Too few coins: frame 2, the not-enough view.
    btnSoundFun();
    if (panel) {
      panel->gotoAndStop(2);
      if (Clip* spinner = childClip(panel, "pros1")) {
        spinner->visible = false;
        spinner->gotoAndStop(1);
      }
      for (const char* t : {"stxt1", "txt1", "txt2", "txt3", "txt4"}) showLanguageOf(panel, t);
    }
    isEnoughCoinAvaiable = false;
  }
  if (panel) panel->addEventListener(ev::mouseDown, this, &GameShell::mcSkipPuzzleAction);
}

void GameShell::reduceSkip(HelpAnswer answer, int, int) {
  if (LevelBase* l = level()) l->pausevar = false;
  MainStorage();
  if (answer) answer(true);
}

void GameShell::deductCoins() {
  // The level's clock runs again, whatever the outcome.
  if (LevelBase* l = level()) l->pausevar = false;
  std::string key = helpKey(ssst, SpuzzNo);
  if (owns(SSKarrShownHint, key)) {
    // Skipped before: skipped again for nothing.
    economy::hide(mcSkipPuzzleContainer);
    funSuccess.answer(true, level());
    return;
  }
  if (TotalHintCount < 5) {
    // The balance no longer covers the price: the not-enough view instead.
    skipRequest();
    return;
  }
  // Paid for: the key and the balance are saved before the level hears the answer.
  addKey(*this, SSKarrShownHint, "SSKarrShownHint", key);
  REQUIRED_SKIP_PUZZLE_COINS = 5;
  TotalHintCount -= 5;
  CalculateCoinsSpent(5);
  putKey("TotalHintCount");
  MainStorage();
  economy::hide(mcSkipPuzzleContainer);
  if (LevelBase* l = level()) l->SupFun();
  funSuccess.answer(true, level());
}

void GameShell::updatePanel() {
  if (funSuccess.stale(level())) return;
  skipRequest();
}

void GameShell::mcSkipPuzzleAction(Event& e) {
  Clip* panel = mcSkipPuzzle.get();
  std::string pressed = panel ? economy::pressedChild(e, *panel) : std::string();
  if (pressed == "btnConfirm") {
    btnSoundFun();
    if (isEnoughCoinAvaiable) {
      deductCoins();
    } else {
      LevelID = SKIP_PUZZLE_EARN_COINS;
      earnCoins(SKIP_PUZZLE_EARN_COINS);
    }
  } else if (pressed == "btnConfirm1") {
    btnSoundFun();
    displayIncentivizedAd();
  } else if (pressed == "btnClose") {
    btnSoundFun();
    economy::hide(mcSkipPuzzleContainer);
    if (LevelBase* l = level()) {
      l->pausevar = false;
      l->SupFun();
    }
    funSuccess.answer(false, level());
  } else if (pressed == "chk_box") {
    btnSoundFun();
    Clip& box = panel->mc("chk_box");
    bool tick = box.currentFrame() == 1;
    box.gotoAndStop(tick ? 2 : 1);
    dontshow_skipvar = tick;
    putKey("dontshow_skipvar");
    MainStorage();
  }
}

// ---- solution videos ------------------------------------------------------------------------------

void GameShell::deductvideoPuzzleCoins(HelpAnswer answer, int, int helpId) {
  funSuccess1.set(std::move(answer), level());
  puzzNo = helpId;
  videoRequest();
}

void GameShell::videoRequest() {
  if (!mcVideoPuzzleContainer) return;
  mcVideoPuzzleContainer->gotoAndStop(2);
  mcVideoPuzzleContainer->visible = true;
  mcVideoPuzzle = childClip(mcVideoPuzzleContainer.get(), "mcVideoPuzzle");
  // The price is the level's entry in VideoArray.
  REQUIRED_VIDEO_PUZZLE_COINS = VideoArray.at(static_cast<std::size_t>(std::max(ssst, 0))).toInt();
  Clip* panel = mcVideoPuzzle.get();
  if (TotalHintCount >= REQUIRED_VIDEO_PUZZLE_COINS) {
    // Enough coins: straight on to the confirmation before the video's link opens.
    isEnoughCoinAvaiable1 = true;
    deductCoins1();
  } else {
    // Too few coins: frame 2, the not-enough view.
    btnSoundFun();
    if (panel) {
      panel->gotoAndStop(2);
      for (const char* t : {"txt1", "txt2", "txt3", "txt4"}) showLanguageOf(panel, t);
    }
    isEnoughCoinAvaiable1 = false;
  }
  if (panel) panel->addEventListener(ev::mouseDown, this, &GameShell::mcVideoPuzzleAction);
}

void GameShell::reduceWalk(HelpAnswer answer, int, int) {
  if (answer) answer(true);
}

void GameShell::deductCoins1() {
  economy::hide(mcVideoPuzzleContainer);
  videoB = true;
  mc("askpanel").mc("txt1").gotoAndStop(2);
  askFun2();
}

void GameShell::askFun2() { showAsk(AskAction::Video); }

void GameShell::Ponclickyes1(Event&) {
  mc("askpanel").visible = false;
  if (videoB) {
    videoB = false;
    UrlSGet1.clear();
    puzzleVideSeeFun();
    return;
  }
  if (!UrlSGet1.empty()) openLink(UrlSGet1);
  UrlSGet1.clear();
}

void GameShell::puzzleVideSeeFun() {
  std::string key = helpKey(ssst, puzzNo);
  if (owns(SPVarrShownHint, key)) {
    // Bought before: shown again for nothing.
    economy::hide(mcVideoPuzzleContainer);
    funSuccess1.answer(true, level());
    return;
  }
  // Not bought before: paid for now. The level hears the answer once the floating coin text has
  // gone (TweencoinDecreseV).
  REQUIRED_VIDEO_PUZZLE_COINS = VideoArray.at(static_cast<std::size_t>(std::max(ssst, 0))).toInt();
  if (TotalHintCount < REQUIRED_VIDEO_PUZZLE_COINS) {
    // The balance no longer covers the price: the not-enough view instead.
    videoRequest();
    return;
  }
  addKey(*this, SPVarrShownHint, "SPVarrShownHint", key);
  TotalHintCount -= REQUIRED_VIDEO_PUZZLE_COINS;
  putKey("TotalHintCount");
  economy::hide(mcVideoPuzzleContainer);
  if (LevelBase* l = level()) l->SupFun();
  MainStorage();
  TweencoinDecreseV(REQUIRED_VIDEO_PUZZLE_COINS);
}

void GameShell::updatePanel1() {
  if (funSuccess1.stale(level())) return;
  videoRequest();
}

void GameShell::NativerUrl(const std::string& address) {
  if (!videoB) {
    openLink(address);
    return;
  }
  // A video's confirmation was left open or declined: ask once more, for this page.
  UrlSGet1 = address;
  videoB = false;
  askFun2();
}

void GameShell::mcVideoPuzzleAction(Event& e) {
  Clip* panel = mcVideoPuzzle.get();
  std::string pressed = panel ? economy::pressedChild(e, *panel) : std::string();
  if (pressed == "btnConfirm") {
    btnSoundFun();
    if (isEnoughCoinAvaiable1) {
      deductCoins1();
    } else {
      economy::hide(mcVideoPuzzleContainer);
      LevelID = VIDEO_PUZZLE_EARN_COINS;
      earnCoins(VIDEO_PUZZLE_EARN_COINS);
    }
  } else if (pressed == "btnConfirm1") {
    btnSoundFun();
    displayIncentivizedAd();
  } else if (pressed == "btnClose") {
    btnSoundFun();
    economy::hide(mcVideoPuzzleContainer);
    funSuccess1.answer(false, level());
  }
}

// ---- the level skip ---------------------------------------------------------------------------------

void GameShell::deductSkiplevelkeys(int, HelpAnswer answer) {
  funSuccesslevel.set(std::move(answer), level());
  levelSkipRequest();
}

void GameShell::levelSkipRequest() {
  if (!mcSkiplevelContainer) return;
  // The container's frame 2 sends it straight back to its frame 1.
  mcSkiplevelContainer->gotoAndStop(2);
  mcSkiplevel = childClip(mcSkiplevelContainer.get(), "mcSkiplevel");
  mcSkiplevelContainer->visible = true;
  Clip* panel = mcSkiplevel.get();
  if (TotalHintCount >= REQUIRED_SKIP_LEVEL_COINS) {
    // Enough coins: the panel asks for the player's yes.
    if (panel) {
      panel->gotoAndStop(1);
      showLanguageOf(panel, "txt1");
    }
    isLevelEnoughCoinAvaiable = true;
  } else {
    // Too few coins: frame 2, the not-enough view.
    if (panel) {
      panel->gotoAndStop(2);
      for (const char* t : {"txt1", "txt2", "txt3"}) showLanguageOf(panel, t);
    }
    isLevelEnoughCoinAvaiable = false;
  }
  if (panel) panel->addEventListener(ev::mouseDown, this, &GameShell::mcSkiplevelAction);
}

void GameShell::updatelevelPanel() {
  if (funSuccesslevel.stale(level())) return;
  levelSkipRequest();
}

void GameShell::mcSkiplevelAction(Event& e) {
  Clip* panel = mcSkiplevel.get();
  std::string pressed = panel ? economy::pressedChild(e, *panel) : std::string();
  if (pressed == "btnConfirm") {
    btnSoundFun();
    if (isLevelEnoughCoinAvaiable && TotalHintCount >= REQUIRED_SKIP_LEVEL_COINS) {
      levelComplete = true;
      ++levelSkipCount;
      putKey("levelComplete");
      putKey("levelSkipCount");
      MainStorage();
      LeveldeductCoins();
    } else if (isLevelEnoughCoinAvaiable) {
      // The balance no longer covers the price: the not-enough view instead.
      levelSkipRequest();
    } else {
      LevelID = SKIP_LEVEL_EARN_COINS;
      economy::hide(mcSkiplevelContainer);
      earnCoins(SKIP_LEVEL_EARN_COINS);
    }
  } else if (pressed == "btnClose") {
    btnSoundFun();
    economy::hide(mcSkiplevelContainer);
    funSuccesslevel.answer(false, level());
  }
}

void GameShell::LeveldeductCoins() {
  TotalHintCount -= REQUIRED_SKIP_LEVEL_COINS;
  CalculateCoinsSpent(REQUIRED_SKIP_LEVEL_COINS);
  putKey("TotalHintCount");
  MainStorage();
  economy::hide(mcSkiplevelContainer);
  funSuccesslevel.answer(true, level());
}

}  // namespace vortalis
