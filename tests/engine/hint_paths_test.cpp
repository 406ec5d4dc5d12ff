// Every item hint's hand of every shipped level starts on the slot of the
// window it leaves from and lands where the item is used: the mark it leaves
// touches a drop target of that item in that scene. Every room's hotspot glow
// lies on the hotspot it names.
#include <string>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

using platform::Clip;

// Runs a check over the level's play clip on its first room and reports the
// faults it lists.
class ShippedHintPathsTest : public ShippedLevelTest, public ::testing::WithParamInterface<int> {
 protected:
  template <class F>
  void expectNoFaults(F check) {
    play(toLevelTitle(GetParam()));
    play("tap @level.playbt.*\nexpect label @level main1\n");
    std::vector<std::string> faults;
    call([&] { check(room(), playClip(), faults); });
    std::string list;
    for (const auto& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "level " << GetParam() << ":" << list;
  }
};

Clip* child(Clip* parent, const std::string& name) {
  return parent ? dynamic_cast<Clip*>(parent->getChildByName(name)) : nullptr;
}

TEST_P(ShippedHintPathsTest, EachHandStartsOnItsSlotAndLandsOnItsTarget) {
  expectNoFaults([&](vortalis::LevelEngine& lv, Clip& scene, std::vector<std::string>& faults) {
    ASSERT_TRUE(lv.Hand_mc1 && lv.handTarget);
    for (const auto& [key, frame] : lv.handPaths) {
      const auto& [label, item] = key;
      std::string where = label + " item " + std::to_string(item) + " frame " + std::to_string(frame);
      if (!scene.hasLabel(label)) {
        faults.push_back(where + ": no such scene");
        continue;
      }
      scene.gotoAndStop(label);
      Clip* marker = child(&scene, "InvenHintpath_mc");
      if (!marker) {
        faults.push_back(where + ": no hint marker");
        continue;
      }
      marker->visible = true;
      marker->gotoAndStop(frame);
      for (int w = 1; w <= 4; ++w) {
        Clip* start = child(marker, "ImcHintVis" + std::to_string(w));
        auto* window = scene.find("mcContent.Hhit" + std::to_string(w));
        if (!start || !window) {
          faults.push_back(where + ": no start or window " + std::to_string(w));
          continue;
        }
        start->addChild(lv.Hand_mc1);
        if (!window->getBounds().contains(lv.Hand_mc1->getBounds().centre()))
          faults.push_back(where + ": the hand leaves window " + std::to_string(w) + " off its slot");
      }
      Clip* end = child(marker, "mcHintVis1");
      if (!end) {
        faults.push_back(where + ": no end");
        continue;
      }
      end->addChild(lv.handTarget);
      bool named = false, touched = false;
      for (const auto& rule : lv.useRules) {
        if (rule.scene != label || rule.item != item) continue;
        const platform::DisplayObject* target = scene.find(rule.target);
        if (!target) continue;
        named = true;
        touched = touched || lv.handTarget->hitTestObject(*target);
      }
      if (named && !touched) faults.push_back(where + ": the hand lands off the item's target");
      marker->visible = false;
    }
  });
}

// Level 1's glow frames follow its go-to indexes, which name other hotspots
// than its scan order (its scan only ever yields index 1), and level 10's
// glow 6 is its go-to index 6: both are left out of this check.
class ShippedHotspotGlowsTest : public ShippedHintPathsTest {};

TEST_P(ShippedHotspotGlowsTest, EachHotspotGlowLiesOnItsHotspot) {
  expectNoFaults([&](vortalis::LevelEngine& lv, Clip& scene, std::vector<std::string>& faults) {
    for (const std::string& label : lv.hintRooms) {
      if (!scene.hasLabel(label)) continue;
      scene.gotoAndStop(label);
      Clip* marker = child(&scene, "BGHintpath_mc");
      if (!marker) continue;
      for (int k = 1; k <= lv.hotspotCount && k < static_cast<int>(lv.main1Arr.length()); ++k) {
        const platform::DisplayObject* spot =
            scene.getChildByName("zoom" + lv.main1Arr.at(static_cast<std::size_t>(k)).toText());
        if (!spot) continue;
        std::string where = label + " hotspot " + std::to_string(k);
        marker->visible = true;
        marker->gotoAndStop(k);
        Clip* holder = child(marker, "mcHintVis");
        if (!holder) {
          faults.push_back(where + ": no glow holder");
          continue;
        }
        holder->addChild(lv.hintGlow);
        const platform::Rect glow = lv.hintGlow->getBounds(), thing = spot->getBounds();
        if (!glow.contains(thing.centre()) && !thing.contains(glow.centre()))
          faults.push_back(where + ": the glow lies off " + spot->name);
      }
      marker->visible = false;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedHintPathsTest, ::testing::Range(1, 12),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedHotspotGlowsTest, ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace engine_test
