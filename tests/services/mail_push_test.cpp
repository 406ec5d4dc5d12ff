// The feedback mail, analytics, push set-up and the promotions' slot rules.
#include "platform/headless/services.hpp"
#include "platform/json.hpp"
#include "platform/services.hpp"
#include "services/promotions.hpp"
#include "tests/shell/fixture.hpp"

namespace shell_test {
namespace {

using platform::Value;

// Sets the language directly and calls ContactDetails() for each, since the texts change only when
// that call rebuilds them.
TEST_F(ShellTest, FeedbackMailSubjectFollowsEachLanguageAfterContactDetails) {
  toFirstScreen("LangBg");
  const std::vector<std::pair<std::string, std::string>> subjects = {
      {"english", "Regarding Issue/Feedback"},
      {"arabic", "فيما يتعلق بمسألة أو ردود الفعل"},
      {"french", "concernant le problème ou les commentaires"},
      {"german", "in Bezug auf Problem oder Feedback"},
      {"greek", "σχετικά με την έκδοση ή την ανατροφοδότηση"},
      {"italian", "per quanto riguarda la questione o il feedback"},
      {"polish", "dotyczące problemu lub opinii"},
      {"portuguese", "Em relação à questão / feedback"},
      {"russian", "относительно вопроса или обратной связи"},
      {"turkish", "Sayı / Geri Bildirim"},
      {"chineses", "关于问题或反馈"},
      {"chineseT", "關於問題或反饋"},
      {"danish", "vedrørende spørgsmål eller feedback"},
      {"japanese", "問題やフィードバックに関して"},
      {"korean", "문제 또는 피드백 관련"},
      {"malay", "mengenai isu atau maklum balas"},
      {"spanish", "con respecto a la cuestión o comentarios"},
      {"swedish", "angående problem eller feedback"},
      {"vietnamese", "về vấn đề hoặc phản hồi"},
      {"dutch", "over kwestie of feedback"},
      {"czech", "týkající se problému nebo zpětné vazby"},
      {"hindi", "समस्या / प्रतिक्रिया के संबंध में"},
      {"thailand", "เกี่ยวกับปัญหา / ข้อเสนอแนะ"},
      {"hungarian", "A kiadásról / visszajelzésről"},
      {"indonesia", "Mengenai Masalah / Umpan Balik"},
  };
  // Guards the table itself: a dropped row would otherwise only shrink the loop and still pass.
  ASSERT_EQ(subjects.size(), 25u);
  for (const auto& [code, subject] : subjects) {
    SCOPED_TRACE(code);
    shell().Language = code;
    shell().ContactDetails();
    EXPECT_EQ(shell().subj, subject);
    EXPECT_EQ(shell().GameName, "Vortalis");
    EXPECT_NE(shell().MySpecs.find("Vortalis\n"), std::string::npos);
    EXPECT_NE(shell().MySpecs.find(shell().version), std::string::npos);
    // The body ends with the comment label, where the player goes on typing.
    EXPECT_NE(shell().MySpecs.back(), '\n') << "no line feed at the end";
  }
}

TEST_F(ShellTest, FeedbackMailBodyLayoutAndItsOddRows) {
  toFirstScreen("LangBg");
  vortalis::GameShell& s = shell();
  // The version is fixed so that the whole body can be compared as one exact string.
  s.version = "2.5";
  s.Language = "english";
  s.ContactDetails();
  EXPECT_EQ(s.MySpecs,
            "Device OS : \nDevice Manufacturer : \nDevice Model : \n\nHello Quenlo,\n\nGame: Vortalis\n"
            "For Version: 2.5\n\nWrite Your Issue : \nFor Level: \nComment : ");
  // MyMess is the same text without the device lines: it starts at the greeting, and the rest is
  // identical.
  EXPECT_EQ(s.MyMess, s.MySpecs.substr(s.MySpecs.find("Hello")));
  s.Language = "korean";
  s.ContactDetails();
  EXPECT_NE(s.MyMess.find("안녕하십니까?,\n"), std::string::npos);
  s.Language = "indonesia";
  s.ContactDetails();
  // The doubled comma belongs to the expected text of this language's row.
  EXPECT_EQ(s.MyMess.substr(0, s.MyMess.find('\n')), "halo quenlo,,");
  // A code outside the table keeps the previous language's texts.
  s.Language = "klingon";
  s.ContactDetails();
  // The subject left over is the Indonesian one, set by the call just before, so the result for an
  // unknown code depends on call order.
  EXPECT_EQ(s.subj, "Mengenai Masalah / Umpan Balik");
  // An empty version leaves the label alone.
  s.version = "";
  s.Language = "german";
  s.ContactDetails();
  // The label is followed directly by the line feed, with no number from the earlier 2.5 left
  // behind.
  EXPECT_NE(s.MySpecs.find("\nfür Version: \n"), std::string::npos);
  // The mail link: RFC 6068, each line feed of the body as %0D%0A.
  std::string link = s.feedbackMailLink();
  EXPECT_TRUE(link.starts_with("mailto:")) << link;
  // The subject is percent-encoded as well, because its spaces could not stand in a link as they
  // are.
  EXPECT_NE(link.find("&subject=" + platform::percentEncode("in Bezug auf Problem oder Feedback")), std::string::npos);
  EXPECT_NE(link.find("%0D%0A"), std::string::npos);
  // A raw line feed must not survive, or the link would be cut or refused.
  EXPECT_EQ(link.find('\n'), std::string::npos);
}

TEST(PromotionRules, FullScreenSlotAvoidsTheLastSlot) {
  // Gives the slot used last, the random draws to hand out in order, and the slot that must
  // result.
  struct Case {
    int last;
    std::vector<int> draws;
    int slot;
  };
  const std::vector<Case> cases = {
      {3, {3, 3}, 2}, {1, {1, 1}, 2}, {4, {4, 4}, 3}, {2, {2, 1}, 1}, {0, {1}, 1}, {4, {2}, 2},
  };
  for (const Case& c : cases) {
    std::size_t i = 0;
    // A draw equal to the last slot is drawn once more, so last 2 with draws 2 and 1 gives 1. If
    // the second draw repeats too, a neighbour is taken: 3 gives 2, 4 gives 3, and 1 gives 2. at()
    // throws when a draw beyond the list is asked for, so the rows also limit how many draws are
    // made.
    int slot = vortalis::fullPromotionSlot(c.last, [&] { return c.draws.at(i++); });
    EXPECT_EQ(slot, c.slot) << "last " << c.last;
  }
}

TEST(PromotionRules, OnlyHttpsLinksAreOpened) {
  EXPECT_TRUE(vortalis::isPromotionLink("https://play.example/store/apps/details?id=a.b"));
  // The scheme is compared without regard to case.
  EXPECT_TRUE(vortalis::isPromotionLink("HTTPS://play.example/x"));
  // The scheme alone is not enough: a link with no host and one containing a space are refused
  // too.
  for (const char* bad : {"http://play.example/x", "mailto:a@b.example", "javascript:alert(1)", "", "https://",
                          "file:///etc/passwd", "https://a.example/x y"})
    EXPECT_FALSE(vortalis::isPromotionLink(bad)) << bad;
}

TEST_F(ShellTest, AppOpenEventAtTheMainTitleAndNothingWithoutAnalytics) {
  play("mark\nwaitfor label @shell LangBg 30000\nexpect event APP_OPEN VALUE=\"Player Entry\"\n");
  // Analytics support is set before the new launch reaches its first label, so the whole start
  // runs without it.
  driver.reset();
  play("service analytics unsupported\nmark\nwaitfor label @shell LangBg 30000\n");
  EXPECT_TRUE(game().services().events().empty());
}

TEST_F(ShellTest, NewReleaseButtonOffersTheFallbackGameAndLogsOnlyFromFrame4) {
  // A second start with no language choice stored, which brings the button up early in the start
  // sequence.
  Value store = Value::object();
  store.set("tcoin", 0);
  store.set("SessionNumber", 1);
  writeStore(store);
  settings["promoFolder"] = "https://127.0.0.1:1/";  // nothing answers: the fallback game stays
  // The button already works at this early label and opens the panel, but the tap must leave the
  // event list empty.
  play("waitfor label @shell uiload 10000\nmark\ntap @shell.newReleaseButton\nexpect visible @shell.askpanel\n");
  EXPECT_EQ(shell().UrlSGet1, shell().context().settings.get("promoFallbackLink"));
  EXPECT_TRUE(game().services().events().empty());
  // The panel is closed first, and then the same button is tapped again after the analytics label;
  // this time the event is logged.
  play("tap @shell.askpanel.no\nwaitfor label @shell ganalytics 10000\nwait 100\ntap @shell.newReleaseButton\n"
       "expect event NEW_RELEASE ITEM_ID=\"Vortalis Games\" CONTENT_TYPE=NEW_RELEASE\n");
}

TEST_F(ShellTest, PushSetUpPerAuthorisation) {
  // Undetermined: the set-up is recorded and permission asked for; nothing registers.
  play("waitfor label @shell coremob 30000\n");
  {
    // The reference is confined to this block, so nothing can use it after the restart below
    // replaces the game.
    const auto& setup = game().services().pushSetup();
    // Stops the test here if no set-up was recorded, because the lines below read through it.
    ASSERT_TRUE(setup);
    EXPECT_TRUE(setup->production);
    EXPECT_TRUE(setup->showInForeground);
    ASSERT_EQ(setup->categories.size(), 1u);
    EXPECT_EQ(setup->categories[0].id, "INVITE_CATEGORY");
    ASSERT_EQ(setup->categories[0].actions.size(), 2u);
    EXPECT_EQ(setup->categories[0].actions[0].id, "ACCEPT_IDENTIFIER");
    EXPECT_EQ(setup->categories[0].actions[1].title, "Delete");
    EXPECT_TRUE(setup->categories[0].actions[1].destructive);
    ASSERT_EQ(setup->channels.size(), 1u);
    EXPECT_EQ(setup->channels[0].id, "test_channel");
    EXPECT_EQ(setup->channels[0].name, "Test Channel");
  }
  // The token is looked up through the shell on each call, so the lambda still works after a
  // restart.
  auto token = [&] { return shell().context().services->push->token(); };
  EXPECT_EQ(token(), "");
  // Granted now, the device registers at the next start; a notification then changes nothing.
  play("service push authorised\nrestart\nwaitfor label @shell coremob 30000\nwait 100\n");
  EXPECT_EQ(token(), "headless-device-token");
  play("waitfor label @shell LangBg 30000\nwait 1000\n");
  // The whole store is compared as JSON text, so a change to any key by the notification would
  // show.
  std::string before = platform::toJsonText(stored());
  play("mark\nservice push notify ACCEPT_IDENTIFIER\nwait 1000\nexpect label @shell LangBg\n");
  EXPECT_EQ(platform::toJsonText(stored()), before);
  // The accept action opens no link and logs no event; the shell also stays on the same label.
  EXPECT_TRUE(game().services().opened().empty());
  EXPECT_TRUE(game().services().events().empty());
  // Denied: the settings page opens at every start.
  play("service push denied\nrestart\nmark\nwaitfor label @shell coremob 30000\nexpect opened app-settings:\n"
       "restart\nmark\nwaitfor label @shell coremob 30000\nexpect opened app-settings:\n");
}

}  // namespace
}  // namespace shell_test
