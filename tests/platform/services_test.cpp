// The outside services: the mail and link helpers, the headless fakes driven
// through their verbs, and the desktop stand-ins.
#include "platform/services.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/services_desktop.hpp"
#include "platform/headless/services.hpp"
#include "platform/json.hpp"
#include "platform/net.hpp"
#include "platform/netmonitor.hpp"
#include "platform/runtime.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// ---- mail and links ----------------------------------------------------------------

TEST(MailtoLink, EncodesEveryFieldAsRfc6068Asks) {
  // One mail and the exact link it must give. The braces fill the mail in order: recipients, copy
  // recipients, subject, body.
  struct Case {
    MailMessage mail;
    std::string link;
  };
  const std::vector<Case> cases = {
      {{{"support@example.org"}, {"a@example.org", "b@example.org"}, "Regarding Feedback/Help", "Hello,\nGame: X"},
       "mailto:support@example.org?cc=a@example.org,b@example.org&subject=Regarding%20Feedback%2FHelp"
       "&body=Hello%2C%0D%0AGame%3A%20X"},
      // The characters that would end or split a field are escaped, '+' is not a blank.
      {{{"s@x.org"}, {}, "a&b?c#d=e%f+g", "a&b?c#d=e%f+g"},
       "mailto:s@x.org?subject=a%26b%3Fc%23d%3De%25f%2Bg&body=a%26b%3Fc%23d%3De%25f%2Bg"},
      // Every kind of line break in the body is CRLF; the subject stays one line.
      {{{"s@x.org"}, {}, "one\ntwo", "a\nb\r\nc\rd\n\n"},
       "mailto:s@x.org?subject=one%20two&body=a%0D%0Ab%0D%0Ac%0D%0Ad%0D%0A%0D%0A"},
      // UTF-8 bytes, each escaped; the unreserved characters stay as they are.
      {{{"s@x.org"}, {}, "für Version: ", "你好Quenlo,\nΓεια σας ~._-"},
       "mailto:s@x.org?subject=f%C3%BCr%20Version%3A%20"
       "&body=%E4%BD%A0%E5%A5%BDQuenlo%2C%0D%0A%CE%93%CE%B5%CE%B9%CE%B1%20%CF%83%CE%B1%CF%82%20~._-"},
      {{{"s@x.org"}, {}, "안녕하십니까?,", "مرحبا"},
       "mailto:s@x.org?subject=%EC%95%88%EB%85%95%ED%95%98%EC%8B%AD%EB%8B%88%EA%B9%8C%3F%2C"
       "&body=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7"},
      // An address cannot smuggle in fields of its own.
      {{{"o'brien+games@x.org", "evil@x.org?bcc=spy@x.org"}, {}, "", ""},
       "mailto:o%27brien%2Bgames@x.org,evil@x.org%3Fbcc%3Dspy@x.org"},
      // Empty parts are left out, and the first field present takes the '?'.
      {{{"s@x.org"}, {}, "", "hi"}, "mailto:s@x.org?body=hi"},
      {{{}, {"c@x.org"}, "", ""}, "mailto:?cc=c@x.org"},
  };
  // Each expected link must also pass the filter that decides what may be opened, so the builder
  // and the filter have to change together. That holds even for a mail with no recipient, whose
  // link still carries a cc field after the '?'.
  for (const Case& c : cases) {
    EXPECT_EQ(mailtoLink(c.mail), c.link);
    EXPECT_TRUE(isOpenableAddress(c.link)) << c.link;
  }
  // The helper used by itself escapes the slash too, and takes ü as its two UTF-8 bytes, C3 and
  // BC.
  EXPECT_EQ(percentEncode("a b/ü"), "a%20b%2F%C3%BC");
}

// The table fixes the filter's edges. The scheme is compared without regard to case, a web address
// needs "//" and a host, a port must be digits, and user names, backslashes, blanks and line
// breaks are refused. A leading blank is not trimmed away, and a bare "mailto:" is refused.
TEST(OpenableAddress, OnlyHttpsWithAHostAndMailto) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org", true},
      {"https://example.org/path?q=1&r=%20#top", true},
      {"HTTPS://Example.ORG/", true},
      {"hTtPs://example.org:8443/x", true},
      {"https://[2001:db8::1]:443/", true},
      {"mailto:someone@example.org", true},
      {"MAILTO:someone@example.org?subject=hi", true},
      {"http://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,<b>x</b>", false},
      {"ftp://example.org", false},
      {"/relative/path", false},
      {"relative.html", false},
      {"//example.org", false},
      {"", false},
      {"https:", false},
      {"https://", false},
      {"https:///path", false},
      {"https:example.org", false},
      {"https://user@evil.example/", false},
      {"https://example.org\\@evil.example", false},
      {"https://exa mple.org", false},
      {" https://example.org", false},
      {"https://example.org/\nSet-Cookie: x", false},
      {"https://example.org:80a/", false},
      {"mailto:", false},
  };
  for (const auto& [address, ok] : cases) EXPECT_EQ(isOpenableAddress(address), ok) << address;
}

