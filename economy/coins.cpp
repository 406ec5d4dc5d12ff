// The coin balance and its displays, the earn-coins panel, the resume step
// that finishes a waiting help request, and the payout of a rewarded video.
#include <cmath>
#include <string>

#include "economy/economy_util.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

// ---- helpers ---------------------------------------------------------------------------

namespace economy {

void setText(platform::DisplayObject* obj, const std::string& text) {
  if (auto* field = dynamic_cast<platform::TextField*>(obj)) field->text = text;
}

void setText(platform::DisplayObject* obj, double number) { setText(obj, platform::numberToText(number)); }

Clip* earnPanel(const GameShell& shell) { return childClip(shell.mcEarnCoins.get(), "mcEarnCoins"); }

// Climbs from the target through its parents, so a press deep inside a button's artwork still
// gives the name of the button, the direct child of the panel that the handlers compare against.
std::string pressedChild(const Event& e, const Clip& panel) {
  for (platform::DisplayObject* o = e.target; o; o = o->parent())
    if (o->parent() == &panel) return o->name;
  return {};
}

void showLanguageOf(const Clip* parent, std::string_view name) {
  if (Clip* text = childClip(parent, name)) showLanguage(*text);
}

}  // namespace economy

using platform::childClip;
using economy::earnPanel;
using economy::setText;

namespace {

// Any label outside these four counts as play, so a new idle label has to be added here. "cong" is
// left out because updateCoins treats the completion screen separately.
bool runningLabel(const std::string& label) {
  return label != "add" && label != "start" && label != "cong" && label != "empty";
}

}  // namespace

// ---- defaults and fields by name ---------------------------------------------------------

void GameShell::economyDefaults() {
  selectedState = JUST_EARN_COINS;
  LevelID = 0;
  videoB = false;
  UrlSGet1 = "";
  // Index = level number; entry 0 is never read.
  SkipArray = Value::array({""});
  VideoArray = Value::array({""});
  for (int n = 1; n <= 50; ++n) {
    int skip = 5, video = 2;
    // The order of the tests matters: level 14 must be caught here, or the n <= 16 branch would
    // give it a skip entry of 4. Traced: levels 1 to 4 and 14 get 0 and 0, level 6 gets 2 and 1,
    // level 10 gets 3 and 2, level 15 gets 4 and 2, level 20 gets 5 and 2.
    if (n <= 4 || n == 14) {
      skip = 0;
      video = 0;
    } else if (n <= 8) {
      skip = 2;
      video = 1;
    } else if (n <= 13) {
      skip = 3;
    } else if (n <= 16) {
      skip = 4;
    }
    // One push per level on top of the placeholder at index 0 keeps the index equal to the level
    // number.
    SkipArray.push(skip);
    VideoArray.push(video);
  }
  // In seconds, one more than a day: GstimerT takes one off before it shows the time, so a new
  // countdown starts at 86400, shown as 24 hours.
  GtotalReduce = 86401;
  GTotalWaitingT = 86401;
  Addon_ADS = false;
  GiftInterval = false;
}

// ---- the balance and its displays ----------------------------------------------------------

void GameShell::updateCoins() {
  // The level selection's count.
  updateCoins1();
  // The earn-coins panel's, once the start-up has built it (frame 9).
  Clip* panel = earnPanel(*this);
  if (currentFrame() >= 9 && panel) setText(panel->getChildByName("TtxtCoins1"), TotalHintCount);
  // The level's: its HUD while it is played, its completion screen's counts once it is won.
  if (LevelBase* l = level()) {
    std::string label = l->playLabel();
    if (runningLabel(label)) {
      l->SupFun();
      l->updateCoins();
    } else if (label == "cong") {
      // The HUD below the completion screen shows the balance after a reward.
      l->updateCoins();
      if (l->mcGameCong) setText(l->mcGameCong->getChildByName("starText"), TotalHintCount);
      Clip* pan = childClip(childClip(this, "rewardpan"), "pan");
      if (pan) setText(pan->getChildByName("Tcointxt"), TotalHintCount);
    }
  }
  // The title's.
  if (currentLabel() == "Title") {
    if (Clip* coins = childClip(this, "coins_mc")) setText(coins->getChildByName("txtCoins"), TotalHintCount);
  }
  // Callers change TotalHintCount first. Both keys are put before MainStorage, so nothing is
  // stored from a half-finished update.
  putKey("tcoin");
  putKey("TotalHintCount");
  MainStorage();
}

void GameShell::updateCoins1() {
  if (currentLabel() == "selectionLevel") setText(getChildByName("TtxtCoins1"), TotalHintCount);
}

