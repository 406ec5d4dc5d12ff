// The shell's side of a level's end: the bookkeeping of a finish, the one-time
// level reward and the completion screen's star animation and buttons.
#include <cmath>
#include <string>

#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

namespace {

void setText(DisplayObject* obj, const std::string& text) {
  if (auto* field = dynamic_cast<platform::TextField*>(obj)) field->text = text;
}

std::string clockText(const LevelBase& level) { return level.min.toText() + ":" + level.sec.toText(); }

}  // namespace

std::string GameShell::rewardMark(int n) const { return std::to_string(n) + (nzoomID.empty() ? "null" : nzoomID); }

void GameShell::ClearShar() {
  LevelBase* l = level();
  if (!l || !l->mcGameCong) return;
  setText(l->mcGameCong->getChildByName("timeText"), clockText(*l));
}

// ---- the panel ------------------------------------------------------------------------

void GameShell::promouter() {
  LevelBase* l = level();
  Clip& reward = mc("rewardpan");
  Clip& pan = reward.mc("pan");
  if (l && l->playLabel() == "cong" && l->mcGameCong) {
    Clip& cong = *l->mcGameCong.get();
    int n = walkNO;
    setText(cong.getChildByName("timeText"), clockText(*l));
    // Every fifth level's panel (frame 1) promotes other games; the others (frame 2) carry the mail
    // and social-network buttons.
    if (n % 5 == 0) {
      cong.gotoAndStop(1);
      ChangeOrder();
      CheckPromoArea();
    } else {
      cong.gotoAndStop(2);
      outerfalse();
      cong.mc("mailQuenlo").addEventListener(ev::mouseDown, this, &GameShell::EmailQuenlo);
      cong.mc("fbQuenlo").addEventListener(ev::mouseDown, this, &GameShell::FbQuenlo);
      cong.mc("instaQuenlo").addEventListener(ev::mouseDown, this, &GameShell::InstaQuenlo);
      cong.mc("tweetQuenlo").addEventListener(ev::mouseDown, this, &GameShell::TweetQuenlo);
      cong.mc("WappQuenlo").addEventListener(ev::mouseDown, this, &GameShell::WappFQuenlo);
    }
    // The reward animation: its resting frame, its sounds and its end.
    setText(pan.getChildByName("Tcointxt"), platform::numberToText(TotalHintCount));
    pan.addFrameScript(1, [this] { coinanimStart1(); });
    pan.addFrameScript(31, [this] { Playsound("rewsnd"); });
    pan.addFrameScript(61, [this] { Playsound("coinsnd"); });
    pan.addFrameScript(pan.totalFrames(), [this] { coinanimStop(); });
    // The score, Play again and the way to the earn-coins panel.
    cong.mc("playagnbtn1").addEventListener(ev::mouseDown, this, &GameShell::Nplayagnfn);
    setText(cong.getChildByName("score1"), platform::numberToText(std::round(l->scoreValue)));
    cong.mc("mcEarn_mc").addEventListener(ev::mouseDown, this, &GameShell::Nstorefun);
    reward.child("claim").visible = true;
  }
  showLanguage(pan.mc("ctxt").mc("txt").mc("txt1"));
  if (auto* login = childClip(this, "loginpopup")) {
    for (const char* t : {"txt1", "txt2", "txt3", "txt4"})
      if (Clip* text = childClip(login, t)) showLanguage(*text);
  }
}