TEST(XdgLinks, StartsXdgOpenWithTheAddressAsOneArgumentAndRefusesTheRest) {
  // The launcher passed to XdgLinks records the argument list instead of starting a program, so
  // the test sees exactly what would be run. A refused address must never reach it, which is why
  // five calls to open leave two entries.
  std::vector<std::vector<std::string>> started;
  XdgLinks links([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  EXPECT_TRUE(links.open("https://example.org/a"));
  // The semicolon and the escaped blanks stay inside one argument. If the address were joined into
  // a command line, it could be split at these characters.
  EXPECT_TRUE(links.open("mailto:a@example.org?subject=x%20y;rm%20-rf"));
  EXPECT_FALSE(links.open("http://example.org"));
  EXPECT_FALSE(links.open("--help"));
  EXPECT_FALSE(links.open("$(reboot)"));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.org/a"}));
  EXPECT_EQ(started[1], (std::vector<std::string>{"xdg-open", "mailto:a@example.org?subject=x%20y;rm%20-rf"}));

  // When the launcher reports failure, open passes that on, even though the address itself is
  // acceptable.
  XdgLinks failing([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(failing.open("https://example.org"));
}

// The bare name "true" is found through PATH. The name with the semicolon is looked up whole as
// one program and not found, whereas a shell would have run both commands and succeeded. An empty
// argument list is a failure too, so callers need not check for it first.
TEST(SpawnDetached, StartsProgramsFromThePathWithoutAShell) {
  EXPECT_TRUE(spawnDetached({"true"}));
  EXPECT_FALSE(spawnDetached({"/nonexistent/program"}));
  EXPECT_FALSE(spawnDetached({"true; echo no shell"}));
  EXPECT_FALSE(spawnDetached({}));
}

// ---- headless fakes ------------------------------------------------------------------

class HeadlessServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { attach(); }
  // Detaching comes first because the fakes are attached to this runtime and it must still exist
  // then. The warnings are read between the two steps, so one raised while detaching also fails
  // the test. A test that provokes a warning on purpose would need to deal with it before it ends.
  void TearDown() override {
    hs.detach();
    EXPECT_TRUE(rt->warnings().empty()) << ::testing::PrintToString(rt->warnings());
    rt.reset();
  }

  // Refreshes s on each attach. After restart() the services must be reached through s again,
  // since a pointer to one of them kept from the earlier run belongs to that run.
  void attach() { s = &hs.attach(*rt); }
  // A restart of the app: the same outside services, a new run.
  void restart() {
    // The same order as in TearDown: the fakes let go of the old runtime before it is destroyed.
    // Callbacks still waiting there go with it, which the sign-in and advert tests rely on.
    hs.detach();
    rt.reset();
    rt = std::make_unique<Runtime>(true);
    attach();
  }

  // Runs one line of the test script against the fakes. The text that comes back says why a verb
  // was refused or which expectation did not hold, and the tests compare it word for word, so
  // rewording a message means changing it here too.
  std::string verb(const std::string& text) { return hs.command(text, *rt); }
  // Runs what is due now without moving the clock. Services hand their answers to the loop, so a
  // test calls this between asking and looking at the log.
  void turn() { rt->loop().advance(0); }

  // The label is copied into the callback, as it runs long after this call has returned. The
  // fixture is captured by pointer, so the callback must not outlive the test.
  std::function<void()> note(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }
  std::function<void(const std::string&)> noteWhy(const std::string& what) {
    return [this, what](const std::string& why) { log.push_back(what + ": " + why); };
  }
  // The callbacks are matched by position: loaded, failed to load, opened, failed to show, closed,
  // reward. Reordering the members of AdListener would silently mix up the two failures, which
  // have the same signature.
  AdListener recorder(const std::string& kind) {
    return {note(kind + " loaded"), noteWhy(kind + " failed"), note(kind + " opened"),
            noteWhy(kind + " failed to show"), note(kind + " closed"), note(kind + " reward")};
  }
  // A conflict is logged by itself, without the error text, so that a test can tell it from an
  // ordinary failure.
  GamesDone result(const std::string& what) {
    return [this, what](const GamesResult& r) {
      log.push_back(what + (r.ok ? " ok" : r.conflict ? " conflict" : " failed: " + r.error));
    };
  }

  std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(true);
  // One set of fakes lasts for the whole test while restart() replaces the runtime. State kept
  // here, such as the account, the push status and what is unsupported, therefore survives a
  // restart, and state of the run does not.
  HeadlessServices hs;
  Services* s = nullptr;
  std::vector<std::string> log;
};

TEST_F(HeadlessServicesTest, StartsAsTheOutsideWorldIs) {
  EXPECT_TRUE(hs.networkUp());
  EXPECT_TRUE(s->adverts->supported());
  for (AdKind k : kAdKinds) EXPECT_FALSE(s->adverts->loaded(k));
  EXPECT_TRUE(s->games->supported());
  EXPECT_TRUE(s->games->availability().available);
  EXPECT_FALSE(s->games->signedIn());
  EXPECT_FALSE(s->games->player());
  EXPECT_TRUE(hs.savedGames().empty());
  EXPECT_TRUE(s->analytics->supported());
  EXPECT_TRUE(s->push->supported());
  EXPECT_EQ(s->push->authorisation(), PushAuthorisation::Undetermined);
  EXPECT_EQ(s->push->token(), "");
  // Exit is only noted on the runtime as a request, so the test process goes on and can check it.
  s->app->exit();
  EXPECT_TRUE(rt->exitRequested());
}

TEST_F(HeadlessServicesTest, AnInterstitialLoadsShowsAndClosesOnlyAsTheScriptSays) {
  s->adverts->setListener(AdKind::Interstitial, recorder("i"));
  s->adverts->load(AdKind::Interstitial);
  s->adverts->load(AdKind::Interstitial);  // joins the first
  // A minute of loop time passes to show that no timer completes a load in the fakes.
  rt->loop().advance(60000);
  EXPECT_TRUE(log.empty()) << "a load waits for the script";
  EXPECT_EQ(verb("ads loaded interstitial"), "");
  EXPECT_EQ(log, (std::vector<std::string>{"i loaded"}));
  // Two loads were asked for but joined into one, so a single verb answered both, with one
  // callback, and nothing is left to complete.
  EXPECT_EQ(verb("ads loaded interstitial"), "no interstitial advert load is pending");
  EXPECT_TRUE(s->adverts->loaded(AdKind::Interstitial));

  s->adverts->show(AdKind::Interstitial);
  EXPECT_EQ(log.size(), 1u) << "the opening arrives from the loop";
  turn();
  EXPECT_EQ(log.back(), "i opened");
  // Opening uses the advert up. Another show needs another load, which the refusal further down
  // confirms.
  EXPECT_FALSE(s->adverts->loaded(AdKind::Interstitial));
  EXPECT_EQ(verb("ads shown interstitial"), "");
  EXPECT_EQ(verb("ads close interstitial"), "");
  EXPECT_EQ(log.back(), "i closed");
  EXPECT_EQ(verb("ads close interstitial"), "no interstitial advert is on show");

  // Shown with none loaded, and a failed load.
  s->adverts->show(AdKind::Interstitial);
  // The show just before had nothing loaded and this load is still open. There is no turn() here,
  // yet both outcomes are in the log once the verb returns, the refused show first.
  s->adverts->load(AdKind::Interstitial);
  EXPECT_EQ(verb("ads fail interstitial"), "");
  EXPECT_EQ(log, (std::vector<std::string>{"i loaded", "i opened", "i closed",
                                           "i failed to show: no interstitial advert is loaded",
                                           "i failed: the interstitial advert did not load"}));
  EXPECT_EQ(verb("ads fail interstitial"), "no interstitial advert load is pending");
}

// The reward and the closing may come in either order, and the listener hears them in the order
// they came. Closing does not cancel a reward still owed, and a second claim for the same showing
// is refused.
TEST_F(HeadlessServicesTest, ARewardedVideoPaysOnceWhicheverComesFirst) {
  for (bool rewardFirst : {true, false}) {
    log.clear();
    s->adverts->setListener(AdKind::Rewarded, recorder("r"));
    // On the first round nothing has been shown yet. On the second the earlier video has already
    // paid, so the same refusal shows that no claim is carried over.
    EXPECT_EQ(verb("ads reward"), "no rewarded video has been shown that is still to pay its reward");
    s->adverts->load(AdKind::Rewarded);
    EXPECT_EQ(verb("ads loaded rewarded"), "");
    s->adverts->show(AdKind::Rewarded);
    turn();
    if (rewardFirst) {
      EXPECT_EQ(verb("ads reward"), "");
      EXPECT_EQ(verb("ads close rewarded"), "");
    } else {
      EXPECT_EQ(verb("ads close rewarded"), "");
      EXPECT_EQ(verb("ads reward"), "");
    }
    EXPECT_NE(verb("ads reward"), "") << "paid already";
    std::vector<std::string> want = {"r loaded", "r opened", rewardFirst ? "r reward" : "r closed",
                                     rewardFirst ? "r closed" : "r reward"};
    EXPECT_EQ(log, want);
  }
}

// Being shown and being loaded are two separate conditions, and the banner is visible when both
// hold. The messages name the one that is lacking, so the test can walk through the combinations.
TEST_F(HeadlessServicesTest, TheBannerIsOnShowWhenShownAndLoadedUntilHidden) {
  EXPECT_EQ(verb("ads shown banner"), "expected the banner advert on show, found nothing loaded or shown");
  s->adverts->show(AdKind::Banner);
  EXPECT_EQ(verb("ads shown banner"), "expected the banner advert on show, found it is shown but none is loaded");
  s->adverts->load(AdKind::Banner);
  EXPECT_EQ(verb("ads shown banner"), "expected the banner advert on show, found its load is pending");
  // The app asked for the banner before it was loaded. That wish is remembered, so completing the
  // load puts it on show without a second call to show.
  EXPECT_EQ(verb("ads loaded banner"), "");
  EXPECT_EQ(verb("ads shown banner"), "");
  EXPECT_EQ(verb("ads hidden banner"), "expected no banner advert on show, found one");
  EXPECT_EQ(verb("ads close banner"), "the banner is not closed by the player: the app hides it");
  s->adverts->hide(AdKind::Banner);
  EXPECT_EQ(verb("ads hidden banner"), "");
  // Hiding takes back the wish to show but keeps the loaded advert.
  EXPECT_EQ(verb("ads shown banner"), "expected the banner advert on show, found it is loaded but not shown");
}

TEST_F(HeadlessServicesTest, UnsupportedAdvertsDoNothingAndSurviveARestartUnlikeLoadedOnes) {
  s->adverts->load(AdKind::Interstitial);
  EXPECT_EQ(verb("ads loaded interstitial"), "");
  s->adverts->load(AdKind::Banner);
  // At this moment one advert is loaded and another is still loading. Both belong to the run that
  // ends, so afterwards the first is not loaded and the second is no longer pending.
  restart();
  EXPECT_FALSE(s->adverts->loaded(AdKind::Interstitial)) << "a loaded advert lived in the app";
  EXPECT_EQ(verb("ads loaded banner"), "no banner advert load is pending");

  s->adverts->setListener(AdKind::Interstitial, recorder("i"));
  s->adverts->load(AdKind::Interstitial);
  // Besides changing the answer of supported(), this drops the load that was waiting. Later calls
  // to load and show are ignored without calling the listener, not even its failure callbacks, so
  // an app must ask supported() instead of waiting for an answer.
  EXPECT_EQ(verb("ads unsupported"), "");
  EXPECT_FALSE(s->adverts->supported());
  EXPECT_FALSE(s->adverts->offers(AdKind::Rewarded));
  EXPECT_EQ(verb("ads loaded interstitial"), "no interstitial advert load is pending");
  s->adverts->load(AdKind::Interstitial);
  s->adverts->show(AdKind::Interstitial);
  turn();
  EXPECT_TRUE(log.empty());
  restart();
  EXPECT_FALSE(s->adverts->supported());
  // Words after a complete verb are refused with the usage text instead of being ignored.
  EXPECT_EQ(verb("ads unsupported now"), "expected service ads unsupported");
}

TEST_F(HeadlessServicesTest, SignInWaitsForTheScriptAndAnswersInTheCallersContextInOrder) {
  int pkg = rt->createContext("pkg");
  {
    // The package is the current context just while it asks. The answer arrives after this scope
    // has ended, and the callback must still find the package current, which it proves by logging
    // the context it runs in.
    Runtime::ContextScope scope(*rt, pkg);
    s->games->signIn([this](const GamesResult& r) {
      log.push_back("first " + std::string(r.ok ? "ok" : "failed") + " in " + std::to_string(rt->currentContext()));
    });
  }
  // Asked outside the package and silently, yet it waits in the same queue. One verb answers both
  // requests in the order they were made.
  s->games->signInSilently(result("second"));
  rt->loop().advance(60000);
  EXPECT_TRUE(log.empty());
  // A verb that is not understood leaves the requests waiting, so the corrected one that follows
  // can still answer them.
  EXPECT_EQ(verb("games signin maybe"), "expected service games signin ok|fail");
  EXPECT_EQ(verb("games signin ok"), "");
  EXPECT_EQ(log, (std::vector<std::string>{"first ok in " + std::to_string(pkg), "second ok"}));
  EXPECT_TRUE(s->games->signedIn());
  ASSERT_TRUE(s->games->player());
  EXPECT_EQ(s->games->player()->id, "headless-player");
  EXPECT_EQ(verb("games signin ok"), "no sign-in is pending");

  // A sign-in asked for by a package that has gone is answered to nobody.
  log.clear();
  {
    Runtime::ContextScope scope(*rt, pkg);
    s->games->signIn(result("gone"));
  }
  // Ending the context drops the callback but not the request. The scripted failure still takes
  // effect on the account, which was signed in before and is signed out afterwards.
  rt->endContext(pkg);
  EXPECT_EQ(verb("games signin fail"), "");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(s->games->signedIn());

  // The account keeps its sign-in across a restart; the pending request does not.
  s->games->signIn(result("again"));
  EXPECT_EQ(verb("games signin ok"), "");
  // Still waiting when the app restarts. Its callback is never called, so "dropped" is missing
  // from the log at the end, while the sign-in granted earlier stays.
  s->games->signIn(result("dropped"));
  restart();
  EXPECT_TRUE(s->games->signedIn());
  EXPECT_EQ(verb("games signin ok"), "no sign-in is pending");
  // The account changes during the call and the answer follows from the loop. Code that reads
  // signedIn() right after signOut already sees the new state.
  s->games->signOut(result("signout"));
  EXPECT_FALSE(s->games->signedIn());
  turn();
  EXPECT_EQ(log, (std::vector<std::string>{"again ok", "signout ok"}));
}

// No script verb is needed for these refusals, but they still come through the loop and not from
// inside the call. Callers can thus rely on their callback running after the call has returned.
TEST_F(HeadlessServicesTest, UnavailableOrUnsupportedGameServicesRefuseAtOnce) {
  EXPECT_EQ(verb("games unavailable"), "");
  EXPECT_FALSE(s->games->availability().available);
  s->games->initialise(result("init"));
  s->games->signIn(result("signin"));
  EXPECT_TRUE(log.empty());
  turn();
  EXPECT_EQ(log, (std::vector<std::string>{"init failed: game services are not available",
                                           "signin failed: game services are not available"}));
  EXPECT_EQ(verb("games available"), "");
  // Asked while the services were available, so it is answered ok even though they become
  // unsupported before the next turn. The sign-in after that change is refused.
  s->games->initialise(result("init"));
  EXPECT_EQ(verb("games unsupported"), "");
  s->games->signIn(result("signin"));
  turn();
  EXPECT_EQ(log.at(2), "init ok");
  EXPECT_EQ(log.at(3), "signin failed: game services are not supported");
}

TEST_F(HeadlessServicesTest, TheCloudHoldsWhatTheScriptPutsAndLogsEachWrite) {
  std::vector<SavedGameInfo> listed;
  // Lists and turns the loop in one go, so that the result can be read from listed straight after
  // the call. It adds one line to the log each time, which matters where the test counts back from
  // the end.
  auto list = [&] {
    s->games->listSavedGames([&](const GamesResult& r, const std::vector<SavedGameInfo>& l) {
      log.push_back(r.ok ? "listed" : "list failed: " + r.error);
      listed = l;
    });
    turn();
  };
  list();
  EXPECT_EQ(log.back(), "list failed: the player is not signed in");
  s->games->signIn(result("signin"));
  EXPECT_EQ(verb("games signin ok"), "");

  // Stands for a save made elsewhere. It appears in the listing but does not count as an upload by
  // the app, as the single upload after the first write shows.
  EXPECT_EQ(verb("games cloud {\"LearderValue\": 3, \"tcoin\": true}"), "");
  list();
  ASSERT_EQ(listed.size(), 1u);
  std::string data;
  // The name is taken from the listing, as the script verb does not give one. The callback fills
  // data by reference, and the test turns the loop before data goes out of scope.
  s->games->openSavedGame(listed[0].name, [&](const GamesResult& r, const SavedGame& g) {
    EXPECT_TRUE(r.ok) << r.error;
    data = g.data;
  });
  EXPECT_EQ(data, "") << "answered from the loop";
  turn();
  EXPECT_EQ(parseJsonText(data)->get("LearderValue").toNumber(), 3);

  s->games->writeSavedGame(listed[0].name, "Saved game", "{\"LearderValue\": 4, \"TotalHintCount\": 9}",
                           result("write"));
  turn();
  ASSERT_EQ(hs.cloudUploads().size(), 1u);
  EXPECT_EQ(hs.cloudUploads().back().get("TotalHintCount").toNumber(), 9);
  EXPECT_EQ(hs.savedGames().front().description, "Saved game");

  // Scripted failures hit the next request of their kind only.
  EXPECT_EQ(verb("games fail conflict"), "");
  EXPECT_EQ(verb("games fail write"), "");
  EXPECT_EQ(verb("games fail delete"), "expected service games fail list|open|create|write|conflict");
  // Three writes meet two scripted failures. Each failure is used up by one write, in the order
  // scripted, so the results are conflict, failed and ok.
  for (int i = 0; i < 3; ++i) s->games->writeSavedGame(listed[0].name, "d", "{}", result("write"));
  turn();
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"write conflict", "write failed: the saved games could not write (as scripted)",
                                      "write ok"}));
  // One upload from before and the single write that succeeded make two. The conflicting and the
  // failed write leave nothing.
  EXPECT_EQ(hs.cloudUploads().size(), 2u);

  // Asked while the save still exists, so it is refused although the script empties the cloud
  // before the test looks at the answer.
  s->games->createSavedGame(listed[0].name, [&](const GamesResult& r, const SavedGame&) {
    log.push_back(r.ok ? "created" : "create failed: " + r.error);
  });
  EXPECT_EQ(verb("games cloud null"), "");
  list();
  EXPECT_TRUE(listed.empty());
  // The last entry is the one list() added, so the answer to the creation stands just before it.
  EXPECT_EQ(log.at(log.size() - 2), "create failed: a saved game named 'saved game' exists");
  // Writing does not create a save. With the cloud emptied, the app has to create it first, even
  // under a name that existed before.
  s->games->writeSavedGame("saved game", "d", "{}", result("write"));
  turn();
  EXPECT_EQ(log.back(), "write failed: no saved game named 'saved game'");
  EXPECT_EQ(verb("games cloud {broken"), "bad JSON '{broken'");
  EXPECT_EQ(verb("games cloud"), "expected service games cloud JSON");
}

