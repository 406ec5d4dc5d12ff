// Level 11's first two rooms past their puzzles: the panel opened, the Wire
// cut free with the Blade, the door opened by the answered dialogue, the
// power unit taking the Wire before the Power Cell, the card machine that
// gives the third task once, and the outro that ends the level once.
#include <string>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

class Level11Rooms : public ShippedLevelTest {
 protected:
  // From a fresh game: the intro let go, the Blade and the Power Cell taken.
  void SetUp() override {
    ShippedLevelTest::SetUp();
    play(toLevelTitle(11));
    play(R"(
      tap @level.playbt.*
      tap @level.taskcompl.btclose
      waitfor label @level.cutscene1.cuts1 a3 5000
      tap @level.cutscene1.cuts1.closebtn
      waitfor label @level.cutscene1.cuts1 a4 5000
      tap @level.cutscene1.cuts1.closebtn
      waitfor hidden @level.cutscene1 5000
      tap @level.zoom1
      tap @level.mc1
      waitfor label @level.mc1 a2 3000
      tap @level.mc1.oc
      wait 3000
      tap @level.mc1.oc1
      wait 3000
      tap @level.downbtn
      expect label @level main1
    )");
  }
  // The level state changed as the puzzles would, then `scene` entered.
  void setAndEnter(const State& state, const char* scene) { enterVia({"zoom5", scene}, state, {}, 100); }
  // The strip's slot that shows `item`, as a script path.
  std::string slotOf(int item) {
    std::string path = ShippedLevelTest::slotOf(item);
    EXPECT_FALSE(path.empty()) << "no slot shows item " << item;
    return path;
  }
  platform::Point stagePoint(const char* path) {
    platform::Point p{};
    call([&] {
      if (auto* o = room().gameMc->find(path)) p = o->localToGlobal({0, 0});
    });
    return p;
  }
};

TEST_F(Level11Rooms, TheSolvedSliderOpensThePanelAndTheBladeCutsTheWireFree) {
  // The slider solved: the panel opens on the way back into its view.
  setAndEnter({{"puzzle3", 1}}, "zoom3");
  play(R"(
    expect hidden @level.zoom4
    waitfor label @level.mc3a a2 5000
    expect var puzzle3 2
    expect var procount 8
    expect visible @level.Mtxt
    expect frame @level.Mtxt 3
    expect layout @stage
  )");
  // The Power Cell cuts nothing; the Blade does and comes back.
  play(R"(
    drag @level.mcContent.mcContainer.i1 @level.mc3a.mc3b
    wait 300
    expect var puzzle30 0
    drag @level.mcContent.mcContainer.i2 @level.mc3a.mc3b
    waitfor label @level.mc3a.mc3b a2 3000
    expect var puzzle30 1
    expect var procount 10
    expect frame @level.mcContent.mcContainer.i1 2
    expect frame @level.mcContent.mcContainer.i2 1
    tap @level.mc3a.mc3b.oc
    wait 3000
    expect var puzzle30 2
    expect var procount 12
    expect frame @level.Mtxt 11
    expect frame @level.mcContent.mcContainer.i1 3
    expect layout @stage
    tap @level.downbtn
    expect label @level main1
    expect hidden @level.zoom3
    expect visible @level.zoom6
    expect label @level.mc3 a2
    expect label @level.mc3a a2
  )");
}