void GameShell::shared_object(int n, int) {
  LevelBase* l = level();
  bool atCong = l && l->playLabel() == "cong" && l->mcGameCong;
  signInAfterStars_ = false;
  rateAfterStars_ = false;
  // The end panel; its buttons wait (nextstop) until the stars stand.
  nextBtnClick = false;
  promouter();
  nextstop = true;
  // The level's clock stops.
  if (l) {
    platform::clearTimer(l->id);
    l->id = 0;
  }
  // Once a level has earned 5 stars it keeps them; a skip changes nothing.
  if (StarArray.at(static_cast<std::size_t>(n)).toNumber() != 5 && !levelComplete) {
    StarArray.setAt(static_cast<std::size_t>(n), starCount);
    putKey("StarArray");
  }
  // The level's spending goes to analytics and starts again from 0.
  logSpendCoinsEvent(SpentCount.at(static_cast<std::size_t>(n)).toText(), std::to_string(n));
  SpentCount.setAt(static_cast<std::size_t>(n), 0);
  putKey("SpentCount");
  LastEntryLevel = n;
  putKey("LastEntryLevel");
  // The completion screen's counts and buttons; at level 25 the more-games button stands in for Next.
  if (atCong) {
    Clip& cong = *l->mcGameCong.get();
    PROGRESS_COUNT.setAt(static_cast<std::size_t>(n), 100);
    putKey("PROGRESS_COUNT");
    setText(cong.getChildByName("starText"), platform::numberToText(TotalHintCount));
    setText(cong.getChildByName("levelNo"), std::to_string(n));
    cong.mc("commentMc").addEventListener(ev::mouseDown, this, &GameShell::onclikFFFun1);
    Clip& more = cong.mc("nmoreg");
    if (n == 25) {
      more.visible = true;
      showLanguage(more.mc("txt").mc("txt"));
      for (const char* name : {"mcNext", "mcnext1", "t3"}) cong.child(name).visible = false;
      levelmore = true;
    } else {
      levelmore = false;
      more.visible = false;
    }
    more.addEventListener(ev::mouseDown, this, &GameShell::onclikFFFunNextmore);
    cong.mc("mcNext").addEventListener(ev::mouseDown, this, &GameShell::onclikFFFunNextlevel);
    cong.mc("Home_btn").addEventListener(ev::mouseDown, this, &GameShell::Home_btnCong);
  }
  // The next level is unlocked.
  if (!isUnlocked(n + 1)) {
    arrWaitingRemove.push(n + 1);
    putKey("arrWaitingRemove");
  }
  // Every fifth level asks for a rating; some levels show a full-screen promotion.
  if (levelOnStage() && n % 5 == 0) {
    // As the sign-in prompt: the stars and score are seen first.
    rateAfterStars_ = atCong && !levelComplete;
    if (!rateAfterStars_) rateuspanell();
  }
  if (n == 6 || n == 11 || n == 16 || n == 19 || n == 23) ShowFullPromotion();
  MainStorage();
  platform::stopAllSounds();
  logLevelEndEvent(std::to_string(n));
  // The record is emptied, in the shell and in the level.
  std::string key = "Game" + std::to_string(n);
  games[n] = Value::object();
  if (sharedobj3.isObject()) sharedobj3.set(key, games[n]);
  if (LevelHostBase* host = levelHost()) host->bbj = Value::object();
  if (l && l->sharedobj.isObject()) l->sharedobj.set("data", Value::object());
  // The completion map and the count of finished levels.
  Value completed = sharedobj.get("data");
  if (!completed.isObject()) {
    completed = Value::object();
    sharedobj.set("data", completed);
  }
  completed.set(key, true);
  int finished = 0;
  for (int k = 1; k <= 40; ++k)
    if (completed.get("Game" + std::to_string(k)).toBoolean()) ++finished;
  LearderValue = finished;
  putKey("completed");
  putKey("LearderValue");
  MainStorage();
  // Signed in, the score goes to the game services; else some levels ask the player to sign in.
  if (gamesAvailable()) {
    bool signedIn = ctx_.services && ctx_.services->games && ctx_.services->games->signedIn();
    if (signedIn) {
      submitScore();
    } else if (n == 1 || n == 4 || n == 9 || n == 13 || n == 17 || n == 21 || n == 24) {
      // The completion's stars and score are seen first: the prompt comes
      // once the stars stand (at once where none run).
      signInAfterStars_ = atCong && !levelComplete;
      if (!signInAfterStars_) showSignInPrompt();
    }
  }
  Clip& reward = mc("rewardpan");
  reward.mc("pan").gotoAndStop(1);
  // A skipped level shows no stars; a level's first finish (but level 25's) holds them until its
  // coin reward is claimed; otherwise they run at once.
  if (atCong) {
    Clip& star = l->mcGameCong->mc("star");
    star.visible = true;
    if (levelComplete) {
      nextstop = false;
      star.gotoAndStop("s1");
    } else if (ZSarrShownHint.indexOf(Value(rewardMark(n))) < 0 && n != 25) {
      // The stars wait, empty, until the reward is claimed.
      star.gotoAndStop("s1");
      reward.visible = true;
      reward.mc("claim").addEventListener(ev::mouseDown, this, &GameShell::calimclosefun);
      setText(reward.mc("pan").getChildByName("Tcointxt"), platform::numberToText(TotalHintCount));
      reward.mc("pan").gotoAndPlay(2);
    } else {
      reward.visible = false;
      platform::stopAllSounds();
      Playsound("congg_1");
      starnewfun();
    }
  }
  if (atCong) l->mcGameCong->child("star").visible = true;
  CheckNetBeforeSave();
}

// ---- the reward -------------------------------------------------------------------------

void GameShell::coinanimStart1() {
  if (Clip* pan = childClip(childClip(this, "rewardpan"), "pan")) pan->stop();
}

void GameShell::coinanimStop() {
  Clip* pan = childClip(childClip(this, "rewardpan"), "pan");
  if (!pan) return;
  pan->stop();
  setText(pan->getChildByName("Tcointxt"), platform::numberToText(TotalHintCount));
  pan->mc("coinA").gotoAndStop(1);
  Clip& coins = pan->mc("coinanim");
  coins.addFrameScript(1, [this] { NcoinanimStart1(); });
  coins.addFrameScript(coins.totalFrames(), [this] { NcoinanimStop(); });
}

