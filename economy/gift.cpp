// The daily gift box: its countdown, its opening, the claim with the reward
// cycle and the double-up through a rewarded video.
#include <cmath>
#include <string>

#include "economy/economy_util.hpp"
#include "economy/gift_box.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;
using platform::childClip;
using economy::earnPanel;
using economy::setText;

namespace {

// Hours or minutes: "00" for none, else two digits and a blank.
std::string timerPart(long v, bool blank) {
  if (v == 0) return "00";
  // 7 gives "07" and 12 gives "12", with the blank added where asked for; zero has already
  // returned without one.
  std::string digits = (v < 10 ? "0" : "") + std::to_string(v);
  return blank ? digits + " " : digits;
}

void showTimer(Clip* timer, long v) {
  if (!timer) return;
  timer->visible = true;
  // 3725 seconds split into 1, 2 and 5, shown as "01 ", "02 " and "05".
  long h = v / 3600, m = (v % 3600) / 60, s = v % 60;
  setText(timer->getChildByName("Ttxt1"), timerPart(h, true));
  setText(timer->getChildByName("Ttxt2"), timerPart(m, true));
  setText(timer->getChildByName("Ttxt3"), timerPart(s, false));
}

// Accepts nullptr, so the lookups below can be passed straight in on screens that lack the
// element.
void setVisible(platform::DisplayObject* obj, bool on) {
  if (obj) obj->visible = on;
}

}  // namespace

// The gift elements of the screen on show, or nullptr elsewhere.
Clip* GameShell::titleGift(const char* name) const {
  return currentLabel() == "Title" ? childClip(this, name) : nullptr;
}

Clip* GameShell::levelPanelGift(const char* name) const {
  return currentLabel() == "selectionLevel" && levePanel ? childClip(levePanel.get(), name) : nullptr;
}

void GameShell::showNextReward() {
  if (Clip* box = titleGift("mcGiftBox")) setText(box->getChildByName("Nxt_Reward_txt"), RandomBonus);
  if (levePanel && currentLabel() == "selectionLevel") setText(levePanel->getChildByName("Nxt_Reward_txt"), RandomBonus);
  if (Clip* panel = earnPanel(*this)) setText(panel->getChildByName("Nxt_Reward_txt"), RandomBonus);
}

void GameShell::showGiftTimers(bool on, bool earnPanelAlways) {
  setVisible(titleGift("GiftTimer"), on);
  setVisible(levelPanelGift("GiftTimer"), on);
  Clip* panel = earnPanel(*this);
  // With earnPanelAlways the timer is switched even while the panel is hidden, so it is already
  // right when the panel next opens.
  if (panel && (earnPanelAlways || panel->visible)) setVisible(panel->getChildByName("GiftTimer"), on);
}

// ---- the countdown --------------------------------------------------------------------------

void GameShell::InitDailyBonus() {
  // RandomBonus follows from RewardStance, the position in the cycle, and is worked out again from
  // it rather than kept on its own.
  RandomBonus = BonusRewards.at(static_cast<std::size_t>(RewardStance)).toNumber();
  showNextReward();
  CheckGiftAvailability();
}

void GameShell::CheckGiftAvailability() {
  // All timers go dark first. If a countdown is already ticking, Gifttimer returns at once and the
  // next GstimerT brings back those on the level selection and the open earn-coins panel.
  showGiftTimers(false, false);
  if (!isGiftBoxAvaiable) {
    setVisible(titleGift("GiftTimer"), true);
    setVisible(titleGift("bonus"), true);
    Gifttimer();
  } else {
    setVisible(titleGift("GiftTimer"), false);
    setVisible(titleGift("bonus"), false);
    openGift();
  }
}

void GameShell::Gifttimer() {
  // A countdown already ticking is left alone.
  if (GiftInterval) return;
  double now = platform::rt().loop().wallClockMs();
  // GofferTimeFinish is true while a countdown is owed: a claim sets it and giftReady clears it.
  if (GofferTimeFinish) GwaitingTimeFun(now);
}

void GameShell::startGiftTicks() {
  // Drops the previous interval first, so two never tick together and the countdown cannot run at
  // double speed.
  platform::clearTimer(GidT2T);
  // The countdown is the app's, whichever package's call started it.
  platform::Runtime::ContextScope app(platform::rt(), 0);
  GidT2T = platform::setInterval(1000, [this] { GstimerT(); }, this);
  GiftInterval = true;
}