TEST_F(Level11Rooms, TheDoorOpensOnceAndThePowerUnitTakesTheWireBeforeTheCell) {
  setAndEnter({{"puzzle3", 2}, {"puzzle30", 1}}, "zoom3");
  play("tap @level.mc3a.mc3b.oc\nwait 3000\ntap @level.downbtn\nexpect visible @level.zoom6\n");
  // The dialogue answered: back in the room the door opens, one step.
  int before = 0;
  call([&] { before = room().var("procount"); });
  setAndEnter({{"puzzle31", 1}}, "main1");
  play(R"(
    waitfor label @level.mc6 a2 5000
    expect var puzzle31 2
    expect hidden @level.zoom6
    expect visible @level.main2
    expect visible @level.main2lbl
    expect layout @stage
  )");
  call([&] { EXPECT_EQ(room().var("procount"), before + 2); });
  // Entering again opens it at once and counts nothing more.
  setAndEnter({}, "main1");
  play("expect label @level.mc6 a2\nexpect visible @level.main2\n");
  call([&] { EXPECT_EQ(room().var("procount"), before + 2); });
  // The power room: caption 3 until it is wired; the cell is refused first, a drop
  // beside the unit misses it, one on the middle of its face is taken.
  play(R"(
    tap @level.main2
    expect label @level main2
    expect visible @level.Mtxt
    expect frame @level.Mtxt 3
    expect layout @stage
    expect frame @level.mcContent.mcContainer.i1 3
    expect frame @level.mcContent.mcContainer.i2 2
    drag @level.mcContent.mcContainer.i2 @level.mc50.hit
    wait 300
    expect var puzzle32 0
    press @level.mcContent.mcContainer.i1
    move 300 400
    release
    wait 300
    expect var puzzle32 0
    drag @level.mcContent.mcContainer.i1 @level.mc50
    waitfor label @level.mc50 a2 3000
    expect var puzzle32 1
    expect visible @level.Mtxt
    drag @level.mcContent.mcContainer.i1 @level.mc50.hit
    waitfor label @level.mc50 a3 3000
    expect var puzzle32 2
    expect frame @level.mcContent.mcContainer.i1 1
    expect hidden @level.mcContent.mcContainer.i2
    expect layout @stage
    tap @level.downbtn
    expect label @level main1
    expect hidden @level.main2
    expect visible @level.main3
    expect label @level.mc50 a3
  )");
}

TEST_F(Level11Rooms, TheCardMachineGivesTheThirdTaskOnceAndTheOutroEndsTheLevelOnce) {
  setAndEnter({{"tasvar1", 2}, {"tasvar2", 2}, {"puzzle42", 1}, {"puzzle43", 1}, {"aliencount", 11}}, "main1");
  play(R"(
    waitfor label @level.mc51 a2 5000
    expect var tasvar3 0
    wait 600
    expect var tasvar3 1
    expect visible @level.taskcompl
    expect hidden @level.alienic
  )");
  call([&] { EXPECT_TRUE(room().gameMc->mouseChildren); });
  // Closing the panel plays the outro, with input off until the level ends.
  play(R"(
    tap @level.taskcompl.btclose
    wait 400
    expect visible @level.cutscene2.cuts2
    expect hidden @level.taskcompl
  )");
  call([&] { EXPECT_FALSE(room().gameMc->mouseChildren); });
  play(R"(
    waitfor hidden @level.cutscene2 10000
    waitfor label @level cong 20000
  )");
}

TEST_F(Level11Rooms, TheCardMachineStandsStillAfterTheThirdTaskAndInputStaysOn) {
  // The task granted and the room left with its panel open: the next entry
  // shows the machine at its end, with input on.
  setAndEnter({{"tasvar1", 0}, {"puzzle43", 1}, {"tasvar3", 1}}, "main1");
  play("wait 100\nexpect label @level.mc7 a2\nexpect label @level.mc51 a2\nwait 600\n");
  call([&] { EXPECT_TRUE(room().gameMc->mouseChildren); });
  play("tap @level.zoom3\nexpect label @level zoom3\n");
}

