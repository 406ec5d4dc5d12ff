// The hint rules: the first room's and the third room's own rows, then one
// table of rows per view. An item hint is offered only for an item in the
// bar; every other paid hint is charged once per id for all time.
#include "levels/level11/level11.hpp"

namespace level11 {

using platform::Clip;

bool Mgamecontainer11::holds(int32_t item) const {
  for (int k = 1; k <= 34; ++k)
    if (Clip* s = slot(k); s && s->visible && s->currentFrame() == item) return true;
  return false;
}

bool Mgamecontainer11::shown(const char* name) const {
  platform::DisplayObject* o = gameMc ? gameMc->getChildByName(name) : nullptr;
  return o && o->visible;
}

bool Mgamecontainer11::itemHint(int32_t item, int32_t id) {
  if (!holds(item)) return false;
  hintItem(item, id);
  return true;
}

bool Mgamecontainer11::goTo(int32_t index, const char* room) {
  hintGoTo(index, room);
  return true;
}

bool Mgamecontainer11::pointer(int32_t frame) {
  hintFreePointer(frame);
  return true;
}

bool Mgamecontainer11::backPointer() {
  HEnterCom = true;
  DownVisible();
  return true;
}

void Mgamecontainer11::HintCountFun1() {
  playsound("Marrowsnd");
  showNamed("Mtxt", false);
  GlowVisFalseFun();
  HEnterCom = false;
  bool tasksOpen = var("tasvar1") < 1 || var("tasvar2") < 1 || var("tasvar3") < 1;
  if (inScene("main1") && tasksOpen)
    main1Hint();
  else if (inScene("main3") && !shown("alien"))
    main3Hint();
  else
    conditionCheck();
}

bool Mgamecontainer11::itemViewHints() {
  return (var("puzzle20") >= 1 && var("ipuzzle1") < 2 && itemHint(4, 104)) ||
         (var("puzzle21") >= 1 && var("ipuzzle2") < 2 && itemHint(16, 116));
}

void Mgamecontainer11::main1Hint() {
  if (shown("main2") && var("aliencount") < 11) {
    goTo(5, "main1");
  } else if (var("puzzle11") >= 1 && var("aliencount") >= 11) {
    goTo(6, "main1");
  } else if (!hotspotHint(1, 4) && !itemViewHints()) {
    backPointer();
  }
}

void Mgamecontainer11::main3Hint() {
  const char* lying[] = {"aobj1", "aobj2", "aobj3", "obj1", "obj2"};
  for (int k = 0; k < 5; ++k)
    if (shown(lying[k])) {
      goTo(7 + k, "main3");
      return;
    }
  if (!shown("zoom8") && !shown("zoom9") && var("puzzle10") < 1) {
    goTo(14, "main3");
    return;
  }
  if (hotspotHint(12, 13) || hotspotHint(15, 16) || itemViewHints()) return;
  if (shown("main1")) backPointer();
}

// A clip of the scene at `label`.
bool Mgamecontainer11::at(const char* clip, const char* label) const {
  Clip* c = sceneClip(clip);
  return c && c->currentLabel() == label;
}

void Mgamecontainer11::conditionCheck() {
  const auto v = [this](const char* key) { return var(key); };
  if (inScene("zoom1")) {
    (v("puzzle1") < 2 || v("puzzle2") < 2) ? pointer(2) : backPointer();
  } else if (inScene("zoom3")) {
    (v("puzzle3") < 1 && pointer(4)) || (v("puzzle1") < 2 && goTo(1, "main1")) ||
        (v("puzzle30") < 1 && itemHint(1, 121)) || (v("puzzle30") < 2 && pointer(5)) || backPointer();
  } else if (inScene("zoom4")) {
    hintInstruction(152);
  } else if (inScene("main2")) {
    (v("puzzle1") < 2 && goTo(1, "main1")) || (v("puzzle2") < 2 && goTo(2, "main1")) ||
        (v("puzzle30") < 2 && goTo(3, "main1")) || (v("puzzle32") < 1 && itemHint(3, 103)) ||
        (v("puzzle32") < 2 && itemHint(2, 102)) || pointer(6);
  } else if (inScene("zoom6")) {
    (at("puzz6", "a1") && pointer(32)) || (at("puzz6", "a2") && pointer(33));
  } else if (inScene("zoom7")) {
    Clip* reader = sceneClip("puzz9");
    Clip* holder = reader ? platform::childClip(reader, "a1") : nullptr;
    Clip* card = holder ? platform::childClip(holder, "card") : nullptr;
    bool ready = at("puzz9", "a3") && card && card->currentLabel() == "a2";
    (at("puzz9", "a1") && pointer(31)) ||
        (ready && v("puzzle11") >= 1 && v("aliencount") >= 11 && v("puzzle43") < 1 && itemHint(10, 110)) ||
        (at("puzz9", "a3") && !ready && backPointer());
  } else if (inScene("zoom8")) {
    (v("puzzle8") < 1 && itemHint(1, 122)) || (v("puzzle8") < 2 && pointer(7)) || backPointer();
  } else if (inScene("zoom9")) {
    (v("puzzle9") < 1 && itemHint(1, 123)) || (v("puzzle9") < 2 && pointer(8)) || (v("puzzle39") < 1 && pointer(9)) ||
        backPointer();
  } else if (inScene("zoom10")) {
    if (!(v("puzzle39") < 1 && goTo(13, "main3")) && !(v("ipuzzle3") < 1 && itemHint(17, 139))) hintInstruction(151);
  } else if (inScene("zoom11")) {
    (v("puzzle39") < 1 && goTo(13, "main3")) || (v("ipuzzle3") < 1 && itemHint(17, 139)) ||
        (v("puzzle10") < 1 && goTo(14, "main3")) || (v("puzzle11") < 1 && pointer(10)) || backPointer();
  } else if (inScene("zoom12")) {
    if (at("mc12", "a1")) {
      hintInstruction(154);
    } else if (at("mc12", "a2")) {
      const char* parts[] = {"puzzle26", "puzzle27", "puzzle28", "puzzle29"};
      for (int k = 0; k < 4; ++k)
        if (v(parts[k]) < 1) {
          pointer(11 + k);
          return;
        }
      backPointer();
    }
  } else if (inScene("iner1")) {
    (v("ipuzzle1") < 1 && itemHint(1, 124)) || (v("ipuzzle1") < 2 && pointer(15)) || backPointer();
  } else if (inScene("iner2")) {
    v("ipuzzle2") < 2 ? pointer(16) : backPointer();
  } else if (inScene("iner3")) {
    goTo(14, "main3");
  }
}

}  // namespace level11
