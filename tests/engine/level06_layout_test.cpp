// Level 6 as a player sees it in Arabic (right to left) and in Chinese: every
// scene, close-up, puzzle and inner view in its states, the captions, the text
// container's texts, the task panel and the menu pass the layout check and show
// no English word.
#include "screen_check.hpp"

namespace engine_test {
namespace {

class Level06Layout : public LevelLayout {
 protected:
  Level06Layout() : LevelLayout({6, "zoom9", "zoom6", 1500}) {}
};

TEST_P(Level06Layout, EveryScreenOfTheLevel) {
  toRoom();
  showItems({1, 2, 3, 4, 5, 7, 9, 10, 11, 13, 15});
  checkScreens({
      {"main1", {}},
      {"zoom1", {}},
      {"zoom2", {}},
      {"zoom2", {{"puzzle2", 1}}},
      {"zoom3", {}},
      {"zoom3", {{"puzzle3", 1}}},
      {"zoom4", {}},
      {"zoom4", {{"puzzle4", 1}}},
      {"zoom11", {}},
      {"main2", {}},
      {"zoom6", {}},
      {"zoom7", {}},
      {"zoom8", {}},
      {"zoom7", {{"puzzle20", 1}}},
      {"zoom9", {}},
      {"zoom9", {{"puzzle9", 1}}},
      {"zoom10", {}},
      {"zoom10", {{"puzzle10", 1}}},
      {"zoom10", {{"puzzle10", 2}}},
      {"iner2", {}},
      {"iner2", {{"ipuzzle2", 1}}},
      {"iner3", {{"ipuzzle3", 1}}},
      {"iner4", {}},
      {"iner4", {{"ipuzzle5", 2}}},
      {"iner5", {{"ipuzzle6", 1}}},
      {"zoom12", {}},
      {"zoom12", {{"puzzle12", 2}, {"tasvar3", 2}}},
      {"main1", {{"puzzle22", 1}, {"puzzle16", 1}}},
      {"main2", {{"puzzle7", 1}, {"puzzle8", 1}, {"puzzle10", 3}}},
  });
  checkTaskPanel();
  checkOverlays({5, 7, 9, 10}, {2, 3, 4, 5, 6});
}

INSTANTIATE_TEST_SUITE_P(Languages, Level06Layout, layoutLanguages(), layoutLanguageName);

}  // namespace
}  // namespace engine_test