TEST_F(HeadlessServicesTest, TheLeaderboardTakesScoresFromASignedInPlayer) {
  // Signed out, the score is refused and not kept, so the verb finds none submitted. The request
  // to show the board opens nothing either: the list of opened things ends with one entry after
  // two requests.
  s->games->submitScore("board", 2, result("submit"));
  s->games->showLeaderboard("board");
  turn();
  EXPECT_EQ(log.back(), "submit failed: the player is not signed in");
  EXPECT_EQ(verb("games leaderboard 2"), "expected the score 2 submitted, found no score submitted");
  // An empty callback is allowed for a caller that does not need the answer, and the request still
  // waits for the script.
  s->games->signIn({});
  EXPECT_EQ(verb("games signin ok"), "");
  s->games->submitScore("board", 5, result("submit"));
  s->games->showLeaderboard("board");
  turn();
  EXPECT_EQ(log.back(), "submit ok");
  EXPECT_EQ(verb("games leaderboard 5"), "");
  // The message quotes the score found and its board, so a failing script shows what the app
  // really sent.
  EXPECT_EQ(verb("games leaderboard 4"), "expected the score 4 submitted, found 5 (to board)");
  EXPECT_EQ(verb("games leaderboard five"), "expected service games leaderboard SCORE");
  EXPECT_EQ(hs.opened(), (std::vector<std::string>{"leaderboard:board"}));
}