TEST_F(Level11Rooms, ElevenPartsAreCountedWhereverTheyLieAndTheAlienIsAssembled) {
  setAndEnter({{"puzzle3", 2}, {"puzzle30", 2}, {"puzzle31", 2}, {"puzzle32", 2}}, "main3");
  play(R"(
    expect label @level main3
    expect visible @level.main1
    expect hidden @level.alien
    expect layout @stage
    tap @level.aobj1
    wait 1100
    expect var aliencount 1
    expect text @level.alienic.atxt.alientxt 1
    expect hidden @level.aobj1
    tap @level.aobj2
    wait 1100
    tap @level.aobj3
    wait 1100
    expect var puzzle53 1
    tap @level.obj1
    wait 3000
    tap @level.obj2
    wait 3000
    expect var puzzle20 1
    expect var puzzle21 1
    expect var collected1 true
  )");
  // Too few parts: the counter gives caption 4 and starts nothing.
  play("tap @level.alienic\nexpect frame @level.Mtxt 4\nexpect hidden @level.alien\n");
  // The capsule, cut with the Blade, gives part 4; it flies to the counter
  // from inside the view, in the stage's coordinates.
  play("tap @level.zoom8\nexpect label @level zoom8\nexpect frame @level.Mtxt 3\n");
  play("drag " + slotOf(1) + " @level.mc8\nwaitfor label @level.mc8 a2 3000\nexpect var puzzle8 1\n");
  slotOf(1);
  play("tap @level.mc8.aobj4\nwait 600\n");
  platform::Point counter = stagePoint("alienic");
  platform::Point part = stagePoint("mc8.aobj4");
  EXPECT_NEAR(part.x, counter.x, 1);
  EXPECT_NEAR(part.y, counter.y, 1);
  play("wait 600\nexpect var puzzle8 2\nexpect var aliencount 4\nexpect layout @stage\ntap @level.downbtn\n"
       "expect hidden @level.zoom8\n");
  // The locker: part 5 and the Chip Clue.
  play("tap @level.zoom9\n");
  play("drag " + slotOf(1) + " @level.mc9\nwaitfor label @level.mc9 a2 3000\n");
  play("tap @level.mc9.oc\nwait 3000\ntap @level.mc9.aobj5\nwait 1100\nexpect var puzzle39 1\nexpect var aliencount 5\n");
  play("tap @level.downbtn\nexpect hidden @level.zoom9\n");
  // The Chip Clue's close-up counts once; the Case opens on a tap and gives part 10.
  play("press " + slotOf(17) + "\nrelease\nexpect label @level iner3\nexpect var ipuzzle3 1\nexpect layout @stage\n");
  play("tap @level.closeBtn\nexpect label @level main3\n");
  play("press " + slotOf(16) + "\nrelease\nexpect label @level iner2\nexpect layout @stage\n");
  play("tap @level.imc2\nwaitfor label @level.imc2 a2 3000\nexpect var ipuzzle2 1\n");
  play("tap @level.imc2.aobj10\nwait 1100\nexpect var ipuzzle2 2\nexpect var aliencount 6\n");
  play("tap @level.closeBtn\nexpect label @level main3\n");
  // The tile puzzle's four parts as its view leaves them; the eleventh
  // part, in the projector's close-up, brings the room back without the
  // projector and the case.
  call([&] {
    for (const char* key : {"puzzle26", "puzzle27", "puzzle28", "puzzle29"}) room().setVar(key, 1);
    room().setVar("aliencount", 10);
  });
  play("press " + slotOf(4) + "\nrelease\nexpect label @level iner1\nexpect frame @level.Mtxt 3\n");
  play("drag " + slotOf(1) + " @level.imc1\nwaitfor label @level.imc1 a2 3000\nexpect var ipuzzle1 1\n");
  play("tap @level.imc1.aobj11\nwait 1100\nexpect var aliencount 11\nexpect label @level main3\nexpect layout @stage\n");
  call([&] {
    for (int k = 1; k <= 34; ++k) {
      auto* s = dynamic_cast<platform::Clip*>(room().mcContent->find("mcContainer.i" + std::to_string(k)));
      if (s && s->visible) {
        EXPECT_TRUE(s->currentFrame() != 4 && s->currentFrame() != 16) << "slot " << k;
      }
    }
  });
  // The lock opened as its view leaves it: the card taken in the compartment's view.
  setAndEnter({{"puzzle10", 1}}, "zoom11");
  play("expect label @level.mc11 a2\ntap @level.mc11.oc\nwait 3000\nexpect var puzzle11 1\ntap @level.downbtn\n");
  play(R"(
    expect label @level main3
    expect visible @level.handj
    expect hidden @level.main1
    expect hidden @level.zoom11
    tap @level.alienic
    waitfor label @level.alien a2 5000
    expect var puzzle45 1
    expect visible @level.alien.fixMc
    expect layout @stage
    tap @level.alien.fixMc
    waitfor hidden @level.alien 5000
    expect var puzzle45 2
    expect var puzzle42 1
    expect var tasvar2 1
    expect visible @level.taskcompl
    expect hidden @level.alienic
    expect visible @level.main1
  )");
}