void GameShell::NcoinanimStart1() {
  Clip* reward = childClip(this, "rewardpan");
  Clip* coins = childClip(childClip(reward, "pan"), "coinanim");
  if (!coins) return;
  coins->stop();
  reward->mc("claim").addEventListener(ev::mouseDown, this, &GameShell::calimclosefun);
}

void GameShell::calimclosefun(Event&) {
  Clip& reward = mc("rewardpan");
  // One press claims: the button waits for the next reward.
  reward.mc("claim").removeEventListener(ev::mouseDown, this, &GameShell::calimclosefun);
  // A press while the panel is still coming in ends its coming in first, so
  // that the coins it collects reach their end and the press is never lost.
  Clip& pan = reward.mc("pan");
  if (pan.currentFrame() != pan.totalFrames()) pan.gotoAndStop(pan.totalFrames());
  pan.mc("coinanim").gotoAndPlay(2);
  Playsound("coinsnd1");
}

void GameShell::NcoinanimStop() {
  Clip* pan = childClip(childClip(this, "rewardpan"), "pan");
  if (!pan) return;
  pan->mc("coinanim").stop();
  // The mark goes in before the coins are written, so that both reach the file together.
  ZSarrShownHint.push(rewardMark(walkNO));
  putKey("ZSarrShownHint");
  TotalHintCount += LEVEL_REWARD_COINS;
  updateCoins();
  setText(pan->getChildByName("Tcointxt"), platform::numberToText(TotalHintCount));
  after(50, [this] {
    Clip& reward = mc("rewardpan");
    reward.visible = false;
    reward.mc("pan").gotoAndStop(1);
    platform::stopAllSounds();
    Playsound("congg_1");
    starnewfun();
  });
}

// ---- the stars ---------------------------------------------------------------------------

void GameShell::starnewfun() {
  LevelBase* l = level();
  if (!l || !l->mcGameCong) return;
  Clip& star = l->mcGameCong->mc("star");
  for (int k = 1; k <= 6; ++k) {
    star.addFrameScript("s" + std::to_string(k), [this, k] {
      LevelBase* lv = level();
      Clip* s = lv && lv->mcGameCong ? childClip(lv->mcGameCong.get(), "star") : nullptr;
      if (!s) return;
      if (k == 6 || starCount == k - 1) {
        s->stop();
        nextstop = false;
        if (signInAfterStars_) {
          signInAfterStars_ = false;
          showSignInPrompt();
        }
        if (rateAfterStars_) {
          rateAfterStars_ = false;
          if (levelOnStage()) rateuspanell();
        }
      }
    });
  }
  // They fill from none, one by one, up to the count.
  if (starCount > 0)
    star.gotoAndPlay("s1");
  else
    star.gotoAndStop("s1");
  setText(l->mcGameCong->getChildByName("timeText"), l->sec.isUndefined() ? "00:00" : clockText(*l));
}

void GameShell::showSignInPrompt() {
  auto* login = childClip(this, "loginpopup");
  if (!login) return;
  login->visible = true;
  for (const char* t : {"txt1", "txt2", "txt3", "txt4"})
    if (Clip* text = childClip(login, t)) showLanguage(*text);
}

// ---- the completion screen's buttons --------------------------------------------------------

void GameShell::Home_btnCong(Event&) {
  if (nextstop) return;
  MainMenu();
}

void GameShell::onclikFFFunNextlevel(Event&) {
  if (nextstop) return;
  nextBtnClick = true;
  ssst = walkNO + 1;
  putKey("ssst");
  MainMenu();
  GameLoadfun();
}

void GameShell::onclikFFFunNextmore(Event&) {
  if (nextstop) return;
  MainMenu();
}

void GameShell::Nstorefun(Event&) {
  if (nextstop) return;
  EarnPanelFun();
}

void GameShell::Nplayagnfn(Event&) {
  outerfalse();
  platform::stopAllSounds();
}

void GameShell::onclikFFFun1(Event&) {
  btnSoundFun();
  logRatingEvent("LevelCong");
  Ratingfun1();
}

void GameShell::EmailQuenlo(Event&) {
  if (nextstop) return;
  openMail();
  btnSoundFun();
}

void GameShell::FbQuenlo(Event&) {
  if (nextstop) return;
  openLink(ctx_.settings.get("facebookPage"));
  btnSoundFun();
}

void GameShell::InstaQuenlo(Event&) {
  if (nextstop) return;
  openLink(ctx_.settings.get("instagramPage"));
  btnSoundFun();
}

void GameShell::TweetQuenlo(Event&) {
  if (nextstop) return;
  openLink(ctx_.settings.get("twitterPage"));
  btnSoundFun();
}

void GameShell::WappFQuenlo(Event&) {
  if (nextstop) return;
  openLink(ctx_.settings.get("whatsappChat"));
  btnSoundFun();
}

}  // namespace vortalis