TEST_F(HeadlessServicesTest, AnalyticsAndLinksGoToTheLogs) {
  s->analytics->logEvent("LEVEL_END", {{"LEVEL_NAME", "3"}, {"CONTENT_TYPE", "LEVEL_ENDED"}});
  EXPECT_TRUE(s->links->open("https://example.org/store"));
  // A refused link is not noted as opened: three calls leave two entries. The fake thus applies
  // the same rule on addresses as the desktop does.
  EXPECT_FALSE(s->links->open("http://example.org/store"));
  EXPECT_TRUE(s->links->open(mailtoLink({{"a@example.org"}, {}, "Hi there", ""})));
  EXPECT_EQ(verb("analytics unsupported"), "");
  // Kept, so that a check sees the app sending while unsupported.
  s->analytics->logEvent("WHILE_UNSUPPORTED", {});
  ASSERT_EQ(hs.events().size(), 2u);
  EXPECT_EQ(hs.events()[1].name, "WHILE_UNSUPPORTED");
  EXPECT_EQ(hs.events()[0].name, "LEVEL_END");
  EXPECT_EQ(hs.events()[0].params.get("LEVEL_NAME").toText(), "3");
  EXPECT_EQ(hs.events()[0].params.get("CONTENT_TYPE").toText(), "LEVEL_ENDED");
  EXPECT_EQ(hs.opened(),
            (std::vector<std::string>{"https://example.org/store", "mailto:a@example.org?subject=Hi%20there"}));
}