// Adds to the spending entry of level ssst. It only puts the key; the callers run MainStorage
// afterwards, together with the reduced balance.
void GameShell::CalculateCoinsSpent(int coins) {
  if (!SpentCount.isArray() || ssst < 0) return;
  auto n = static_cast<std::size_t>(ssst);
  SpentCount.setAt(n, SpentCount.at(n).toNumber() + coins);
  putKey("SpentCount");
}

// ---- the earn-coins panel --------------------------------------------------------------------

void GameShell::calEarnPage() {
  // Holder and panel carry the same name on purpose: mcEarnCoins keeps the holder, and earnPanel
  // looks up a child of that name inside it. Both start hidden, and showCoinsPanel has to switch
  // both.
  auto holder = std::make_shared<Clip>();
  holder->name = "mcEarnCoins";
  auto panel = getClassAs<Clip>("earncoin_mc");
  panel->name = "mcEarnCoins";
  holder->addChild(panel);
  mc("Emc1").addChild(holder);
  holder->visible = false;
  panel->visible = false;
  mcEarnCoins = holder;
}

void GameShell::claimPanel() { ExtraGet = false; }

void GameShell::claimPanel1() {}

void GameShell::earnCoins(int state) {
  Clip* panel = earnPanel(*this);
  if (!panel) return;
  // Comes before selectedState is chosen below; otherwise a LevelID left by a level that has gone
  // would be taken as the help to resume.
  endRequestsOfLeftLevel();
  panel->gotoAndStop(1);
  if (Clip* spinner = childClip(panel, "pros1")) {
    spinner->visible = false;
    spinner->gotoAndStop(1);
  }
  // The request to resume when the panel closes: the help that sent the player here (LevelID),
  // or else state.
  selectedState = LevelID != 0 ? LevelID : state;
  showCoinsPanel(true);
  panel->addEventListener(ev::mouseDown, this, &GameShell::mcEarnCoinsAction);
  panel->addEventListener(ev::mouseUp, this, &GameShell::mcEarnCoinsUp);
  updateCoins();
  LanSet();
}

// Opens the panel with no help to resume. LevelID must be cleared first, because earnCoins prefers
// a non-zero LevelID to the state it is given.
void GameShell::EarnPanelFun() {
  LevelID = 0;
  earnCoins(JUST_EARN_COINS);
}

void GameShell::onclcikmcearn(Event&) {
  btnSoundFun();
  LevelID = 0;
  earnCoins(JUST_EARN_COINS);
}

void GameShell::onclcikmcearn1(Event&) {
  btnSoundFun();
  LevelID = 0;
  earnCoins(JUST_EARN_COINS);
}

void GameShell::onEarnFun2(Event&) {
  btnSoundFun();
  LevelID = 0;
  earnCoins(JUST_EARN_COINS);
}

void GameShell::showCoinsPanel(bool show) {
  Clip* panel = earnPanel(*this);
  if (!panel) return;
  // Visibility is set before the gift check, since showGiftTimers and GstimerT touch this panel's
  // timer only while the panel is visible. If a gift is already waiting, the check opens the gift
  // box at once.
  mcEarnCoins->visible = show;
  panel->visible = show;
  if (show)
    CheckGiftAvailability();
  else
    panel->removeEventListener(ev::mouseDown, this, &GameShell::mcEarnCoinsAction);
  if (Clip* bonus = childClip(panel, "bonus")) bonus->addEventListener(ev::mouseDown, this, &GameShell::DailyGift);
}

void GameShell::mcEarnCoinsAction(Event& e) {
  LanSet();
  if (clickFinG) return;
  // Taken by any press on the panel, even one that hits no button, and released by mcEarnCoinsUp,
  // so one press cannot act twice.
  clickFinG = true;
  Clip* panel = earnPanel(*this);
  std::string pressed = panel ? economy::pressedChild(e, *panel) : std::string();
  if (pressed == "btnClose") {
    btnSoundFun();
    // The panel goes first, because the resume step may put a help panel in its place or let the
    // level run on.
    showCoinsPanel(false);
    checkYouHaveEnoughCoins();
  } else if (pressed == "mcWatchVideo") {
    btnSoundFun();
    displayIncentivizedAd();
  }
}

void GameShell::mcEarnCoinsUp(Event&) { clickFinG = false; }

// ---- the resume step --------------------------------------------------------------------------

