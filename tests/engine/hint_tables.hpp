// What one press of the hint button chooses in a shipped level, scene by
// scene and state by state: each case enters its scene afresh from a state
// where every field is 0 but its own, the bar holding only its items and no
// hint paid yet, and names what the press shows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {

// A case of a level's hint table: in the scene, with the state fields set and
// the items in the bar, a press shows this: "goto 8 main2" (a go-there hint to
// hot spot 8 of that room), "glow 3" (the room's hot spot 3), "item 4" (an
// item hint, "item 8 id 109" where it is paid under an id of its own),
// "text 201" (an instruction text), "pointer 2" (a free pointer at that
// frame), "back" (the back pointer) or "none".
struct HintChoice {
  const char* scene;
  LevelState state;
  const char* shows;
  std::vector<int> items = {};
};

class HintTableTest : public ShippedLevelTest {
 protected:
  // The scenes a case's scene is entered from (the second for the first).
  void enterFrom(const char* first, const char* second) {
    via1 = first;
    via2 = second;
  }

  std::string choose(const char* scene, const State& state, const std::vector<int>& items) {
    call([&] {
      vortalis::LevelEngine& e = room();
      // The hot spots marked as visited, as the new game left them.
      if (!started) seeHintStart = e.seeHintArr.copyArray();
      started = true;
      e.seeHintArr = seeHintStart.copyArray();
      // Every field back to 0 or false, and so into the save record.
      std::vector<std::string> names;
      for (const auto& field : e.vars.all()) names.push_back(field.name);
      for (const std::string& name : names) {
        const bool number = e.vars.typeOf(name) == platform::FieldSet::Type::Int;
        e.setVar(name, number ? Value(0) : Value(false));
      }
      for (const auto& [name, value] : state) e.setVar(name, value);
      for (int item = 1; item <= 40; ++item) e.visiblefalse(item);
      for (int item : items) e.visibletrue(item);
      shell().SarrShownHint = Value::array();
      shell().ZSarrShownHint = Value::array();
      shell().TotalHintCount = 1000;
      playClip().gotoAndStop(std::string(scene) == via1 ? via2 : via1);
      playClip().gotoAndStop(scene);
    });
    play("wait 150\n");
    const std::string label = playClip().currentLabel();
    if (label != scene) return "not in " + std::string(scene) + " but in " + label;
    clearHints();
    std::string shown;
    call([&] {
      vortalis::LevelEngine& e = room();
      e.HID = e.zoomID = e.invDisNo = e.DummyNo = e.ComeId = -1;
      e.HintCountFun1();
      shown = describe();
    });
    return shown;
  }

  // Runs the level's cases, each one reported by its scene and state.
  void expectChoices(std::span<const HintChoice> cases) {
    for (const HintChoice& c : cases) {
      std::string where = c.scene;
      for (const auto& [name, value] : c.state) where += " " + std::string(name) + "=" + std::to_string(value);
      for (int item : c.items) where += " item" + std::to_string(item);
      EXPECT_EQ(choose(c.scene, c.state, c.items), c.shows) << where;
    }
  }

 private:
  // What the markers and the text container show after the press.
  std::string describe() {
    vortalis::LevelEngine& e = room();
    std::vector<std::string> parts;
    auto shows = [&](const char* name) {
      auto* m = dynamic_cast<platform::Clip*>(playClip().getChildByName(name));
      return m && m->visible;
    };
    if (shows("BGHintpath_mc"))
      parts.push_back(e.ComeId == 2 ? "goto " + std::to_string(e.HID) + " " + e.backGoLabel
                                    : "glow " + std::to_string(e.HID));
    if (shows("InvenHintpath_mc"))
      parts.push_back("item " + std::to_string(e.invDisNo) +
                      (e.zoomID != 100 + e.invDisNo ? " id " + std::to_string(e.zoomID) : ""));
    if (shows("mcHintContainer")) parts.push_back("text " + std::to_string(e.zoomID));
    if (shows("FreeZoomHintpath_mc")) parts.push_back("pointer " + std::to_string(e.DummyNo));
    if (shows("DownHintpath_mc")) parts.push_back("back");
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out.empty() ? "none" : out;
  }

  bool started = false;
  Value seeHintStart;
  const char* via1 = "zoom1";
  const char* via2 = "zoom2";
};

}  // namespace engine_test