TEST_F(HeadlessServicesTest, PushAsksTheScriptRegistersAndDeliversNotifications) {
  // Each callback writes its own kind of line, so that the single comparison below checks both
  // which callbacks ran and in what order.
  PushListener l;
  l.authorisationChanged = [this](PushAuthorisation a) {
    log.push_back("status " + std::string(pushAuthorisationName(a)));
  };
  l.registering = note("registering");
  l.registered = [this](const std::string& t) { log.push_back("registered " + t); };
  l.registrationChanged = [this](const std::string& t) { log.push_back("changed " + t); };
  l.registrationFailed = noteWhy("failed");
  l.notification = [this](const PushNotification& n) { log.push_back("notification " + n.category); };
  l.action = [this](const PushNotification& n) { log.push_back("action " + n.action + " of " + n.category); };
  s->push->setListener(l);
  // The categories matter later: a notification that carries an action is matched to the category
  // that declares it. The second action has the destructive mark set, and the first leaves it at
  // its default.
  s->push->setup({true,
                  true,
                  {{"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept"}, {"DELETE_IDENTIFIER", "Delete", true}}}},
                  {{"test_channel", "Test Channel"}}});
  ASSERT_TRUE(hs.pushSetup());
  EXPECT_EQ(hs.pushSetup()->categories.at(0).actions.at(1).destructive, true);
  EXPECT_EQ(hs.pushSetup()->channels.at(0).name, "Test Channel");

  // Registering before the player has agreed fails at once for good: the later agreement does not
  // revive this attempt, and the device has to register again.
  s->push->registerDevice();
  s->push->requestAuthorisation(
      [this](PushAuthorisation a) { log.push_back("asked " + std::string(pushAuthorisationName(a))); });
  EXPECT_EQ(verb("push notify"), "the device is not registered for push notifications");
  // Ten seconds pass and the question stays open. The log holds the failed registration alone,
  // since the answer has to come from the script.
  rt->loop().advance(10000);
  EXPECT_EQ(log, (std::vector<std::string>{"failed: push notifications are not authorised"}));
  // The listener hears of the new status before the callback of the one who asked, as the order in
  // the log shows.
  EXPECT_EQ(verb("push authorised"), "");
  s->push->registerDevice();
  // The registration asked for just before is finished first, with the default token. The new
  // token is then reported as a change and not as a second registration.
  EXPECT_EQ(verb("push token fresh-token"), "");
  EXPECT_EQ(verb("push notify"), "");
  // With an action named, the listener's action callback runs in place of the plain notification
  // one. The category comes from the setup, and an action that no category declares is refused.
  EXPECT_EQ(verb("push notify DELETE_IDENTIFIER"), "");
  EXPECT_EQ(verb("push notify SHARE"), "no category set up has the action 'SHARE'");
  EXPECT_EQ(log, (std::vector<std::string>{"failed: push notifications are not authorised", "status authorised",
                                           "asked authorised", "registering", "registered headless-device-token",
                                           "changed fresh-token", "notification INVITE_CATEGORY",
                                           "action DELETE_IDENTIFIER of INVITE_CATEGORY"}));
  EXPECT_EQ(s->push->token(), "fresh-token");

  // The status lives in the service: a restart reads it as the script left it.
  EXPECT_EQ(verb("push denied"), "");
  restart();
  EXPECT_EQ(s->push->authorisation(), PushAuthorisation::Denied);
  ASSERT_TRUE(s->push->canOpenSettings());
  s->push->openSettings();
  // Opening the settings is recorded among the opened links, so a script can check it without
  // leaving the app.
  EXPECT_EQ(hs.opened().back(), "app-settings:");
  EXPECT_EQ(verb("push sideways"),
            "expected service push authorised|undetermined|denied (or unsupported, token, notify)");
  EXPECT_EQ(verb("push unsupported"), "");
  EXPECT_FALSE(s->push->supported());
}