void GameShell::endRequestsOfLeftLevel() {
  LevelBase* now = level();
  struct Kind {
    HelpRequest& request;
    std::shared_ptr<Clip>& container;
    int state;
  };
  // The entries hold references, so clearing a request or hiding a container below acts on the
  // shell's own members.
  Kind kinds[] = {{HintfunSuccess, mcHintPuzzleContainer, HINT_PUZZLE_EARN_COINS},
                  {funSuccess, mcSkipPuzzleContainer, SKIP_PUZZLE_EARN_COINS},
                  {funSuccess1, mcVideoPuzzleContainer, VIDEO_PUZZLE_EARN_COINS},
                  {funSuccesslevel, mcSkiplevelContainer, SKIP_LEVEL_EARN_COINS}};
  for (Kind& k : kinds) {
    // A kind with no request is not stale, so its container and marks stay as they are. A request
    // whose callback has been released counts as stale.
    if (!k.request.stale(now)) continue;
    // The level that asked has gone: its request ends with it.
    k.request.clear();
    economy::hide(k.container);
    if (LevelID == k.state) LevelID = 0;
    // A hint has two marks: 99 while its panel waits, and HINT_PUZZLE_EARN_COINS once the player
    // has gone on to the earn-coins panel. Both must go, or the resume step would act on a hint
    // nobody waits for.
    if (selectedState == k.state || (k.state == HINT_PUZZLE_EARN_COINS && selectedState == 99))
      selectedState = JUST_EARN_COINS;
  }
}

void GameShell::checkYouHaveEnoughCoins() {
  endRequestsOfLeftLevel();
  // The help that sent the player here is the one to resume...
  if (LevelID != 0) selectedState = LevelID;
  updateCoins();
  // ...but a hint panel still open wins over it...
  if (economy::isShown(mcHintPuzzleContainer)) selectedState = 99;
  // ...and a level skip is not resumed: the player asks for it again.
  if (selectedState == SKIP_LEVEL_EARN_COINS) selectedState = JUST_EARN_COINS;
  // A waiting hint that the balance now covers is bought at once.
  if (selectedState == 99 && TotalHintCount >= REQUIRED_HINT_PUZZLE_COINS) {
    // Reset before the purchase, so a later pass does not buy on the old mark. If HintdeductCoins
    // finds the balance short, hintRequest sets 99 again.
    selectedState = JUST_EARN_COINS;
    economy::hide(mcSkiplevelContainer);
    economy::hide(mcHintPuzzleContainer);
    economy::hide(mcSkipPuzzleContainer);
    MainStorage();
    HintdeductCoins();
    return;
  }
  // Nothing waiting: the level's clock runs again. A hint or puzzle skip that waits for coins
  // comes back in place of this panel once the balance covers it.
  switch (selectedState) {
    case JUST_EARN_COINS:
      updateCoins();
      if (LevelBase* l = level()) {
        l->pausevar = false;
        l->SupFun();
      }
      // LevelID can still be set here when it names the level skip that was turned into
      // JUST_EARN_COINS above; selectedState then takes that value again.
      if (LevelID != 0) selectedState = LevelID;
      break;
    case HINT_PUZZLE_EARN_COINS:
      // HintupdatePanel leads to hintRequest, which buys the hint at once when the balance covers
      // it. Below the price LevelID stays set, so the next pass tries again.
      if (TotalHintCount >= REQUIRED_HINT_PUZZLE_COINS) {
        HintupdatePanel();
        showCoinsPanel(false);
        LevelID = 0;
      }
      break;
    case SKIP_PUZZLE_EARN_COINS:
      REQUIRED_SKIP_PUZZLE_COINS = SkipArray.at(static_cast<std::size_t>(std::max(ssst, 0))).toInt();
      if (TotalHintCount >= REQUIRED_SKIP_PUZZLE_COINS) {
        updatePanel();
        showCoinsPanel(false);
        LevelID = 0;
      }
      break;
    // A waiting solution video lands here, as does a hint marked 99 that the balance does not
    // cover: both wait without any change.
    default:
      break;
  }
  MainStorage();
}

// ---- the payout of a rewarded video -------------------------------------------------------------

