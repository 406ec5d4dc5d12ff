// The rate-us, contact and privacy popups, the outgoing-link confirmation, the
// update check with its reward, and the shell's small clip classes.
#include <string>

#include "platform/net.hpp"
#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "platform/xml.hpp"
#include "shell/clips.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

namespace {

// Runs the shell's popups and the small clips placed on it. Clip classes set themselves up in a
// frame 1 script and reach the shell through withShell, which does nothing when there is no shell.
// Outgoing links either open at once through openLink or wait behind the ask panel: the address
// goes into a member, askArmed_ records the kind of question, and askYes sends the answer to the
// matching handler. The update panel fetches a version file, compares numbers, and leaves a stored
// flag that later decides whether the reward panel shows.
template <typename F>
void withShell(F f) {
  if (GameShell* shell = GameShell::instance()) f(*shell);
}

void localize(Clip& parent, std::initializer_list<const char*> names) {
  for (const char* name : names) showLanguage(parent.mc(name));
}

}  // namespace

// ---- the feedback mail ---------------------------------------------------------------

std::string GameShell::feedbackMailLink() const {
  // Subject and body are taken from subj and MySpecs as they stand at the call, so any change to
  // them has to come first.
  platform::MailMessage mail;
  mail.to = {ctx_.settings.get("feedbackMail")};
  mail.cc = {ctx_.settings.get("feedbackMailCc1"), ctx_.settings.get("feedbackMailCc2")};
  mail.subject = subj;
  mail.body = MySpecs;
  return platform::mailtoLink(mail);
}

void GameShell::openMail() { openLink(feedbackMailLink()); }

// ---- rate-us popup -------------------------------------------------------------------

void GameShell::rateuspanell() {
  Clip& popup = mc("mc_special25");
  popup.visible = true;
  // The frame is chosen before the children are looked up: email_btn and latr_btn are used on
  // frame 1, no_btn and yes_btn on frame 2.
  popup.gotoAndStop(1);
  localize(popup, {"txt1", "txt2", "email_btn", "latr_btn"});
  popup.mc("email_btn").addEventListener(ev::mouseDown, this, &GameShell::ratefunnn);
  popup.mc("latr_btn").addEventListener(ev::mouseDown, this, &GameShell::maillatrclk);
}

// Second step of the same popup: it moves to frame 2, where yes opens the store page and no just
// closes.
void GameShell::ratefunnn(Event&) {
  btnSoundFun();
  Clip& popup = mc("mc_special25");
  popup.gotoAndStop(2);
  localize(popup, {"txt1", "txt2", "no_btn", "yes_btn"});
  popup.mc("no_btn").addEventListener(ev::mouseDown, this, &GameShell::closefun);
  popup.mc("yes_btn").addEventListener(ev::mouseDown, this, &GameShell::ratfunnn);
}

// This button does not simply dismiss the popup: contactfunnew hides it and opens the contact
// popup in its place.
void GameShell::maillatrclk(Event&) {
  contactfunnew();
  btnSoundFun();
}

void GameShell::closefun(Event&) {
  mc("mc_special25").visible = false;
  btnSoundFun();
}

void GameShell::ratfunnn(Event&) {
  ULrateusstar = true;
  putKey("ULrateusstar");
  UrlGet = ctx_.settings.get("storePage");
  openLink(UrlGet);
  // UrlGet is shared with the ask panel, whose onclickyes opens whatever is in it. Left filled, it
  // could open the store page again on a later yes.
  UrlGet.clear();
  btnSoundFun();
  // With ssst at 12 the event is named "RatePop_in_L12".
  logRatingEvent("RatePop_in_L" + std::to_string(ssst));
}

// ---- contact popup and store page ------------------------------------------------------

void GameShell::contactfunnew() {
  mc("mc_special25").visible = false;
  Clip& popup = mc("mailpop");
  popup.visible = true;
  // mailpop serves two purposes: here txt shows and txt1 is hidden, while onShare does the
  // reverse. Both visibilities are set because the popup may still carry the other state.
  popup.child("txt").visible = true;
  popup.child("txt1").visible = false;
  localize(popup, {"txt", "txt1"});
}

// Opens the store page directly; the exit panel's own rateusFun asks for confirmation first.
void GameShell::rateusFun() { openLink(ctx_.settings.get("storePage")); }