TEST_F(HeadlessServicesTest, TheNetworkSwitchReachesEveryMonitor) {
  Http http(*rt);
  std::vector<bool> reports;
  // The monitor gets its probe from the services, which is how the script's switch reaches it. It
  // reports changes only: eleven seconds of loop time with two switches give three reports, the
  // first being the state found at the start.
  NetworkMonitor monitor(*rt, s->networkProbe(http, "https://probe.example"), [&](bool up) { reports.push_back(up); });
  monitor.start();
  rt->loop().advance(1000);
  EXPECT_EQ(verb("network down"), "");
  EXPECT_FALSE(hs.networkUp());
  rt->loop().advance(5000);
  EXPECT_EQ(verb("network up"), "");
  rt->loop().advance(5000);
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
  monitor.stop();
}

// ---- desktop stand-ins ---------------------------------------------------------------

class DesktopServicesTest : public ::testing::Test {
 protected:
  // The data folder is named here but not created, so the services have to make it when they first
  // write. The clock is fixed so that time stamps can be compared exactly.
  void SetUp() override {
    dir = tmp.path() / "data";
    rt->loop().setWallClock([] { return 1767225600123.0; });  // 2026-01-01T00:00:00.123Z
  }
  void TearDown() override {
    EXPECT_TRUE(rt->warnings().empty()) << ::testing::PrintToString(rt->warnings());
  }

  void turn() { rt->loop().advance(0); }
  // A file that cannot be opened gives no lines, so a missing file shows up as a wrong count in
  // the calling test.
  static std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  GamesDone result(const std::string& what) {
    return [this, what](const GamesResult& r) { log.push_back(what + (r.ok ? " ok" : " failed: " + r.error)); };
  }
  void tap(double x, double y) {
    rt->stage().pointerDown(x, y);
    rt->stage().pointerUp();
  }
  // The centre is worked out anew for each tap, so a test does not depend on where a button is
  // laid out.
  void tapCentreOf(DisplayObject& o) {
    Point c = o.getBounds().centre();
    tap(c.x, c.y);
  }

  // The services under test are made inside the test bodies and refer to this runtime. As locals
  // they are gone before the fixture's members are destroyed.
  std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(true);
  testing_support::TempFolder tmp{"services"};
  fs::path dir;
  std::vector<std::string> log;
};

TEST_F(DesktopServicesTest, AnalyticsAppendOneJsonObjectALine) {
  fs::path file = dir / "analytics.jsonl";
  // This object lasts for one statement, so the event must be in the file once logEvent has
  // returned. The second object then has to append, since starting the file afresh would leave two
  // lines instead of three.
  FileAnalytics(*rt, file).logEvent("APP_OPEN", {{"VALUE", "Player Entry"}});
  FileAnalytics again(*rt, file);
  // The quote and the line break must be escaped in the output. A raw line break would cut the
  // object in two and spoil both the count and the parsing.
  again.logEvent("LANGUAGE", {{"ITEM_ID", "fr\"ench\nline"}, {"CONTENT_TYPE", "日本語"}});
  again.logEvent("NO_PARAMS", {});

  auto got = lines(file);
  ASSERT_EQ(got.size(), 3u);
  auto first = parseJsonText(got[0]);
  ASSERT_TRUE(first) << got[0];
  EXPECT_EQ(first->get("time").toText(), "2026-01-01T00:00:00.123Z");
  EXPECT_EQ(first->get("name").toText(), "APP_OPEN");
  EXPECT_EQ(first->get("params").get("VALUE").toText(), "Player Entry");
  auto second = parseJsonText(got[1]);
  ASSERT_TRUE(second) << got[1];
  EXPECT_EQ(second->get("params").get("ITEM_ID").toText(), "fr\"ench\nline");
  EXPECT_EQ(second->get("params").get("CONTENT_TYPE").toText(), "日本語");
  EXPECT_EQ(parseJsonText(got[2])->get("params").fields().size(), 0u);
}

