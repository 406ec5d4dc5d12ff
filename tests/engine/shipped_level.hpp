// A shipped level package reached through the game's level road: the level's
// engine, its play clip and its clips by path, a scene entered with state
// fields set, the inventory slot showing an item, and the checks of what a
// hint press shows, for the fixtures of the levels' tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/level_host.hpp"
#include "fixture.hpp"

namespace engine_test {

// State fields of a level, each with its value.
using LevelState = std::vector<std::pair<const char*, int>>;

// What a hint press shows.
enum class Shows { Nothing, Free, Back, Glow, GoTo, Scan, Item, Text, Clue };

// A row of a level's hint table: in the scene, with the state fields set and
// the item (if any) in the bar, a hint press shows this.
struct HintRow {
  const char* scene;
  LevelState state;
  Shows shows;
  int frame = 0;         // of the marker or the text container
  const char* key = "";  // the HelpKey a charged hint is paid under
  int item = 0;          // an item the bar holds
};

// A row of a hint table checked by script lines: with the state fields set
// and the items in the bar, a hint press in the scene makes the lines hold
// and takes `charged` coins. `room` is the room the scene is entered from,
// where a level's fixture asks for one; `button` the HUD's hint button
// ("gamebtn") or the puzzle panel's ("puzzlebtn").
struct HintCase {
  const char* what;
  LevelState state;
  const char* scene;
  const char* shows;
  int charged;
  std::vector<int> items = {};
  const char* room = "";
  const char* button = "gamebtn";
};

class ShippedLevelTest : public EngineTest {
 public:
  using State = LevelState;

 protected:
  vortalis::LevelEngine& room() {
    auto* host = dynamic_cast<vortalis::LevelHost*>(shell().levelHost());
    return present(present(host, "the level host").engine(), "the level engine");
  }
  platform::Clip& playClip() { return present(room().gameMc.get(), "the level's play clip"); }
  // Straight into a scene, as a resumed game, a hint's jump or a hot spot
  // would; its clips then settle for settleMs.
  void go(const char* label, int settleMs = 0) {
    call([&] { playClip().gotoAndStop(label); });
    if (settleMs) play("wait " + std::to_string(settleMs) + "\n");
  }
  // Sets state fields and puts items into the bar, then sends the play clip
  // through the labels in turn (one the same as the label before it is passed
  // over), so that the last scene is entered afresh and rebuilds itself from
  // the state; its clips then settle for settleMs.
  void enterVia(std::initializer_list<const char*> labels, const State& state = {},
                const std::vector<int>& items = {}, int settleMs = 0) {
    call([&] {
      for (const auto& [name, value] : state) room().setVar(name, value);
      for (int item : items) room().visibletrue(item);
      std::string last;
      for (const char* label : labels) {
        if (label == last) continue;
        playClip().gotoAndStop(label);
        last = label;
      }
    });
    if (settleMs) play("wait " + std::to_string(settleMs) + "\n");
  }
  platform::Clip& clip(const std::string& path) {
    auto* c = dynamic_cast<platform::Clip*>(playClip().find(path));
    return present(c, path);
  }
  // The slot showing the item ("" for none).
  std::string slotOf(int item) {
    for (int k = 1; k <= 34; ++k) {
      auto* s = dynamic_cast<platform::Clip*>(playClip().find("mcContent.mcContainer.i" + std::to_string(k)));
      if (s && s->visible && s->currentFrame() == item) return "@level.mcContent.mcContainer.i" + std::to_string(k);
    }
    return "";
  }

  // ---- what a hint press shows ----
  // Every hint display cleared and the text container and the task panel
  // closed (the panel takes the screen), as before a new hint.
  void clearHints() {
    call([&] {
      room().GlowVisFalseFun();
      playClip().child("mcHintContainer").visible = false;
      playClip().child("taskcompl").visible = false;
    });
  }
  // The marker (or the text container) shows, at this frame.
  bool marker(const char* name, int frame) {
    platform::Clip& m = clip(name);
    return m.visible && m.currentFrame() == frame;
  }
  // No pointer, glow, hand or text on show.
  void expectNoHint(const std::string& where) {
    for (const char* m :
         {"BGHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc", "InvenHintpath_mc", "mcHintContainer"})
      EXPECT_FALSE(clip(m).visible) << where << " " << m;
  }
  // The shell's list of paid hints ("SarrShownHint" or "ZSarrShownHint") holds the key.
  bool paid(const char* list, const std::string& key) {
    const platform::Value& l = std::string(list) == "SarrShownHint" ? shell().SarrShownHint : shell().ZSarrShownHint;
    return l.indexOf(platform::Value(key)) >= 0;
  }
  // Checks what is on screen against a hint table's row.
  void expectHint(const HintRow& r, const std::string& where) {
    switch (r.shows) {
      case Shows::Nothing:
        expectNoHint(where);
        break;
      case Shows::Free:
        EXPECT_TRUE(marker("FreeZoomHintpath_mc", r.frame)) << where;
        break;
      case Shows::Back:
        EXPECT_TRUE(marker("DownHintpath_mc", 2)) << where;
        break;
      case Shows::Glow:
      case Shows::GoTo:
      case Shows::Scan:
        EXPECT_TRUE(marker("BGHintpath_mc", r.frame)) << where;
        break;
      case Shows::Item:
        // The hand's frame where the row gives one.
        EXPECT_TRUE(r.frame ? marker("InvenHintpath_mc", r.frame) : clip("InvenHintpath_mc").visible) << where;
        break;
      case Shows::Text:
        EXPECT_TRUE(marker("mcHintContainer", r.frame)) << where;
        break;
      case Shows::Clue:
        // The close-up's puzzle clip ("mc6" in "zoom6") shows its clue.
        EXPECT_TRUE(clip("mc" + std::string(r.scene).substr(4)).child("hint").visible) << where;
        break;
    }
  }
};

}  // namespace engine_test