void GameShell::doWatchVideoAction() {
  // Must run before the containers are tested, so that a panel left open by a level that has gone
  // does not decide where the payout leads.
  endRequestsOfLeftLevel();
  // Stores the new balance before updateCoins redraws the displays.
  auto pay = [this](double coins) {
    TotalHintCount += coins;
    putKey("TotalHintCount");
    MainStorage();
    updateCoins();
  };
  auto price = [this](const Value& table) { return table.at(static_cast<std::size_t>(std::max(ssst, 0))).toNumber(); };
  Clip& box = mc("BonusBox");
  // The first visible container decides which help is taken up again; the gift box and the plain
  // payout come last. Example: on level 6 with no coins, 5 are paid, the price in VideoArray is 1,
  // and updatePanel1 leads on to the link confirmation.
  if (economy::isShown(mcVideoPuzzleContainer)) {
    pay(5);
    checkYouHaveEnoughCoins();
    REQUIRED_VIDEO_PUZZLE_COINS = static_cast<int32_t>(price(VideoArray));
    if (TotalHintCount >= REQUIRED_VIDEO_PUZZLE_COINS) {
      updatePanel1();
      showCoinsPanel(false);
      LevelID = 0;
    }
  } else if (economy::isShown(mcHintPuzzleContainer)) {
    pay(5);
    checkYouHaveEnoughCoins();
    // checkYouHaveEnoughCoins buys the waiting hint itself when the balance covers it. If enough
    // is left to ask again here, the same level and hint are found in the bought list and cost
    // nothing.
    if (TotalHintCount >= REQUIRED_HINT_PUZZLE_COINS) {
      HintupdatePanel();
      showCoinsPanel(false);
      LevelID = 0;
    }
  } else if (economy::isShown(mcSkipPuzzleContainer)) {
    pay(5);
    checkYouHaveEnoughCoins();
    if (TotalHintCount >= price(SkipArray)) {
      updatePanel();
      showCoinsPanel(false);
      LevelID = 0;
    }
  } else if (economy::isShown(mcSkiplevelContainer)) {
    pay(5);
    checkYouHaveEnoughCoins();
    if (TotalHintCount >= REQUIRED_SKIP_LEVEL_COINS) {
      // Takes no coins: the panel returns to its question, and the price is deducted once the
      // player confirms.
      updatelevelPanel();
      showCoinsPanel(false);
      LevelID = 0;
    }
  } else if (box.visible && Addon_ADS) {
    // Cleared here so that the next video is not paid as a doubled gift.
    Addon_ADS = false;
    // Added before AddBonusCoins_ADS, which moves the cycle on and overwrites RandomBonus with the
    // next reward.
    TotalHintCount += RandomBonus + VIDEO_ADDON_COINS;
    box.visible = false;
    AddBonusCoins_ADS();
  } else {
    WatchVideoSuccess();
  }
}

// The payout when no help panel or doubled gift claims the video. Hint, video and level-skip
// panels are hidden on the way to the earn-coins panel, so a video watched there ends here, and
// LevelID tells the resume step what was waiting.
void GameShell::WatchVideoSuccess() {
  TotalHintCount += 5;
  putKey("TotalHintCount");
  MainStorage();
  updateCoins();
  checkYouHaveEnoughCoins();
  CheckNetBeforeSave();
}

// ---- the floating coin text in the level ------------------------------------------------------------

void GameShell::floatCoins(int coins, bool forVideo) {
  LevelBase* l = level();
  if (!l) return;
  economy::hide(mcSkiplevelContainer);
  economy::hide(mcHintPuzzleContainer);
  economy::hide(mcSkipPuzzleContainer);
  Clip* blocker = childClip(l->playClip(), "HideMc");
  Clip* text = childClip(l->mcGamePlayUI.get(), "num_text");
  // The tween may end after the shell or the clips have gone, so the callback holds handles and
  // tests each one before use.
  platform::Handle<GameShell> self(this);
  platform::Handle<Clip> blockerH(blocker), textH(text);
  auto done = [self, blockerH, textH, forVideo] {
    GameShell* s = self.get();
    if (!s) return;
    if (Clip* t = textH.get()) {
      t->visible = false;
      t->y = 400;
    }
    if (Clip* b = blockerH.get()) b->visible = false;
    economy::hide(s->mcSkiplevelContainer);
    economy::hide(s->mcHintPuzzleContainer);
    economy::hide(s->mcSkipPuzzleContainer);
    // A paid solution video is answered only now, when the text has gone; the other purchases are
    // answered by their own deduct methods.
    if (forVideo) s->funSuccess1.answer(true, s->level());
  };
  if (blocker) blocker->visible = true;
  // Without the text clip the ending runs at once, so the blocker is lifted and a video request
  // still gets its answer.
  if (!text) {
    done();
    return;
  }
  // Position and alpha are set afresh on each run, because the tween leaves alpha at 0.5. The text
  // rises from 400 to 260 while it fades.
  text->y = 400;
  text->visible = true;
  text->alpha = 1;
  setText(text->getChildByName("txt"), coins);
  platform::TweenTo to;
  to.y = 260;
  to.alpha = 0.5;
  platform::tween(*text, 1000, to, platform::Ease::QuadOut, done);
}

void GameShell::TweencoinDecrese(int coins) { floatCoins(coins, false); }

void GameShell::TweencoinDecreseV(int coins) { floatCoins(coins, true); }

}  // namespace vortalis
