// The rooms: "main1" with its hot spots and its clips.
#include "levels/level11/level11.hpp"

#include <string>

namespace level11 {

using platform::Clip;

void Mgamecontainer11::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  showChild("cutscene2", false);
  showChild("zoom2", false);
  showChild("zoom7", var("aliencount") >= 11 && var("puzzle11") >= 1);
  showChild("alienic", var("puzzle42") < 1);
  if (Clip* counter = playChild("alienic"))
    if (Clip* box = platform::childClip(counter, "atxt")) box->txt("alientxt").text = std::to_string(var("aliencount"));
  if (var("aliencount") >= 11) showChild("main2", false);
  if (var("task1") < 1) taskappearfun();
  showChild("zoom6", var("puzzle1") >= 2 && var("puzzle2") >= 2 && var("puzzle30") >= 2);
  if (var("puzzle31") >= 1) seeHintArr.setAt(4, 1);
  // The way to the third room opens with the power unit powered, and stays
  // open from then on.
  bool powered = var("puzzle32") >= 2;
  showChild("main3", powered);
  showChild("passage3", powered);
  if (var("puzzle1") >= 2 && var("puzzle2") >= 2) showChild("zoom1", false);
  onLabel(play.mc("mc7"), "a1", &Mgamecontainer11::mc7fun1);
}

// The card machine at rest: the room takes input again.
void Mgamecontainer11::mc7fun1() {
  enabletrue();
  if (Clip* machine = playChild("mc7")) machine->stop();
}

}  // namespace level11
