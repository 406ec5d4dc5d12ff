// Every item hint's hand of every shipped level starts on the slot of the
// window it leaves from and lands where the item is used: the mark it leaves
// touches a drop target of that item in that scene.
#include <string>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

using platform::Clip;

class ShippedHintPathsTest : public ShippedLevelTest, public ::testing::WithParamInterface<int> {};

Clip* child(Clip* parent, const std::string& name) {
  return parent ? dynamic_cast<Clip*>(parent->getChildByName(name)) : nullptr;
}

TEST_P(ShippedHintPathsTest, EachHandStartsOnItsSlotAndLandsOnItsTarget) {
  play(toLevelTitle(GetParam()));
  play("tap @level.playbt.*\nexpect label @level main1\n");
  std::vector<std::string> faults;
  call([&] {
    vortalis::LevelEngine& lv = room();
    Clip& scene = playClip();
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
  std::string list;
  for (const auto& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "level " << GetParam() << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedHintPathsTest, ::testing::Range(1, 12),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace engine_test
