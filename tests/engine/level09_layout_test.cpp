// Level 9 as a player sees it in Arabic (right to left) and in Chinese: every
// room, close-up and inner view in its states, the welding machine from its
// first state to its last, the captions, the text container's texts, the task
// panel and the menu pass the layout check and show no English word.
#include "screen_check.hpp"

namespace engine_test {
namespace {

class Level09Layout : public LevelLayout {
 protected:
  Level09Layout() : LevelLayout({9, "main2", "main1", 3000}) {}
};

TEST_P(Level09Layout, EveryScreenOfTheLevel) {
  toRoom();
  showItems({1, 2, 3, 5, 6, 7, 8});
  const Screen::State wired = {{"puzzle8", 1}, {"puzzle12", 1}, {"puzzle31", 1}};
  checkScreens({
      {"main1", {}},
      {"zoom1", {}},
      {"zoom2", {}},
      {"zoom3", {{"puzzle3", 1}}},
      {"main2", {}},
      {"zoom8", {}},
      {"main2", {{"puzzle8", 1}}},
      {"zoom10", {}},
      {"zoom12", {}},
      {"zoom12", {{"puzzle12", 1}}},
      {"main2", wired},
      {"zoom13", {{"puzzle31", 0}}},
      {"zoom13", {{"puzzle31", 1}}},
      {"zoom13", {{"puzzle13", 1}}},
      {"zoom13", {{"puzzle14", 1}, {"puzzle17", 1}}},
      {"zoom14", {{"puzzle15", 1}}},
      {"main2", {{"puzzle15", 1}}},
      {"iner1", {}},
      {"iner1", {{"ipuzzle1", 1}}},
      {"iner2", {}},
      {"main1", {{"puzzle1", 2}, {"puzzle2", 2}, {"puzzle30", 1}, {"puzzle16", 1}}},
      {"zoom4", {}},
      {"zoom4", {{"ipuzzle15", 1}, {"puzzle4", 1}, {"puzzle29", 1}}},
      {"zoom4", {{"puzzle5", 1}, {"puzzle38", 1}}},
      {"zoom4", {{"puzzle4", 2}}},
      {"zoom4", {{"puzzle40", 1}, {"puzzle33", 1}}},
      {"zoom4", {{"puzzle6", 1}, {"puzzle51", 1}}},
      {"zoom7", {}},
      {"zoom4", {{"puzzle44", 1}}},
      {"zoom4", {{"puzzle41", 1}, {"tasvar3", 1}}},
  });
  checkTaskPanel();
  checkOverlays({2, 3}, {1, 6, 7, 8});
}

INSTANTIATE_TEST_SUITE_P(Languages, Level09Layout, layoutLanguages(), layoutLanguageName);

}  // namespace
}  // namespace engine_test
