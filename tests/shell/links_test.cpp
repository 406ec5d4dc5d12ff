// The buttons that open pages and mails from the title screen's popups: the
// contact popup, the privacy popup, rate-us and the design panel's promotion
// tiles. Links to stores and other games go through the link confirmation.
#include "tests/shell/fixture.hpp"

#include "platform/display.hpp"

namespace shell_test {
namespace {

using platform::Value;

class LinksTest : public ShellTest {
 protected:
  void toTitle() {
    writeStore(Value::object({{"tcoin", 0}, {"LangPanelSaw", true}}));
    toFirstScreen("Title");
    play("waitfor visible @shell.start_mc 5000\n");
  }
  std::string setting(const char* key) { return shell().context().settings.get(key); }
  void call(const std::function<void()>& fn) {
    rt().invoke("test", fn);
    rt().settle();
  }
};

TEST_F(LinksTest, TheContactPopupsButtonsOpenTheMailAndThePages) {
  toTitle();
  play("tap @shell.setting_mc1\ntap @shell.settingPanels.Contact_Us\nexpect visible @shell.mailpop\n");
  for (const auto& [button, address] : socialButtons()) {
    SCOPED_TRACE(button);
    play("mark\ntap @shell.mailpop." + button + "\nexpect opened " + address +
         "\nexpect played arrowsnd\nexpect visible @shell.mailpop\n");
  }
  play("mark\ntap @shell.mailpop.btnClose\nexpect hidden @shell.mailpop\nexpect played arrowsnd\n");
}

TEST_F(LinksTest, ThePrivacyPopupTurnsItsPagesAndMailsTheContact) {
  toTitle();
  play(R"(
    tap @shell.setting_mc1
    tap @shell.settingPanels.privacy
    expect visible @shell.privacy
    expect hidden @shell.privacy.prev
    tap @shell.privacy.nxt
    expect hidden @shell.privacy.nxt
    wait 600
    expect visible @shell.privacy.prev
    mark
    tap @shell.privacy.mc.ct
    expect opened mailto:
    tap @shell.privacy.prev
    expect hidden @shell.privacy.prev
    wait 600
    expect visible @shell.privacy.nxt
    tap @shell.privacy.cls
    expect hidden @shell.privacy
  )");
  EXPECT_EQ(shell().mc("privacy").mc("mc").x, 112) << "back on the first page";
}

TEST_F(LinksTest, RateUsOpensTheStorePage) {
  toTitle();
  const std::string store = setting("storePage");
  // The settings panel's rate button opens it at once.
  play("tap @shell.setting_mc1\nmark\ntap @shell.settingPanels.rate_mc\nexpect opened " + store +
       "\nexpect event RATE ITEM_ID=\"Setting\"\ntap @shell.settingPanels.close_btn\n");
  // The exit panel's asks first.
  play("key back\nmark\ntap @shell.exit_panel.rate_btn\nexpect visible @shell.askpanel\n");
  EXPECT_TRUE(game().services().opened().empty()) << "opened before the confirmation";
  play("tap @shell.askpanel.yes\nexpect opened " + store +
       "\nexpect hidden @shell.askpanel\ntap @shell.exit_panel.enter_inside\n");
  // The rating popup: its rate button, then Yes; its Later goes to the contact popup.
  call([&] { shell().rateuspanell(); });
  play("mark\ntap @shell.mc_special25.email_btn\nexpect frame @shell.mc_special25 2\n"
       "tap @shell.mc_special25.yes_btn\nexpect opened " + store + "\n");
  EXPECT_TRUE(shell().ULrateusstar);
  call([&] { shell().rateuspanell(); });
  play("tap @shell.mc_special25.latr_btn\nexpect hidden @shell.mc_special25\nexpect visible @shell.mailpop\n");
}

TEST_F(LinksTest, APromotionTileOpensItsGamesPageOnlyAfterTheConfirmation) {
  toTitle();
  const char* const classes[] = {"Symbol3copy4_134", "Symbol4_137", "Symbol5copy_138"};
  for (int tile = 1; tile <= 3; ++tile) {
    SCOPED_TRACE(tile);
    // The tiles' place in the panel is the art's; one is set on the stage alone.
    call([&] {
      auto t = rt().classes().create<platform::Clip>(classes[tile - 1]);
      t->name = "tile";
      shell().addChild(t);
    });
    play("mark\ntap @shell.tile.txt\nexpect visible @shell.askpanel\nexpect played arrowsnd\n");
    EXPECT_TRUE(game().services().opened().empty()) << "opened before the confirmation";
    play("tap @shell.askpanel.yes\nexpect opened " + setting(("promoTile" + std::to_string(tile)).c_str()) + "\n");
    call([&] { shell().removeChild(shell().getChildByName("tile")); });
  }
}

}  // namespace
}  // namespace shell_test