void GameShell::Ratingfun1() { rateusFun(); }

Symbol6copy3_185::Symbol6copy3_185() {
  addFrameScript(1, [this] {
    visible = false;
    stop();
    mc("btnClose").addEventListener(ev::mouseDown, this, &Symbol6copy3_185::closeFun);
    mc("mailQuenlo").addEventListener(ev::mouseDown, this, &Symbol6copy3_185::EmailQuenlo);
    mc("fbQuenlo").addEventListener(ev::mouseDown, this, &Symbol6copy3_185::FbQuenlo);
    mc("instaQuenlo").addEventListener(ev::mouseDown, this, &Symbol6copy3_185::InstaQuenlo);
    mc("tweetQuenlo").addEventListener(ev::mouseDown, this, &Symbol6copy3_185::TweetQuenlo);
    mc("WappQuenlo").addEventListener(ev::mouseDown, this, &Symbol6copy3_185::WappFQuenlo);
  });
}

void Symbol6copy3_185::closeFun(Event&) {
  withShell([](GameShell& s) { s.btnSoundFun(); });
  visible = false;
}

namespace {

// The key is captured as a bare pointer, which is enough because withShell calls the function
// before returning.
void openSetting(const char* key) {
  withShell([key](GameShell& s) {
    s.openLink(s.context().settings.get(key));
    s.btnSoundFun();
  });
}

}  // namespace

void Symbol6copy3_185::EmailQuenlo(Event&) {
  withShell([](GameShell& s) {
    s.openLink(s.feedbackMailLink());
    s.btnSoundFun();
  });
}
void Symbol6copy3_185::FbQuenlo(Event&) { openSetting("facebookPage"); }
void Symbol6copy3_185::InstaQuenlo(Event&) { openSetting("instagramPage"); }
void Symbol6copy3_185::TweetQuenlo(Event&) { openSetting("twitterPage"); }
void Symbol6copy3_185::WappFQuenlo(Event&) { openSetting("whatsappChat"); }

// ---- privacy popup -----------------------------------------------------------------------

namespace {
// Left position of the text strip on page one. One page on it stands at 112 - 600 = -488, and
// going back gives -488 + 600 = 112.
constexpr double kPrivacyPage1 = 112;
constexpr double kPrivacyPageWidth = 600;
constexpr double kPrivacyTweenMs = 500;
}  // namespace

void GameShell::ShowPrivacyPop() {
  Clip& popup = mc("privacy");
  popup.child("cls").visible = true;
  localize(popup, {"mc", "txt1"});
  // The popup may have been closed on its second page, so the strip is put back to page one and
  // nxt, which NextPage hides, is shown again.
  popup.mc("mc").x = kPrivacyPage1;
  popup.child("nxt").visible = true;
  AddPrivacyPopListeners();
}

void GameShell::AddPrivacyPopListeners() {
  LangChange();
  Clip& popup = mc("privacy");
  popup.visible = true;
  // Page one has nothing before it; NxtComplete shows prev once the second page has arrived.
  popup.child("prev").visible = false;
  popup.mc("nxt").addEventListener(ev::click, this, &GameShell::NextPage);
  popup.mc("prev").addEventListener(ev::click, this, &GameShell::PrevPage);
  popup.mc("cls").addEventListener(ev::click, this, &GameShell::ClsPopup);
  popup.mc("mc").mc("ct").addEventListener(ev::click, this, &GameShell::PrivacyCtFun);
}

void GameShell::LangChange() {
  localize(mc("privacy"), {"txt1", "mc", "nxt", "prev"});
  showLanguage(mc("newReleaseButton").mc("txt1"));
  showLanguage(mc("NewDummy").mc("txt2"));
}

void GameShell::NextPage(Event&) {
  Clip& popup = mc("privacy");
  // The button goes before the tween starts because the target is worked out from the strip's
  // current x. A second press halfway, at x = -188, would aim for -788 instead of -488.
  popup.child("nxt").visible = false;
  Clip& strip = popup.mc("mc");
  platform::TweenTo to;
  to.x = strip.x - kPrivacyPageWidth;
  platform::tween(strip, kPrivacyTweenMs, to, platform::Ease::QuadOut, [this] { NxtComplete(); });
}

