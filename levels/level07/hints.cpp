// The hint rules: in a room the first hot spot still showing glows (charged
// once), and a glow already bought lets the room's next step speak; in a
// close-up the first of its rules that holds. Free pointers and the back
// pointer cost nothing; every other hint is charged once per id for all time.
#include "levels/level07/level07.hpp"
#include "shell/game_shell.hpp"

namespace level07 {

using platform::DisplayObject;

// ---- the rooms -----------------------------------------------------------------------------------

// The first visible hot spot of indexes from..to glows. True when its glow
// still has to be paid: the decision ends there.
bool Mgamecontainer7::roomGlow(int from, int to) {
  for (int k = from; k <= to; ++k) {
    DisplayObject* spot = game().getChildByName("zoom" + main1Arr.at(static_cast<std::size_t>(k)).toText());
    if (!spot || !spot->visible) continue;
    HID = k;
    ComeId = 0;
    HEnterCom = true;
    if (owned("SarrShownHint", std::to_string(levelNumber()) + std::to_string(k))) {
      showHint();
      return false;
    }
    if (vortalis::GameShell* s = shell())
      s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), k, 0);
    return true;
  }
  return false;
}

bool Mgamecontainer7::main2GoTo() {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle20") < 1)
    hintGoTo(8, "main2");
  else if (v("puzzle13") != 2)
    hintGoTo(9, "main2");
  else if (v("puzzle32") != 1 || v("puzzle14") != 1)
    hintGoTo(13, "main2");
  else if (v("puzzle33") != 1 || v("puzzle15") != 1)
    hintGoTo(14, "main2");
  else if (v("puzzle34") != 1 || v("puzzle16") != 1)
    hintGoTo(15, "main2");
  else
    return false;
  return true;
}

void Mgamecontainer7::HintCountFun1() {
  playsound("Marrowsnd");
  GlowVisFalseFun();
  HEnterCom = false;
  const std::string scene = game().currentLabel();
  if (scene == "main1") {
    if (roomGlow(1, 5)) return;
    if (var("puzzle5") == 1 && var("puzzle7") != 1)
      hintGoTo(6, "main1");
    else if (var("puzzle7") == 1)
      hintGoTo(7, "main1");
    if (!HEnterCom) DownVisible();
  } else if (scene == "main2") {
    if (roomGlow(8, 12)) return;
    if (!main2GoTo() && !HEnterCom) DownVisible();
  } else {
    conditionCheck();
  }
}

// ---- the close-ups ---------------------------------------------------------------------------------

// The steps before the items under the water, in the order the level needs them
// (the gear cabinet's and the gear box's rules): true when one of them gave a hint.
bool Mgamecontainer7::machineGoTo() {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle22") != 1 || v("puzzle23") != 1)
    hintGoTo(1, "main1");
  else if (v("puzzle24") < 1 || v("puzzle25") < 1)
    hintGoTo(2, "main1");
  else if (v("puzzle2") < 2)
    hintGoTo(3, "main1");
  else if (v("puzzle20") < 1)
    hintGoTo(8, "main2");
  else if (v("puzzle13") < 2)
    hintGoTo(9, "main2");
  else if (v("puzzle3") != 2)
    hintGoTo(4, "main1");
  else if (v("puzzle4") != 1)
    hintGoTo(5, "main1");
  else if (v("puzzle5") != 1)
    hintGoTo(4, "main1");
  else if (v("puzzle7") != 1)
    hintGoTo(6, "main1");
  else if (v("puzzle14") != 1)
    hintGoTo(13, "main2");
  else if (v("puzzle15") != 1)
    hintGoTo(14, "main2");
  else if (v("puzzle16") != 1)
    hintGoTo(15, "main2");
  else if (v("puzzle17") == 0)
    hintGoTo(12, "main2");
  else if (v("puzzle18") < 1)
    hintGoTo(10, "main2");
  else if (v("puzzle19") < 1)
    hintGoTo(11, "main2");
  else
    return false;
  return true;
}