void GameShell::GwaitingTimeFun(double now) {
  // Zero means no start has been recorded; both claim paths set it to zero to force a fresh
  // countdown from now.
  if (GsaveTime <= 0) {
    GsaveTime = now;
    putKey("GsaveTime");
    MainStorage();
    GtaotalRtime = GtotalReduce;
    GstimerT();
    // Started without testing isGiftBoxAvaiable, unlike the branch below: after a claim the flag
    // is still true at this point and is cleared only after Gifttimer returns.
    startGiftTicks();
    if (!isGiftBoxAvaiable) setVisible(titleGift("bonus"), true);
    return;
  }
  // A clock set back before the start counts as no time gone.
  double elapsed = std::floor((now - GsaveTime) / 1000);
  if (elapsed < 0) elapsed = 0;
  // Worked out from the recorded start, not from counted ticks, so time that passed without ticks
  // counts too. After 3600 seconds 82801 are left, and GstimerT shows 82800, which is 23 hours.
  GtaotalRtime = GTotalWaitingT - elapsed;
  if (GtaotalRtime > 0) {
    GstimerT();
    // GstimerT may just have finished the countdown: 86400 seconds gone leave 1, which it takes to
    // 0 and hands to giftReady. Starting the interval then would leave it ticking with nothing to
    // count.
    if (!isGiftBoxAvaiable) startGiftTicks();
  } else {
    giftReady();
  }
}

void GameShell::GstimerT() {
  // Ticks that arrive with no countdown owed, or with a gift already waiting, change nothing.
  if (!GofferTimeFinish || isGiftBoxAvaiable) return;
  GtaotalRtime -= 1;
  putKey("GtaotalRtime");
  // Held at zero, so the display never shows a negative time and the test for zero below still
  // catches an overshoot.
  long v = GtaotalRtime > 0 ? static_cast<long>(GtaotalRtime) : 0;
  if (Clip* timer = titleGift("GiftTimer")) {
    showTimer(timer, v);
    setVisible(titleGift("bonus"), true);
  }
  showTimer(levelPanelGift("GiftTimer"), v);
  Clip* panel = earnPanel(*this);
  if (panel && panel->visible) showTimer(childClip(panel, "GiftTimer"), v);
  if (v == 0) giftReady();
}

void GameShell::giftReady() {
  // The flags are set and stored before the box opens, so the waiting gift does not depend on the
  // player claiming it now.
  isGiftBoxAvaiable = true;
  putKey("isGiftBoxAvaiable");
  showGiftTimers(false, true);
  GiftInterval = false;
  platform::clearTimer(GidT2T);
  GidT2T = 0;
  GofferTimeFinish = false;
  putKey("GofferTimeFinish");
  MainStorage();
  std::string label = currentLabel();
  Clip* panel = earnPanel(*this);
  // Elsewhere, and during a level with the earn-coins panel closed, the box does not interrupt.
  // The gift stays available until CheckGiftAvailability runs or the bonus button is pressed.
  if (label == "Title" || label == "selectionLevel" ||
      (label == "game page" && levelOnStage() && panel && panel->visible))
    openGift();
}

// ---- the box -------------------------------------------------------------------------------

void GameShell::DailyGift(Event&) {
  ClickSound();
  if (!isGiftBoxAvaiable) {
    Clip& notice = mc("mcGiftNotFound");
    notice.visible = true;
    showLanguage(notice.mc("txt"));
    notice.mc("closeBtn").addEventListener(ev::mouseDown, this, &GameShell::GiftNotFoundClose);
    return;
  }
  openGift();
}

void GameShell::GiftNotFoundClose(Event&) {
  ClickSound();
  mc("mcGiftNotFound").visible = false;
}

namespace {

// While the box opens, and once the gift is claimed, its buttons take no
// presses: they are drawn dimmed until they do.
constexpr double kWaitingAlpha = 0.35;

// Changes only how the buttons look. Whether they respond depends on the listeners that FinboxFun
// adds and ClaimYourGift removes.
void giftButtonsWait(Clip& box, bool waiting) {
  for (const char* name : {"clm", "watchAD"})
    if (DisplayObject* b = box.getChildByName(name)) b->alpha = waiting ? kWaitingAlpha : 1.0;
}

}  // namespace

void GameShell::openGift() {
  Clip& box = mc("BonusBox");
  RandomBonus = BonusRewards.at(static_cast<std::size_t>(RewardStance)).toNumber();
  box.visible = true;
  if (box.currentFrame() == 1) showLanguage(box.mc("txt"));
  // Plays the opening from its start; the buttons get their listeners when the last frame calls
  // FinboxFun.
  box.gotoAndPlay(2);
}

void GameShell::FinboxFun() {
  Clip& box = mc("BonusBox");
  setText(box.getChildByName("r1"), RandomBonus);
  setText(box.getChildByName("r2"), RandomBonus);
  box.mc("clm").addEventListener(ev::mouseDown, this, &GameShell::ClaimYourGift);
  box.mc("watchAD").addEventListener(ev::mouseDown, this, &GameShell::DoubleUp);
  giftButtonsWait(box, false);
  for (const char* t : {"txt1", "txt2", "txt3", "txt4"}) economy::showLanguageOf(&box, t);
}