TEST_F(Level11Rooms, EachStateShowsItsOneHintAndAnItemNotHeldIsNotOffered) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<const char*, int>> state;
    const char* scene;
    const char* expect;  // script lines checked after the request
    int cost;            // coins the request takes
    const char* button = "gamebtn";
  };
  const Case cases[] = {
      {"the box emptied: the panel glows", {}, "main1",
       "expect frame @level.BGHintpath_mc 3\nexpect shell SarrShownHint [\"111\",\"113\"]\n", 5},
      {"the door open: the way to the power room, as a go-there hint", {{"puzzle31", 2}}, "main1",
       "expect label @level main1\nexpect frame @level.BGHintpath_mc 5\n", 5},
      {"the opened panel: the Blade's hand glides to the holder", {{"puzzle3", 2}}, "zoom3",
       "expect frame @level.InvenHintpath_mc 9\nexpect shell ZSarrShownHint [\"115\",\"11121\"]\n", 5},
      {"the power unit wired but the Power Cell not in the bar: no item hint, the pointer",
       {{"puzzle32", 1}, {"puzzle30", 2}, {"puzzle31", 2}}, "main2", "expect frame @level.FreeZoomHintpath_mc 6\n", 0},
      {"the locker cut, its part taken, the Chip Clue left: a free pointer",
       {{"puzzle9", 2}, {"puzzle32", 2}}, "zoom9", "expect frame @level.FreeZoomHintpath_mc 9\n", 0},
      {"the Chip Clue's close-up: back to the third room, the lock's cover glows", {}, "iner3",
       "expect label @level main3\nexpect frame @level.BGHintpath_mc 14\n", 5},
      {"the sliding lock: its picture", {{"puzzle3", 0}}, "zoom4",
       "expect visible @level.mcHintContainer\nexpect frame @level.mcHintContainer 2\n", 5, "puzzlebtn"},
      {"every task done: nothing", {{"tasvar1", 2}, {"tasvar2", 2}, {"tasvar3", 2}, {"puzzle43", 0}}, "main1",
       "expect hidden @level.BGHintpath_mc\nexpect hidden @level.DownHintpath_mc\n", 0},
      {"the box shut, its view entered before: its glow is free",
       {{"tasvar1", 0}, {"tasvar2", 0}, {"tasvar3", 0}, {"puzzle1", 0}, {"puzzle2", 1}}, "main1",
       "expect frame @level.BGHintpath_mc 1\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    call([&] {
      if (std::string(c.scene) == "main2") room().visiblefalse(2);
      room().GlowVisFalseFun();
      room().showNamed("mcHintContainer", false);
    });
    double before = room().coins();
    setAndEnter(c.state, c.scene);
    play(std::string("tap @level.") + c.button + ".*.hint_btn\nwaitfor hidden @level.HideMc 3000\nwait 300\n");
    play(c.expect);
    play("expect layout @stage\n");
    EXPECT_EQ(room().coins(), before - c.cost);
  }
}


TEST_F(Level11Rooms, TheDialoguesAndTheReadersPointersStandOnTheRightChoice) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<const char*, int>> state;
    const char* scene;
    const char* before;  // presses that bring the view to its stage
    const char* right;
    const char* wrong;
  };
  const Case cases[] = {
      {"the door's first question", {{"puzzle30", 2}}, "zoom6", "", "puzz6.a1", "puzz6.a2"},
      {"the door's second question", {{"puzzle30", 2}}, "zoom6",
       "tap @level.puzz6.a1\nwaitfor label @level.puzz6 a2 2000\n", "puzz6.a1", "puzz6.a2"},
      {"the machine's menu", {{"puzzle3", 2}, {"puzzle31", 2}, {"puzzle32", 2}}, "zoom7", "", "puzz9.a4", "puzz9.a3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    call([&] { room().GlowVisFalseFun(); });
    setAndEnter(c.state, c.scene);
    play(std::string(c.before) + "tap @level.gamebtn.*.hint_btn\nwaitfor hidden @level.HideMc 3000\nwait 300\n");
    call([&] {
      ASSERT_TRUE(room().hintGlow);
      platform::Point glow = room().hintGlow->getBounds().centre();
      auto* right = room().gameMc->find(c.right);
      auto* wrong = room().gameMc->find(c.wrong);
      ASSERT_TRUE(right && wrong);
      EXPECT_TRUE(right->getBounds().contains(glow)) << glow.x << "," << glow.y;
      EXPECT_FALSE(wrong->getBounds().contains(glow));
    });
  }
}


TEST_F(Level11Rooms, AGrantedLevelSkipClosesTheMenuBeforeTheEndPanel) {
  play("tap @level.gamebtn.*.Menu\nwait 500\nexpect visible @level.HideMc\n");
  call([&] { room().level_skipfun(true); });
  play("wait 300\nexpect label @level cong\nexpect hidden @level.HideMc\nexpect hidden @level.gamebtn.*.menuPanel\n");
  EXPECT_FALSE(room().pausevar);
}

}  // namespace
}  // namespace engine_test
