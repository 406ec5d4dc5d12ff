// A level's screens as a player sees them in one language: the layout check,
// and in a language of another script no English word on show. A level's test
// fixture that offers clip(path) (a clip of the play clip) gains check, show
// and hide. LevelLayout runs a shipped level's list of scenes in Arabic and in
// Chinese.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "latin_words.hpp"
#include "platform/display.hpp"
#include "shipped_level.hpp"

namespace engine_test {

template <class Fixture>
class ScreenCheck : public Fixture {
 protected:
  // The LanguageCode the screens are shown in.
  virtual std::string language() const = 0;

  void check(const std::string& what) {
    this->out.str("");
    int rc = this->game().run("expect layout @stage\n");
    EXPECT_EQ(rc, 0) << language() << " " << what << "\n" << this->out.str();
    if (language() == "english") return;
    std::vector<std::string> english;
    this->call([&] { latinTextsOnShow(this->rt().stage(), "@stage", english); });
    std::string list;
    for (const auto& e : english) list += "\n  " + e;
    EXPECT_TRUE(english.empty()) << language() << " " << what << ":" << list;
  }
  // Shows the clip at a frame, its text clips in the language.
  void show(const char* path, int frame) {
    this->call([&] {
      platform::Clip& c = this->clip(path);
      c.visible = true;
      c.gotoAndStop(frame);
      for (const char* t : {"txt", "txt1"})
        if (auto* text = dynamic_cast<platform::Clip*>(c.getChildByName(t))) text->gotoAndStop(language());
    });
  }
  void hide(const char* path) {
    this->call([&] { this->clip(path).visible = false; });
  }
  // The play screen's overlays one at a time: the caption clip at each of its
  // frames, the text container at each of its frames, then the menu panel.
  void checkOverlays(std::initializer_list<int> captions, std::initializer_list<int> texts) {
    for (int f : captions) {
      show("Mtxt", f);
      check("caption " + std::to_string(f));
    }
    hide("Mtxt");
    for (int f : texts) {
      show("mcHintContainer", f);
      check("text container " + std::to_string(f));
    }
    hide("mcHintContainer");
    this->play("tap @level.gamebtn.*.Menu\nwait 600\n");
    check("menu panel");
  }
};

// A scene of a level, entered with these state fields set.
struct Screen {
  using State = LevelState;
  const char* scene;
  State state;
};

// A language of the layout tests and its position in the language panel.
using LayoutLanguage = std::pair<const char*, int>;

// A new game of a shipped level in the language of the test's parameter; its
// scenes entered from another one so that their clips settle, each checked
// with the captions and the task panel that its state brings hidden (they are
// checked on their own).
class LevelLayout : public ScreenCheck<ShippedLevelTest>, public ::testing::WithParamInterface<LayoutLanguage> {
 protected:
  // The level, the scene the play clip passes through on its way to any
  // other, the one it passes through on its way to that one, and how long the
  // scene's clips take to settle.
  struct Passage {
    int level;
    const char* through;
    const char* throughElse;
    int settleMs;
  };
  explicit LevelLayout(Passage passage) : passage_(passage) {}

  std::string language() const override { return GetParam().first; }

  // The language chosen in the panel at the first launch, then a new game.
  void toRoom() {
    play("waitfor label @shell LangBg 30000\ntap @shell.Lmc.LangPanel.l" + std::to_string(GetParam().second) + "\n");
    newGameIn(passage_.level);
  }
  // Each of the items in the bar, so that every name shows.
  void showItems(std::initializer_list<int> items) {
    call([&] {
      for (int item : items) room().visibletrue(item);
    });
  }
  // Sets state fields, then sends the play clip through another scene to this
  // one, whose clips settle.
  void enter(const char* label, const State& values = {}) {
    enterVia({std::string(label) == passage_.through ? passage_.throughElse : passage_.through, label}, values, {},
             passage_.settleMs);
  }
  void checkScreens(const std::vector<Screen>& screens) {
    for (const Screen& s : screens) {
      enter(s.scene, s.state);
      hide("Mtxt");
      hide("taskcompl");
      check(s.scene);
    }
  }
  // The task panel over the first room, closed again after the check.
  void checkTaskPanel() {
    enter("main1");
    call([&] { room().taskappearfun(); });
    play("wait 1000\n");
    check("task panel");
    hide("taskcompl");
  }

 private:
  Passage passage_;
};

// Arabic (right to left) and Chinese, and the tests named after them.
inline auto layoutLanguages() {
  return ::testing::Values(LayoutLanguage{"arabic", 2}, LayoutLanguage{"chineses", 11});
}
inline std::string layoutLanguageName(const ::testing::TestParamInfo<LayoutLanguage>& info) {
  return info.param.first;
}

}  // namespace engine_test