void GameShell::NxtComplete() {
  // This runs after the tween, so the popup is looked up in a way that allows for its being gone.
  if (auto* popup = dynamic_cast<Clip*>(getChildByName("privacy"))) popup->child("prev").visible = true;
}

void GameShell::PrevPage(Event&) {
  Clip& popup = mc("privacy");
  // Hidden for the length of the tween for the same reason as nxt in NextPage; PrevComplete then
  // brings nxt back.
  popup.child("prev").visible = false;
  Clip& strip = popup.mc("mc");
  platform::TweenTo to;
  to.x = strip.x + kPrivacyPageWidth;
  platform::tween(strip, kPrivacyTweenMs, to, platform::Ease::QuadOut, [this] { PrevComplete(); });
}

void GameShell::PrevComplete() {
  if (auto* popup = dynamic_cast<Clip*>(getChildByName("privacy"))) popup->child("nxt").visible = true;
}

void GameShell::PrivacyCtFun(Event&) {
  // Runs before openMail because the mail link is built from the members as they are at that
  // moment.
  ContactDetails();
  openMail();
}

void GameShell::ClsPopup(Event&) {
  mc("privacy").visible = false;
  removeListeners();
}

// Takes off the cls, nxt and prev listeners, which AddPrivacyPopListeners adds again at the next
// opening.
void GameShell::removeListeners() {
  Clip& popup = mc("privacy");
  popup.mc("cls").removeEventListener(ev::click, this, &GameShell::ClsPopup);
  popup.mc("nxt").removeEventListener(ev::click, this, &GameShell::NextPage);
  popup.mc("prev").removeEventListener(ev::click, this, &GameShell::PrevPage);
}

// ---- the outgoing-link confirmation ------------------------------------------------------

void GameShell::showAsk(AskAction action) {
  Clip& popup = mc("askpanel");
  popup.visible = true;
  Clip& message = popup.mc("txt1");
  // With videoB set, the message keeps the frame it already has instead of going to the plain link
  // question on frame 1.
  if (!videoB) message.gotoAndStop(1);
  showLanguage(message.mc("txt1"));
  // Decides which handler askYes will run; a later question overwrites it.
  askArmed_ = action;
}

// The caller puts the address in UrlGet first, as the exit panel's rateusFun does, since
// onclickyes opens what it finds there.
void GameShell::askFun() {
  showAsk(AskAction::Link);
  videoB = false;
}

void GameShell::onclickyes(Event&) {
  mc("askpanel").visible = false;
  // An empty address just closes the panel. Clearing it afterwards makes each stored address good
  // for one yes.
  if (!UrlGet.empty()) openLink(UrlGet);
  UrlGet.clear();
  btnSoundFun();
}

// Same panel for the address held in UrlSGet1; it always shows message frame 1, whatever videoB
// says.
void GameShell::askFun1() {
  Clip& popup = mc("askpanel");
  popup.visible = true;
  Clip& message = popup.mc("txt1");
  message.gotoAndStop(1);
  showLanguage(message.mc("txt1"));
  askArmed_ = AskAction::TextLink;
}

void GameShell::onclickyes1(Event&) {
  mc("askpanel").visible = false;
  // With videoB set, UrlSGet1 is neither opened nor cleared.
  if (!videoB) {
    if (!UrlSGet1.empty()) openLink(UrlSGet1);
    UrlSGet1.clear();
  }
  btnSoundFun();
}

void GameShell::askYes(Event& e) {
  AskAction armed = askArmed_;
  // Disarmed before the handler runs, so a handler can arm a new question without losing it, and a
  // second yes finds None and does nothing.
  askArmed_ = AskAction::None;
  switch (armed) {
    case AskAction::Link:
      onclickyes(e);
      break;
    case AskAction::TextLink:
      onclickyes1(e);
      break;
    case AskAction::Video:
      Ponclickyes1(e);
      break;
    case AskAction::None:
      break;
  }
}

Symbol18copy8_34::Symbol18copy8_34() {
  addFrameScript(1, [this] {
    mc("no").addEventListener(ev::mouseDown, this, &Symbol18copy8_34::onclickno);
    mc("yes").addEventListener(ev::mouseDown, this, &Symbol18copy8_34::onclickyes);
  });
}