void GameShell::ClaimYourGift(Event&) {
  Clip& box = mc("BonusBox");
  // Both listeners go before the coin animation starts, so a second press can neither claim again
  // nor start a double-up. The coins are paid when that animation reaches its last frame, through
  // newcoinAniforGift.
  box.mc("clm").removeEventListener(ev::mouseDown, this, &GameShell::ClaimYourGift);
  box.mc("watchAD").removeEventListener(ev::mouseDown, this, &GameShell::DoubleUp);
  giftButtonsWait(box, true);
  box.mc("coin").gotoAndPlay(2);
  Playsound("coinsnd1");
}

void GameShell::newcoinAniforGift() {
  {
    platform::Runtime::ContextScope app(platform::rt(), 0);
    // Only the hiding is delayed. AddBonusCoins pays right away, so the box can still show the new
    // balance before it closes.
    after(300, [this] { mc("BonusBox").visible = false; });
  }
  AddBonusCoins();
}

void GameShell::AddBonusCoins() {
  GtaotalRtime = GtotalReduce;
  showGiftTimers(true, true);
  GofferTimeFinish = true;
  putKey("GofferTimeFinish");
  GsaveTime = 0;
  Gifttimer();
  // The cycle steps on before the coins are paid, so that the write that
  // stores the coins stores the next position too.
  int coins = static_cast<int>(RandomBonus);
  LookInToRewardArr();
  putKey("RewardStance");
  getCoinFromGiftBox(coins);
}

void GameShell::getCoinFromGiftBox(int coins) {
  TotalHintCount += coins;
  // From here on GstimerT counts; until now it ignored the countdown that AddBonusCoins had
  // started.
  isGiftBoxAvaiable = false;
  putKey("isGiftBoxAvaiable");
  MainStorage();
  updateCoins();
  setText(mc("BonusBox").getChildByName("TtxtCoins1"), TotalHintCount);
  CheckNetBeforeSave();
}

void GameShell::LookInToRewardArr() {
  ++RewardStance;
  // Wraps to 1, not 0, so entry 0 is left out of the repeating cycle. With eight entries, position
  // 7 is followed by 1.
  if (RewardStance >= static_cast<int32_t>(BonusRewards.length())) RewardStance = 1;
  RandomBonus = BonusRewards.at(static_cast<std::size_t>(RewardStance)).toNumber();
  showNextReward();
}

void GameShell::DoubleUp(Event&) {
  // Tells doWatchVideoAction to pay the gift plus VIDEO_ADDON_COINS when the video ends, instead
  // of the plain 5 coins.
  Addon_ADS = true;
  mc("BonusBox").mc("pros1").gotoAndPlay(2);
  displayIncentivizedAd();
}

// Finishes a doubled claim whose coins doWatchVideoAction has already added. It steps the cycle
// and restarts the countdown as AddBonusCoins does, and updateCoins stores the new balance.
void GameShell::AddBonusCoins_ADS() {
  LookInToRewardArr();
  putKey("RewardStance");
  GtaotalRtime = GtotalReduce;
  showGiftTimers(true, true);
  GofferTimeFinish = true;
  putKey("GofferTimeFinish");
  GsaveTime = 0;
  Gifttimer();
  isGiftBoxAvaiable = false;
  putKey("isGiftBoxAvaiable");
  MainStorage();
  updateCoins();
  AutoSave();
}

// ---- the box's clip class -------------------------------------------------------------------

giftreward::giftreward() {
  addFrameScript(1, [this] {
    stop();
    visible = false;
  });
  addFrameScript(2, [this] { giftButtonsWait(*this, true); });
  addFrameScript(3, [] {
    if (GameShell* s = GameShell::instance()) s->Playsound("mgiftsnd");
  });
  addFrameScript(kLastFrame, [this] {
    stop();
    // Back to frame 1, so a claim plays the coin animation in full from frame 2.
    if (auto* c = dynamic_cast<Clip*>(getChildByName("coin"))) c->gotoAndStop(1);
    GameShell* s = GameShell::instance();
    if (!s) return;
    s->FinboxFun();
    setText(getChildByName("TtxtCoins1"), s->TotalHintCount);
  });
}

giftcoin::giftcoin() {
  addFrameScript(kLastFrame, [this] {
    stop();
    // The claim is paid here and not at the press, so the coins arrive when the animation ends.
    if (GameShell* s = GameShell::instance()) s->newcoinAniforGift();
  });
}

void registerEconomy(platform::ClassSpace& classes, const std::string& package) {
  classes.registerClip<giftreward>("giftreward", package);
  classes.registerClip<giftcoin>("giftcoin", package);
}

}  // namespace vortalis