// Each new LocalGameServices on the same folder plays the part of a new run of the app. Nothing is
// handed over in memory, so what the later objects know was read from the files.
TEST_F(DesktopServicesTest, TheLocalAccountKeepsItsSignInScoresAndSavedGamesAcrossRuns) {
  fs::path folder = dir / "games";
  std::string playerId;
  {
    LocalGameServices games(*rt, folder);
    EXPECT_FALSE(games.signedIn());
    // Requests are judged in the order they are made. This one comes before the sign-in and is
    // refused, while the creation after it succeeds, though the loop has not run in between.
    games.listSavedGames([&](const GamesResult& r, const std::vector<SavedGameInfo>&) { log.push_back(r.error); });
    // Silent sign-in restores an earlier one and does not make the first. In a new folder there is
    // none, so it fails.
    games.signInSilently(result("silent"));
    games.signIn(result("signin"));
    games.createSavedGame("olmiraSaveFile", [&](const GamesResult& r, const SavedGame& g) {
      log.push_back("create " + g.name + (r.ok ? " ok" : " failed"));
    });
    games.writeSavedGame("olmiraSaveFile", "Saved game", "{\"tcoin\":1}", result("write"));
    games.createSavedGame("another", {});
    // The best score is neither the first nor the last, so keeping the latest one would give 5
    // where 7 is expected below.
    for (int64_t score : {3, 7, 5}) games.submitScore("board", score, {});
    EXPECT_TRUE(log.empty()) << "answers come from the loop";
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"the player is not signed in",
                                             "silent failed: the player has not signed in", "signin ok",
                                             "create olmiraSaveFile ok", "write ok"}));
    ASSERT_TRUE(games.player());
    playerId = games.player()->id;
    EXPECT_TRUE(fs::is_regular_file(folder / "saves" / "olmiraSaveFile"));
  }

  log.clear();
  LocalGameServices games(*rt, folder);
  ASSERT_TRUE(games.signedIn()) << "signed in until signing out";
  EXPECT_EQ(games.player()->id, playerId);
  EXPECT_EQ(games.bestScore("board"), 7);
  // A board without scores has no best score, which is different from a best score of 0.
  EXPECT_EQ(games.bestScore("other"), std::nullopt);
  std::vector<SavedGameInfo> listed;
  games.listSavedGames([&](const GamesResult& r, const std::vector<SavedGameInfo>& l) {
    EXPECT_TRUE(r.ok) << r.error;
    listed = l;
  });
  SavedGame opened;
  games.openSavedGame("olmiraSaveFile", [&](const GamesResult& r, const SavedGame& g) {
    EXPECT_TRUE(r.ok) << r.error;
    opened = g;
  });
  games.createSavedGame("another", [&](const GamesResult& r, const SavedGame&) { log.push_back(r.error); });
  turn();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].name, "another");
  EXPECT_EQ(listed[1].name, "olmiraSaveFile");
  EXPECT_EQ(listed[1].description, "Saved game");
  // The time of the last write comes from the runtime's clock, which the fixture has fixed, and
  // not from the file's own time stamp.
  EXPECT_EQ(listed[1].modifiedMs, 1767225600123.0);
  EXPECT_EQ(opened.data, "{\"tcoin\":1}");
  EXPECT_EQ(log, (std::vector<std::string>{"a saved game named 'another' exists"}));

  // Signing out is stored, so a later run starts signed out. The player's identity is kept, and
  // the next sign-in gives the same id instead of a new player.
  games.signOut({});
  turn();
  LocalGameServices later(*rt, folder);
  EXPECT_FALSE(later.signedIn());
  later.signIn({});
  turn();
  EXPECT_EQ(later.player()->id, playerId) << "the same player signs in again";

  // The panel is on the stage as soon as the call returns, without a turn of the loop. Closing it
  // takes it off the stage, so it must be looked up again after that.
  later.showLeaderboard("board");
  auto* panel = dynamic_cast<Clip*>(rt->stage().getChildByName("leaderboardPanel"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->txt("score").text, "Local player   7");
  tapCentreOf(panel->mc("btnClose"));
  EXPECT_EQ(rt->stage().getChildByName("leaderboardPanel"), nullptr);
}

// Saves are stored as files under their own names, so a name must not be able to lead out of the
// folder. The check is tested directly and through creating, writing and opening, because each of
// them has to apply it.
TEST_F(DesktopServicesTest, SavedGameNamesMustBePlainFileNames) {
  fs::path folder = dir / "games";
  LocalGameServices games(*rt, folder);
  games.signIn({});
  for (const char* name : {"", ".", "..", "../escape", "a/b", "/abs", "x..y", ".hidden", "a\\b", "line\nbreak"}) {
    EXPECT_FALSE(plainSaveName(name)) << name;
    games.createSavedGame(name,
                          [&](const GamesResult& r, const SavedGame&) { log.push_back(r.ok ? "ok" : "refused"); });
    games.writeSavedGame(name, "d", "x", [&](const GamesResult& r) { log.push_back(r.ok ? "ok" : "refused"); });
    games.openSavedGame(name, [&](const GamesResult& r, const SavedGame&) { log.push_back(r.ok ? "ok" : "refused"); });
  }
  EXPECT_TRUE(plainSaveName("olmiraSaveFile"));
  // Blanks and single dots inside a name are fine. It is a leading dot or two dots in a row that
  // is refused.
  EXPECT_TRUE(plainSaveName("save 1.v2"));
  turn();
  // Ten names with three requests each give thirty refusals.
  EXPECT_EQ(log, std::vector<std::string>(30, "refused"));
  // "../escape" would land in the games folder if taken from the saves folder, and in the data
  // folder if taken from the games folder. Both places are checked.
  EXPECT_FALSE(fs::exists(dir / "escape"));
  EXPECT_FALSE(fs::exists(folder / "escape"));
  std::error_code ec;
  // The folder may never have been made, as no save was accepted. The error code keeps is_empty
  // from throwing in that case, and either outcome passes.
  EXPECT_TRUE(fs::is_empty(folder / "saves", ec) || ec) << "nothing was written";
}