void Symbol18copy8_34::onclickyes(Event& e) {
  withShell([&e](GameShell& s) { s.askYes(e); });
}

void Symbol18copy8_34::onclickno(Event&) {
  withShell([](GameShell& s) { s.btnSoundFun(); });
  visible = false;
}

// ---- the exit panel ------------------------------------------------------------------------

Symbol6copy5_152::Symbol6copy5_152() {
  addFrameScript(1, [this] {
    visible = false;
    mc("exit_btn").addEventListener(ev::mouseDown, this, &Symbol6copy5_152::quitFun);
    mc("enter_inside").addEventListener(ev::mouseDown, this, &Symbol6copy5_152::Enter_in);
    mc("rate_btn").addEventListener(ev::mouseDown, this, &Symbol6copy5_152::rateusFun);
  });
}

// The panel is built with the shell, before the shell can be reached: its
// buttons find it when pressed.
void Symbol6copy5_152::quitFun(Event& e) {
  withShell([&e](GameShell& s) { s.quitFun(e); });
}

void Symbol6copy5_152::Enter_in(Event& e) {
  withShell([&e](GameShell& s) { s.Enter_in(e); });
}

void Symbol6copy5_152::rateusFun(Event&) {
  withShell([](GameShell& s) {
    // askFun carries no address of its own, so UrlGet is filled before the question is shown.
    s.UrlGet = s.context().settings.get("storePage");
    s.askFun();
    s.btnSoundFun();
  });
}

// ---- the update check and its reward ---------------------------------------------------------

namespace {
// 16 << 10 is 16384 bytes.
constexpr uint64_t kMaxUpdateFileBytes = 16 << 10;
}  // namespace

Symbol14copy4_122::Symbol14copy4_122() {
  addFrameScript(1, [this] {
    visible = false;
    // Read before the request starts, because processXML compares this text with the version in
    // the file.
    withShell([this](GameShell& s) { version = s.appVersion(); });
    load_newgamefun();
    mc("closeBtn").addEventListener(ev::mouseDown, this, &Symbol14copy4_122::closeBtnFun);
    mc("txt1").mouseEnabled = false;
  });
}

void Symbol14copy4_122::load_newgamefun() {
  GameShell* shell = GameShell::instance();
  if (!shell || !shell->context().http) return;
  platform::HttpRequest request;
  // The running timer value makes the address differ between requests, so a cached copy of the
  // file is unlikely to answer.
  request.url = shell->context().settings.get("assetServer") + "verxml/vortalis.xml?" +
                std::to_string(platform::getTimer());
  // It names a version number: HTTPS only, and a few kilobytes at most.
  request.httpsOnly = true;
  request.maxBytes = kMaxUpdateFileBytes;
  // onDone holds a bare pointer to this clip, so the request is given a guard on it.
  request.guard = platform::Guard(this);
  request.onDone = [this](const platform::HttpResult& r) {
    // A failed request is dropped without a retry, and the panel stays hidden as frame 1 left it.
    if (r.ok) processXML(r.text());
  };
  shell->context().http->get(std::move(request));
}

void Symbol14copy4_122::processXML(const std::string& text) {
  GameShell* shell = GameShell::instance();
  if (!shell) return;
  auto doc = std::make_shared<platform::XmlDocument>(platform::XmlDocument::parse(text));
  if (!doc->ok()) return;
  xml = doc;
  // Any architecture other than "armv7" reads the tessorv8 element.
  const char* element = shell->architecture == "armv7" ? "tessorv7" : "tessorv8";
  shell->version1 = doc->root().child(element).attr("id");
  // NaN (a text that is not one number) compares false either way.
  if (platform::textToNumber(version) < platform::textToNumber(shell->version1)) {
    // Reached when the file names a higher number: version "31" against "32" shows the panel, "32"
    // against "32" does not.
    visible = true;
    showLanguage(mc("txt1"));
    showLanguage(mc("txt2"));
    mc("goStoreBtn").addEventListener(ev::mouseDown, this, &Symbol14copy4_122::Func);
    // Set and stored when the offer appears, not when the store button is pressed. It is one half
    // of the reward condition below.
    shell->IsUpdateClicked = true;
    shell->putKey("IsUpdateClicked");
  }
  bool onTitle = shell->currentLabel() == "Title";
  if (!onTitle) return;
  Clip& reward = shell->mc("rewardPanel");
  // The versions are compared as text here, so "2.5" and "2.50" differ, though they are equal as
  // numbers in the check above. ClaimBonus clears the flag, which keeps the reward from showing
  // again for the same offer.
  if (shell->IsUpdateClicked && shell->version1 == shell->CurrentVer) {
    showLanguage(reward.mc("rwd_txt"));
    showLanguage(reward.mc("claim"));
    reward.visible = true;
  } else {
    reward.visible = false;
  }
}