void Mgamecontainer7::conditionCheck() {
  const std::string scene = game().currentLabel();
  const auto v = [this](const char* name) { return var(name); };
  if (scene == "zoom1") {
    if (v("puzzle22") == 0)
      hintFreePointer(2);
    else if (v("puzzle23") == 0)
      hintFreePointer(3);
    else if (v("puzzle24") < 1)
      hintFreePointer(37);
    else if (v("puzzle25") < 1)
      hintFreePointer(38);
    else
      DownVisible();
  } else if (scene == "zoom2") {
    if (v("puzzle22") == 0)
      hintGoTo(1, "main1");
    else if (v("puzzle2") == 0)
      hintItem(1);
    else if (v("puzzle2") == 1)
      hintFreePointer(4);
  } else if (scene == "zoom3") {
    if (v("puzzle22") < 1)
      hintGoTo(1, "main1");
    else if (v("puzzle2") < 2)
      hintGoTo(3, "main1");
    else if (v("puzzle3") < 1)
      hintFreePointer(5);
    else if (v("puzzle20") < 1)
      hintGoTo(8, "main2");
    else if (v("puzzle13") < 2)
      hintGoTo(9, "main2");
    else if (v("puzzle3") < 2)
      hintItem(4);
    else if (v("puzzle4") < 1)
      hintGoTo(5, "main1");
    else if (v("puzzle3") == 2)
      hintFreePointer(5);
  } else if (scene == "zoom4") {
    if (v("puzzle20") < 1)
      hintGoTo(8, "main2");
    else if (v("puzzle13") < 2)
      hintGoTo(9, "main2");
    else if (v("puzzle5") == 0)
      hintGoTo(4, "main1");
  } else if (scene == "zoom5") {
    if (v("puzzle4") != 1)
      hintGoTo(5, "main1");
    else if (v("puzzle5") != 1)
      hintInstruction(201);
  } else if (scene == "zoom6") {
    if (v("puzzle22") < 1)
      hintGoTo(1, "main1");
    else if (v("puzzle2") < 2)
      hintGoTo(3, "main1");
    else if (v("puzzle20") < 1)
      hintGoTo(8, "main2");
    else if (v("puzzle13") < 2)
      hintGoTo(9, "main2");
    else if (v("puzzle5") < 1)
      hintGoTo(4, "main1");
    else if (v("puzzle6") == 0)
      hintFreePointer(6);
    else
      DownVisible();
  } else if (scene == "zoom7") {
    if (v("puzzle7") == 0) hintInstruction(202);
  } else if (scene == "zoom9") {
    if (v("puzzle24") == 0)
      hintFreePointer(7);
    else if (v("puzzle25") == 0)
      hintFreePointer(8);
    else
      DownVisible();
  } else if (scene == "zoom13") {
    if (v("puzzle20") == 0)
      hintGoTo(8, "main2");
    else if (v("puzzle13") == 0)
      hintInstruction(203);
    else if (v("puzzle13") == 1)
      hintFreePointer(9);
    else
      DownVisible();
  } else if (scene == "zoom14") {
    if (v("puzzle14") == 0) hintInstruction(204);
  } else if (scene == "zoom15") {
    if (v("puzzle15") == 0) hintInstruction(205);
  } else if (scene == "zoom16") {
    if (v("puzzle20") == 0)
      hintGoTo(8, "main2");
    else if (v("puzzle13") != 2)
      hintGoTo(9, "main2");
    else if (v("puzzle14") == 0)
      hintGoTo(13, "main2");
    else if (v("puzzle15") == 0)
      hintGoTo(14, "main2");
    else if (v("puzzle23") == 0)
      hintGoTo(1, "main1");
    else if (v("puzzle24") == 0)
      hintGoTo(2, "main1");
    else if (v("puzzle16") == 0)
      hintItem(2);
  } else if (scene == "zoom17" || scene == "zoom18" || scene == "zoom19") {
    const char* key = scene == "zoom17" ? "puzzle17" : scene == "zoom18" ? "puzzle18" : "puzzle19";
    if (v(key) == 0)
      hintFreePointer(scene == "zoom17" ? 10 : scene == "zoom18" ? 11 : 12);
    else
      DownVisible();
  } else if (scene == "zoom20") {
    if (v("puzzle13") != 2) hintGoTo(9, "main2");
  } else if (scene == "zoom10") {
    if (machineGoTo()) return;
    if (v("puzzle40") < 1 || v("puzzle41") < 1 || v("puzzle44") < 1 || v("puzzle10") < 1)
      hintItem(3);
    else if (v("puzzle10") < 2)
      hintItem(5);
  } else if (scene == "zoom8") {
    if (!machineGoTo()) hintFreePointer(13);
  }
}

}  // namespace level07