TEST_F(DesktopServicesTest, TheInterstitialCannotBeClosedBeforeItsDelay) {
  // The three times, in milliseconds, are how long a load takes, how long the interstitial stays
  // closed to the player, and how long the rewarded video runs.
  OverlayAdverts ads(*rt, {800, 3000, 5000});
  std::vector<std::string> events;
  ads.setListener(AdKind::Interstitial, {[&] { events.push_back("loaded"); }, {}, [&] { events.push_back("opened"); },
                                         [&](const std::string& why) { events.push_back("no show: " + why); },
                                         [&] { events.push_back("closed"); }, {}});
  ads.show(AdKind::Interstitial);
  ads.load(AdKind::Interstitial);
  // One millisecond short of the load time, then exactly on it, so that the delay is neither
  // shorter nor longer than asked for.
  rt->loop().advance(799);
  EXPECT_FALSE(ads.loaded(AdKind::Interstitial));
  rt->loop().advance(1);
  EXPECT_TRUE(ads.loaded(AdKind::Interstitial));

  // Something of the game's under the advert.
  auto under = std::make_shared<Clip>();
  under->rect = {0, 0, 1920, 960};
  int gameClicks = 0;
  under->addEventListener(ev::click, ListenerKey::named("game"), [&](Event&) { ++gameClicks; });
  rt->stage().addChild(under);

  ads.show(AdKind::Interstitial);
  turn();
  ASSERT_TRUE(ads.showing(AdKind::Interstitial));
  Clip& panel = *ads.layer();
  // The button belongs to the advert and may disappear with it while the loop runs. The handle can
  // be tested again after each step before it is used.
  Handle<Clip> button(dynamic_cast<Clip*>(panel.find("interstitial.btnClose")));
  ASSERT_TRUE(button);
  rt->loop().advance(100);
  // After 100 ms there are 2900 left, and the count is rounded up to 3.
  EXPECT_EQ(button->txt("txt").text, "Close in 3");
  tapCentreOf(*button.get());
  tap(960, 480);
  // This makes 2900 ms in all, just under the limit of 3000, so the press on the button must still
  // do nothing. The next 150 ms pass the limit, and the same press then closes the advert.
  rt->loop().advance(2800);
  ASSERT_TRUE(button);
  tapCentreOf(*button.get());
  turn();
  ASSERT_TRUE(ads.showing(AdKind::Interstitial)) << "closable only after 3000 ms";
  EXPECT_EQ(gameClicks, 0) << "the advert takes the presses";

  rt->loop().advance(150);
  EXPECT_EQ(button->txt("txt").text, "Close");
  tapCentreOf(*button.get());
  turn();
  EXPECT_FALSE(ads.showing(AdKind::Interstitial));
  EXPECT_EQ(rt->stage().getChildByName("adverts"), nullptr) << "nothing left on the stage";
  EXPECT_EQ(events,
            (std::vector<std::string>{"no show: no interstitial advert is loaded", "loaded", "opened", "closed"}));
  // The same spot as the tap made during the advert. The game gets this one, so the first was held
  // back by the advert and did not simply miss.
  tap(960, 480);
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(DesktopServicesTest, TheRewardedVideoPaysOnceWhenItEndsThenCloses) {
  OverlayAdverts ads(*rt, {800, 3000, 5000});
  std::vector<std::string> events;
  ads.setListener(AdKind::Rewarded, {{}, {}, [&] { events.push_back("opened"); }, {},
                                     [&] { events.push_back("closed"); }, [&] { events.push_back("reward"); }});
  ads.load(AdKind::Rewarded);
  rt->loop().advance(800);
  ads.show(AdKind::Rewarded);
  // The video is 4900 of its 5000 ms along. The tap neither closes it nor brings the reward
  // forward, and the bar stands at about 0.98 of its full width.
  rt->loop().advance(4900);
  tap(960, 480);
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(ads.showing(AdKind::Rewarded));
  auto* bar = ads.layer()->find("rewarded.track.bar");
  ASSERT_TRUE(bar);
  EXPECT_GT(bar->scaleX, 0.9);
  rt->loop().advance(200);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward", "closed"}));
  EXPECT_FALSE(ads.showing(AdKind::Rewarded));
  // A long wait after the end shows that no timer is left over that could pay or close a second
  // time.
  rt->loop().advance(10000);
  EXPECT_EQ(events.size(), 3u);

  // Dismissed by the app before it ends: closed, no reward.
  ads.load(AdKind::Rewarded);
  rt->loop().advance(800);
  ads.show(AdKind::Rewarded);
  rt->loop().advance(1000);
  // Dismissed after 1000 ms. The wait that follows goes well past the video's full length, so a
  // timer that was not stopped would show up as an extra reward.
  ads.dismiss(AdKind::Rewarded);
  rt->loop().advance(10000);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward", "closed", "opened", "closed"}));
}

TEST_F(DesktopServicesTest, TheBannerIsAStripOnTopWhileShownAndLoaded) {
  // Held by pointer so that the test can destroy the service at the end while the stage lives on.
  auto ads = std::make_unique<OverlayAdverts>(*rt, DesktopServiceOptions{800, 3000, 5000});
  ads->show(AdKind::Banner);
  // With nothing loaded there is nothing to show, and the layer does not exist yet. Callers of
  // layer() must expect null.
  EXPECT_EQ(ads->layer(), nullptr);
  ads->load(AdKind::Banner);
  rt->loop().advance(800);
  ASSERT_TRUE(ads->showing(AdKind::Banner));
  DisplayObject* strip = ads->layer()->getChildByName("banner");
  ASSERT_TRUE(strip);
  Rect b = strip->getBounds();
  EXPECT_EQ(b.y, 0);
  EXPECT_EQ(b.centre().x, 960);
  EXPECT_LT(b.h, 200);

  // The game adds to the stage; the next frame puts the adverts back on top.
  auto later = std::make_shared<Clip>();
  // A child added now lies above the adverts. They are moved back to the top once per frame and
  // not on each change to the stage, so the order is right after the next frame.
  rt->stage().addChild(later);
  rt->loop().advanceFrame();
  EXPECT_EQ(rt->stage().getChildAt(rt->stage().numChildren() - 1), ads->layer());

  ads->hide(AdKind::Banner);
  EXPECT_FALSE(ads->showing(AdKind::Banner));
  EXPECT_EQ(rt->stage().getChildByName("adverts"), nullptr);
  // The banner is still loaded after being hidden, so showing it again works at once without a
  // load.
  ads->show(AdKind::Banner);
  ASSERT_TRUE(ads->showing(AdKind::Banner));
  // Destroying the service has to take its layer off the stage, even with the banner on show.
  ads.reset();
  EXPECT_EQ(rt->stage().getChildByName("adverts"), nullptr) << "gone with its service";
}

TEST_F(DesktopServicesTest, TheBundleHasEveryServiceAndReportsPushUnsupported) {
  auto s = makeDesktopServices(*rt, dir);
  // The probe is a function in the bundle and can be empty like the pointers, so it is checked
  // with them.
  ASSERT_TRUE(s->adverts && s->games && s->analytics && s->push && s->links && s->app && s->networkProbe);
  EXPECT_FALSE(s->push->supported());
  std::vector<std::string> seen;
  // Without push support the caller still gets its answers: the question is answered as denied and
  // the registration reports failure. An app that waits for either does not hang.
  s->push->requestAuthorisation([&](PushAuthorisation a) { seen.push_back(std::string(pushAuthorisationName(a))); });
  PushListener l;
  l.registrationFailed = [&](const std::string&) { seen.push_back("registration failed"); };
  s->push->setListener(l);
  s->push->registerDevice();
  turn();
  EXPECT_EQ(seen, (std::vector<std::string>{"denied", "registration failed"}));
  s->analytics->logEvent("APP_OPEN", {});
  // The bundle decides the file's name inside the data folder it is given, and the folder is
  // created on the way.
  EXPECT_EQ(lines(dir / "analytics.jsonl").size(), 1u);
  EXPECT_FALSE(s->links->open("file:///etc/passwd"));
}

}  // namespace