void Symbol14copy4_122::Func(Event&) {
  withShell([this](GameShell& s) {
    s.btnSoundFun();
    // The parsed file is released on leaving for the store; the panel itself stays visible.
    xml.reset();
    s.openLink(s._urlStr);
  });
}

void Symbol14copy4_122::closeBtnFun(Event&) {
  withShell([](GameShell& s) { s.btnSoundFun(); });
  xml.reset();
  visible = false;
}

Symbol14copy2_133::Symbol14copy2_133() {
  addFrameScript(1, [this] {
    visible = false;
    showLanguage(mc("rwd_txt"));
    showLanguage(mc("claim"));
    mc("claim").addEventListener(ev::mouseDown, this, &Symbol14copy2_133::ClaimBonus);
  });
}

// All of this needs the shell: without one nothing is added and the panel stays open.
void Symbol14copy2_133::ClaimBonus(Event&) {
  withShell([this](GameShell& s) {
    s.TotalHintCount += 10;
    s.putKey("TotalHintCount");
    s.updateCoins();
    visible = false;
    // Cleared and put along with the new hint count before MainStorage runs, so the claim and its
    // reward are recorded together.
    s.IsUpdateClicked = false;
    s.putKey("IsUpdateClicked");
    s.MainStorage();
    s.btnSoundFun();
  });
}

// ---- small clip classes ----------------------------------------------------------------------

namespace {

// None leaves the clip as it is, All also shuts out its children, and any other value turns off
// the clip alone, so its children can still take presses.
void takeNoClicks(Clip& clip, NoClicks noClicks) {
  if (noClicks == NoClicks::None) return;
  clip.mouseEnabled = false;
  if (noClicks == NoClicks::All) clip.mouseChildren = false;
}

}  // namespace

// noClicks is captured by value because the frame script runs after the constructor has returned.
LocalizedText::LocalizedText(NoClicks noClicks) {
  addFrameScript(1, [this, noClicks] {
    stop();
    showLanguage(*this);
    takeNoClicks(*this, noClicks);
  });
}

Decoration::Decoration(NoClicks noClicks) {
  addFrameScript(1, [this, noClicks] {
    stop();
    takeNoClicks(*this, noClicks);
  });
}

Tween1_136::Tween1_136() {
  addFrameScript(1, [this] { visible = false; });
}

Symbol1copy29_29::Symbol1copy29_29() {
  addFrameScript(1, [this] {
    visible = false;
    // pros is put on its first frame here, while the panel is still hidden.
    mc("pros").gotoAndStop(1);
    mc("btnClose").addEventListener(ev::click, this, &Symbol1copy29_29::onClose);
  });
}

void Symbol1copy29_29::onClose(Event&) {
  withShell([](GameShell& s) { s.btnSoundFun(); });
  visible = false;
}

Symbol22_126::Symbol22_126() {
  addFrameScript(1, [this] {
    visible = false;
    mc("closeBtn").addEventListener(ev::mouseDown, this, &Symbol22_126::onClose);
  });
}

void Symbol22_126::onClose(Event&) {
  visible = false;
  withShell([](GameShell& s) { s.btnSoundFun(); });
}

mcSeverNotConnectcopy9_141::mcSeverNotConnectcopy9_141() {
  addFrameScript(1, [this] {
    visible = false;
    mc("btnClose").addEventListener(ev::mouseDown, this, &mcSeverNotConnectcopy9_141::onClose);
  });
}

// Closes without the button sound, so it does not need the shell.
void mcSeverNotConnectcopy9_141::onClose(Event&) { visible = false; }

}  // namespace vortalis
