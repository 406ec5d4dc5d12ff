// A level's screens as a player sees them in one language: the layout check,
// and in a language of another script no English word on show. A level's test
// fixture that offers clip(path) (a clip of the play clip) gains check, show
// and hide.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "latin_words.hpp"
#include "platform/display.hpp"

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

}  // namespace engine_test
