// The inner views of the examined items, opened from the bar: the Tv and the
// Tape recorder, cut open with the Saw, give two Magnets each; each pair of
// Steel batons takes two Magnets and gives an Opener. A view records no
// scene: the resume scene stays the one it was opened from.
#include "levels/level06/level06.hpp"

namespace level06 {

using platform::Clip;

// ---- the Tv ----------------------------------------------------------------------------------------

void Mgamecontainer6::iner2Handler() {
  Clip& tv = game().mc("imc2");
  tv.stop();
  onLabel(tv, "a1", &Mgamecontainer6::imc2fun1);
  onLabel(tv, "a2", &Mgamecontainer6::imc2fun2);
  onLabel(tv, "s1", &Mgamecontainer6::imc2s1fun2);
}

void Mgamecontainer6::imc2fun1() {
  enabletrue();
  Clip* tv = sceneClip("imc2");
  if (!tv) return;
  tv->stop();
  if (var("ipuzzle2") >= 1) tv->gotoAndStop("a2");
}

void Mgamecontainer6::imc2fun2() {
  enabletrue();
  Clip* tv = sceneClip("imc2");
  if (!tv) return;
  tv->stop();
  // The caption says there are two Magnets inside.
  MFun15();
  // The Saw comes back while the other device is still to be cut.
  if (var("ipuzzle1") < 1 || var("ipuzzle2") < 1 || var("ipuzzle3") < 1) visibletrue(7);
  offerPickup(childClip(tv, "obj9"), 3, 9, "ipuzzle2", 2);
  offerPickup(childClip(tv, "obj8"), 2, 9, "puzzle13");
}

// ---- the Tape recorder ---------------------------------------------------------------------------------

void Mgamecontainer6::iner3Handler() {
  Clip& recorder = game().mc("imc3");
  onLabel(recorder, "a1", &Mgamecontainer6::imc3fun1);
  onLabel(recorder, "a2", &Mgamecontainer6::imc3fun2);
  onLabel(recorder, "s1", &Mgamecontainer6::imc3s1fun2);
}

void Mgamecontainer6::imc3fun1() {
  enabletrue();
  Clip* recorder = sceneClip("imc3");
  if (!recorder) return;
  recorder->stop();
  if (var("ipuzzle3") >= 1) recorder->gotoAndStop("a2");
}

void Mgamecontainer6::imc3fun2() {
  enabletrue();
  Clip* recorder = sceneClip("imc3");
  if (!recorder) return;
  recorder->stop();
  if (var("ipuzzle1") < 1 || var("ipuzzle2") < 1 || var("ipuzzle3") < 1) visibletrue(7);
  offerPickup(childClip(recorder, "obj13"), 1, 11, "ipuzzle4");
  offerPickup(childClip(recorder, "obj14"), 2, 11, "ipuzzle8");
}

// ---- the Steel batons --------------------------------------------------------------------------------------

void Mgamecontainer6::iner4Handler() {
  Clip& batons = game().mc("imc4");
  for (int k = 1; k <= 4; ++k) {
    const std::string label = "a" + std::to_string(k);
    batons.addFrameScript(label, [this, k] { batonsLabel("imc4", "ipuzzle5", 13, k); });
  }
}

void Mgamecontainer6::iner5Handler() {
  Clip& batons = game().mc("imc5");
  for (int k = 1; k <= 4; ++k) {
    const std::string label = "a" + std::to_string(k);
    batons.addFrameScript(label, [this, k] { batonsLabel("imc5", "ipuzzle6", 15, k); });
  }
}

void Mgamecontainer6::batonsLabel(const char* clip, const char* key, int32_t opener, int label) {
  enabletrue();
  Clip* batons = sceneClip(clip);
  if (!batons) return;
  batons->stop();
  const int32_t placed = var(key);
  switch (label) {
    case 1:
      if (placed >= 1) batons->gotoAndStop("a2");
      break;
    case 2:
      if (placed >= 2) batons->gotoAndStop("a3");
      break;
    case 3:
      batons->gotoAndStop("a4");
      break;
    default:
      if (placed >= 3)
        batons->visible = false;
      else
        object_takenfun(batons, opener, key, placed);
  }
}

}  // namespace level06
