/*
 * Keeps a tree of display objects, runs their timelines and turns pointer input into events on
 * them. A Clip owns its children by shared pointer while a child points back with a bare parent_,
 * so code that moves a child must keep the two in step. A clip made from a Symbol holds a slot per
 * art child; arriving at a frame empties the slots whose span has ended, fills those now due, then
 * runs that frame's script. Listeners and scripts can move or destroy the objects being worked on,
 * which is why handles, copied lists and the arrivals_ counter appear throughout. The Stage finds
 * the object under the pointer and dispatches to it, bubbling up through its parents.
 */
#include "platform/display.hpp"

#include <algorithm>
#include <typeinfo>

#include "platform/art.hpp"
#include "platform/construct.hpp"
#include "platform/errors.hpp"
#include "platform/runtime.hpp"

namespace platform {

namespace {

// path() leaves out the root of the tree, so its result is empty for an object without a parent.
std::string describe(const DisplayObject* o) {
  std::string p = o->path();
  return p.empty() ? "(stage)" : p;
}

}  // namespace

// ==== DisplayObject =========================================================

DisplayObject::DisplayObject() {
  // An object made while no runtime exists is not noted anywhere and keeps the context_ it was
  // declared with.
  if (Runtime::exists()) {
    context_ = rt().currentContext();
    // A package's objects are found when it unloads, on the display list or not.
    if (context_ != 0) rt().noteContextObject(*this, context_);
  }
  // The pending placement goes to the first object that finds it untaken. Marking it taken before
  // use keeps an object made later, inside the same construction, from getting the same name and
  // position.
  if (auto* p = detail::pending; p && p->placement && !p->placementTaken) {
    p->placementTaken = true;
    applyPlacement(*p->placement);
  }
}

DisplayObject::~DisplayObject() = default;

// Serves both a new object and a spare being reused (takeSpare), so a placement value added here
// must also be compared in asBuilt. mouseChildren belongs to Clip and is set by the two callers'
// side.
void DisplayObject::applyPlacement(const ArtChild& a) {
  name = a.name;
  x = a.x;
  y = a.y;
  scaleX = a.scaleX;
  scaleY = a.scaleY;
  rotation = a.rotation;
  visible = a.visible;
  alpha = a.alpha;
  mouseEnabled = a.mouseEnabled;
}

// Climbs to the root and compares it with the runtime's stage, so an object in a detached subtree
// gets nullptr even though it has parents.
Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  if (!Runtime::exists()) return nullptr;
  Stage* s = &rt().stage();
  return top == s ? s : nullptr;
}

// Looks just at the visible flags from here up to the root; whether that root is the stage is for
// stage() to tell.
bool DisplayObject::visibleOnStage() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible) return false;
  return true;
}

// Names are gathered from the object upwards and joined in reverse, without the root's: a clip
// "door" inside "room" on the stage gives "room.door", the form find() takes.
std::string DisplayObject::path() const {
  std::vector<std::string> names;
  for (const DisplayObject* o = this; o && o->parent_; o = o->parent_)
    names.push_back(o->name.empty() ? "(unnamed)" : o->name);
  std::string out;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!out.empty()) out += ".";
    out += *it;
  }
  return out;
}

// Ancestors are multiplied on from the left, so a point goes through this object's own matrix
// first and the root's last.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
  return m;
}

Rect DisplayObject::boundsIn(const Matrix& toSpace) const { return toSpace.map(rect); }

// The walk starts at this object, so a clip's own clipRect cuts its bounds too. A clipRect is in
// its clip's space and has to be mapped out before it can be intersected.
Rect DisplayObject::visibleBounds() const {
  Rect b = getBounds();
  for (const DisplayObject* o = this; o; o = o->parent_) {
    auto* c = dynamic_cast<const Clip*>(o);
    if (c && c->clipRect) b = b.intersected(c->concatenatedMatrix().map(*c->clipRect));
  }
  return b;
}

double DisplayObject::mouseX() const {
  return Runtime::exists() ? globalToLocal({rt().stage().pointerX(), rt().stage().pointerY()}).x : 0;
}

double DisplayObject::mouseY() const {
  return Runtime::exists() ? globalToLocal({rt().stage().pointerX(), rt().stage().pointerY()}).y : 0;
}

void DisplayObject::startDrag() { rt().stage().beginDrag(this); }

void DisplayObject::stopDrag() { rt().stage().endDrag(this); }

// ---- events ----

void DisplayObject::addEventListener(const std::string& type, ListenerKey key, Listener fn, Guard guard) {
  // A second listener with the same type and key is dropped: the function and guard added first
  // stay in force, and the order does not change.
  if (hasEventListener(type, key)) return;
  auto e = std::make_shared<ListenerEntry>();
  e->type = type;
  e->key = std::move(key);
  e->fn = std::move(fn);
  e->guard = guard;
  if (Runtime::exists()) {
    e->order = rt().nextListenerOrder();
    e->context = rt().currentContext();
    rt().noteListener(*this, e);
  }
  listeners_.push_back(std::move(e));
}

// Entries are shared, so one may still be held elsewhere after it leaves this list. The removed
// flag is how such a holder can tell.
void DisplayObject::removeEventListener(const std::string& type, const ListenerKey& key) {
  std::erase_if(listeners_, [&](const std::shared_ptr<ListenerEntry>& e) {
    if (e->type != type || !(e->key == key)) return false;
    e->removed = true;
    return true;
  });
}

bool DisplayObject::hasEventListener(const std::string& type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e->type == type; });
}

bool DisplayObject::hasEventListener(const std::string& type, const ListenerKey& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& e) { return e->type == type && e->key == key; });
}

void DisplayObject::removeListenersOfContext(int context) {
  std::erase_if(listeners_, [&](const std::shared_ptr<ListenerEntry>& e) {
    if (e->context != context) return false;
    e->removed = true;
    return true;
  });
}

// Returns a copy that shares the entries, so listeners may add to or remove from listeners_ while
// the copy is being run.
std::vector<std::shared_ptr<ListenerEntry>> DisplayObject::listenersFor(const std::string& type) const {
  std::vector<std::shared_ptr<ListenerEntry>> out;
  for (const auto& e : listeners_)
    if (e->type == type) out.push_back(e);
  return out;
}

void DisplayObject::runListeners(Event& e, const std::vector<std::shared_ptr<ListenerEntry>>& list,
                                 const Handle<DisplayObject>* target) {
  // A listener may destroy this object too; the handle knows without reading it.
  Handle<DisplayObject> self(this);
  for (const auto& entry : list) {
    if (!self) return;
    // The guard is the one test made here, so an entry taken off the object after the list was
    // fixed still runs in this dispatch.
    if (!entry->guard.alive()) continue;
    // A listener may destroy the target (a goto leaving its frame span); the
    // listeners after it see no target rather than a dangling one.
    if (target) e.target = target->get();
    // The listener runs under the context that was current when it was added, not that of the code
    // dispatching the event.
    rt().invoke(e.type.c_str(), [&] { entry->fn(e); }, entry->context);
  }
}

// Handles the target first, then its parents up to the root if the event bubbles. The path holds
// handles, so an ancestor destroyed by an earlier listener is skipped, and one that was reparented
// meanwhile is still visited.
void DisplayObject::dispatchEvent(Event& e, bool bubbles) {
  e.target = this;
  Handle<DisplayObject> target(this);
  // The path and each object's listeners are fixed before the first one runs.
  std::vector<std::pair<Handle<DisplayObject>, std::vector<std::shared_ptr<ListenerEntry>>>> path;
  for (DisplayObject* o = this; o; o = o->parent_) {
    path.emplace_back(Handle<DisplayObject>(o), o->listenersFor(e.type));
    if (!bubbles) break;
  }
  for (auto& [h, list] : path) {
    DisplayObject* o = h.get();
    if (!o || list.empty()) continue;
    e.currentTarget = o;
    o->runListeners(e, list, &target);
    // Checked after the object's whole list has run: stopping propagation spares the parents, not
    // the remaining listeners on the same object.
    if (e.propagationStopped()) break;
  }
}

// A second call does nothing. The object is not taken out of its parent here; Clip's code clears
// parent_ before it destroys an art child.
void DisplayObject::destroy() {
  if (destroyed()) return;
  if (Runtime::exists() && rt().stage().dragged() == this) rt().stage().endDrag(this);
  for (auto& e : listeners_) e->removed = true;
  listeners_.clear();
  markDestroyed();
}

// ==== TextField ===============================================================

TextField::TextField() {
  // The text and picture of frame 1 are taken over into the field's own members, so later changes
  // to the field do not touch the symbol, which other instances may share.
  auto* p = detail::pending;
  if (p && p->symbol && !p->symbolTaken) {
    p->symbolTaken = true;
    const Symbol& s = *p->symbol;
    if (s.rect) rect = *s.rect;
    fill = s.fill;
    if (auto t = s.textOn(1)) text = std::string(*t);
    ownPicture = s.pictureOn(1);
    size = s.textSize;
    textColor = s.textColor;
  }
}

// ==== Clip ======================================================================

Clip::Clip() {
  auto* p = detail::pending;
  if (p && p->placement) {
    mouseChildren = p->placement->mouseChildren;
    if (p->placement->stopped) playing_ = false;
  }
  if (p && p->symbol && !p->symbolTaken) {
    p->symbolTaken = true;
    symbol_ = p->symbol;
  }
  // A clip without a symbol has one frame, no labels and no art slots, so nothing below applies to
  // it.
  if (!symbol_) return;
  // Remembers which generation of the class space the clip was built in; takeSpare compares it to
  // see whether the symbol may have been replaced since.
  if (Runtime::exists()) builtIn_ = rt().classes().generation();
  if (symbol_->rect) rect = *symbol_->rect;
  fill = symbol_->fill;
  clipRect = symbol_->clip;
  shadesStage = symbol_->shadesStage;
  if (symbol_->stopsOn(1)) playing_ = false;
  // Called although playing_ is already set, because this is what lists a clip of several frames
  // with the runtime. It needs symbol_ for the frame count.
  setPlaying(playing_);
  // The slots run parallel to symbol_->children and are indexed by the same number, so they must
  // have their size before the first build.
  slots_.resize(symbol_->children.size());
  buildArtChildren(1);
}

void Clip::playHeldFrames() {
  if (Runtime::exists()) rt().catchUp();
}

// Held frames are settled before the state changes. listedPlaying_ keeps the clip from being noted
// twice, and stopping leaves it set. A clip of one frame is not listed, as it has no frame to
// advance to.
void Clip::setPlaying(bool play) {
  settleHeld();
  playing_ = play;
  if (play && !listedPlaying_ && totalFrames() > 1 && Runtime::exists()) {
    listedPlaying_ = true;
    rt().notePlaying(*this);
  }
}

// A child may outlive the clip when someone else shares it, so its back pointer is cleared rather
// than left dangling.
Clip::~Clip() {
  for (auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
}

int Clip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

// The empty list is static because a reference is returned; a local one would be gone by the time
// the caller reads it.
const std::vector<std::pair<int, std::string>>& Clip::labels() const {
  static const Symbol::Labels none;
  return symbol_ ? symbol_->labelList() : none;
}

// The label in force: the last one at or before the current frame. It relies on the labels being
// in frame order. With "open" at 1 and "shut" at 5, frame 3 gives "open"; before the first label
// the result is empty.
std::string Clip::currentLabel() const {
  settleHeld();
  std::string label;
  for (const auto& [f, name] : labels()) {
    if (f > frame_) break;
    label = name;
  }
  return label;
}

// Unlike currentLabel, this is empty between labels. If two labels share the frame, the later one
// in the list wins.
std::string Clip::currentFrameLabel() const {
  settleHeld();
  std::string label;
  for (const auto& [f, name] : labels())
    if (f == frame_) label = name;
  return label;
}

// Frames count from 1, so 0 can stand for "no such label". With a repeated name the first entry is
// taken.
int Clip::frameOfLabel(std::string_view label) const {
  for (const auto& [f, name] : labels())
    if (name == label) return f;
  return 0;
}

std::string Clip::shownText() const {
  settleHeld();
  if (!symbol_) return {};
  auto t = symbol_->textOn(frame_);
  return t ? std::string(*t) : std::string();
}

// A picture set on the clip itself wins over the symbol's picture for the current frame.
const Picture* Clip::shownPicture() const {
  settleHeld();
  if (ownPicture || !symbol_) return ownPicture.get();
  return symbol_->pictureOn(frame_).get();
}

Rect Clip::pictureArea() const { return symbol_ && symbol_->pictureRect ? *symbol_->pictureRect : rect; }

// Unites the clip's own rectangle with its children's bounds, recursively, passing the matrix
// down. Hidden children count and clipRect is not applied; visibleBounds does the clipping.
Rect Clip::boundsIn(const Matrix& toSpace) const {
  settleHeld();
  Rect b = rect.empty() ? Rect{} : toSpace.map(rect);
  for (const auto& c : children_) b = b.united(c->boundsIn(toSpace * c->localMatrix()));
  // With nothing to measure, the result is a rectangle of no size at the clip's own origin, so
  // callers still learn where the clip is.
  if (b.empty()) {
    Point o = toSpace.apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return b;
}

// ---- children ----

DisplayObject* Clip::addChild(const std::shared_ptr<DisplayObject>& child) {
  // A child already here is taken out before it is put back, so the top index is one lower: of
  // three children two remain, and index 2 puts it last.
  return addChildAt(child, numChildren() + (child && child->parent_ == this ? -1 : 0));
}

// A bare pointer is accepted just for an object that a shared pointer already owns, since the clip
// has to share that ownership. Otherwise the standard exception is turned into a RuntimeError.
DisplayObject* Clip::addChild(DisplayObject* child) {
  if (!child) throw RuntimeError("addChild: null child");
  std::shared_ptr<DisplayObject> owned;
  try {
    owned = child->shared_from_this();
  } catch (const std::bad_weak_ptr&) {
    throw RuntimeError("addChild: the object is not owned by the display runtime");
  }
  return addChild(owned);
}

DisplayObject* Clip::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
  settleHeld();
  if (!child) throw RuntimeError("addChildAt: null child");
  if (child.get() == this) throw RuntimeError("addChild: a clip cannot contain itself");
  // Putting an ancestor inside its own descendant would make a loop that every walk along parent_
  // would follow forever. The checks come before the detach, so a throw leaves the tree as it was.
  if (auto* c = dynamic_cast<Clip*>(child.get()); c && c->contains(this))
    throw RuntimeError("addChild: a clip cannot contain its own ancestor");
  std::shared_ptr<DisplayObject> keep = child;
  if (child->parent_) child->parent_->detach(child.get());
  // The index is clamped after the detach, against the count without the child, so a move within
  // the same clip cannot insert past the end.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  childrenReached_ = true;
  // An art child put back into its own clip is again the timeline's. The slot number alone does
  // not prove that, as a child of another clip's art carries that clip's number, so the slot must
  // also refer to this object.
  if (child->artSlot_ >= 0 && child->artSlot_ < static_cast<int>(slots_.size()) &&
      slots_[static_cast<std::size_t>(child->artSlot_)].instance.refersTo(child.get()))
    slots_[static_cast<std::size_t>(child->artSlot_)].removedByCode = false;
  return child.get();
}

void Clip::detach(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::shared_ptr<DisplayObject> keep = *it;
  children_.erase(it);
  child->parent_ = nullptr;
  // Remembers that code took the art child out, so buildArtChildren does not put a new one in its
  // place while the frame stays within the span. clearArtSlot forgets the mark when the span ends.
  if (child->artSlot_ >= 0 && child->artSlot_ < static_cast<int>(slots_.size()) &&
      slots_[static_cast<std::size_t>(child->artSlot_)].instance.refersTo(child))
    slots_[static_cast<std::size_t>(child->artSlot_)].removedByCode = true;
}

// The child is handed to the caller alive, with its listeners; it ends if the caller drops the
// returned pointer and nobody else holds it.
std::shared_ptr<DisplayObject> Clip::removeChild(DisplayObject* child) {
  settleHeld();
  if (!child || child->parent_ != this) throw RuntimeError("removeChild: not a child of " + describe(this));
  childrenReached_ = true;
  std::shared_ptr<DisplayObject> keep = child->shared_from_this();
  detach(child);
  return keep;
}

std::shared_ptr<DisplayObject> Clip::removeChildAt(int index) {
  settleHeld();
  DisplayObject* c = getChildAt(index);
  if (!c) throw RuntimeError("removeChildAt: no child at " + std::to_string(index));
  return removeChild(c);
}

DisplayObject* Clip::getChildAt(int index) const {
  settleHeld();
  if (index < 0 || index >= numChildren()) return nullptr;
  childrenReached_ = true;
  return children_[static_cast<std::size_t>(index)].get();
}

// With several children of one name, the lowest in drawing order is returned.
DisplayObject* Clip::getChildByName(std::string_view n) const {
  settleHeld();
  for (const auto& c : children_)
    if (c->name == n) {
      childrenReached_ = true;
      return c.get();
    }
  return nullptr;
}

int Clip::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[static_cast<std::size_t>(i)].get() == child) return i;
  return -1;
}

// Erases and inserts directly rather than through detach, so an art child is not marked as removed
// by code. The index counts with the child already out: moving a to 2 in [a, b, c] gives [b, c,
// a].
void Clip::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) throw RuntimeError("setChildIndex: not a child of " + describe(this));
  std::shared_ptr<DisplayObject> keep = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
}

// Climbs from o rather than searching downwards. A clip contains itself, and a null o gives false.
bool Clip::contains(const DisplayObject* o) const {
  settleHeld();
  for (; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObject& Clip::child(std::string_view n) const {
  DisplayObject* c = getChildByName(n);
  if (!c) throw RuntimeError("no child named " + std::string(n) + " in " + describe(this));
  return *c;
}

Clip& Clip::mc(std::string_view n) const {
  auto* c = dynamic_cast<Clip*>(&child(n));
  if (!c) throw RuntimeError(std::string(n) + " in " + describe(this) + " is not a clip");
  return *c;
}

TextField& Clip::txt(std::string_view n) const {
  auto* t = dynamic_cast<TextField*>(&child(n));
  if (!t) throw RuntimeError(std::string(n) + " in " + describe(this) + " is not a text field");
  return *t;
}

// Takes one name per round: "room.door" looks up "room" here, then "door" in what was found. A
// missing name, or a part before the last that is not a clip, gives nullptr, as does an empty
// path.
DisplayObject* Clip::find(std::string_view dotted) const {
  const Clip* at = this;
  DisplayObject* found = nullptr;
  while (!dotted.empty()) {
    if (!at) return nullptr;
    auto dot = dotted.find('.');
    std::string_view seg = dotted.substr(0, dot);
    found = at->getChildByName(seg);
    if (!found) return nullptr;
    at = dynamic_cast<Clip*>(found);
    dotted = dot == std::string_view::npos ? std::string_view() : dotted.substr(dot + 1);
  }
  return found;
}

// ---- timeline ----

void Clip::gotoAndStop(int frame) { gotoFrame(frame, false); }

void Clip::gotoAndPlay(int frame) { gotoFrame(frame, true); }

void Clip::gotoAndStop(std::string_view label) {
  int f = frameOfLabel(label);
  // An unknown label leaves both the frame and the playing state as they were.
  if (!f) {
    rt().warn("gotoAndStop: no label \"" + std::string(label) + "\" in " + describe(this));
    return;
  }
  gotoFrame(f, false);
}

void Clip::gotoAndPlay(std::string_view label) {
  int f = frameOfLabel(label);
  if (!f) {
    rt().warn("gotoAndPlay: no label \"" + std::string(label) + "\" in " + describe(this));
    return;
  }
  gotoFrame(f, true);
}

// Frames out of range go to the nearest end: in a clip of 10, 0 becomes 1 and 99 becomes 10. Going
// to the current frame changes just the playing state, with no rebuild and no script.
void Clip::gotoFrame(int frame, bool play) {
  settleHeld();
  if (destroyed()) return;
  frame = std::clamp(frame, 1, totalFrames());
  // Set before arriving, so that a stop on the new frame, or its script, has the last word.
  setPlaying(play);
  if (frame == frame_) return;
  arrive(frame);
}

void Clip::advance() {
  if (totalFrames() <= 1) return;
  arrive(frame_ < totalFrames() ? frame_ + 1 : 1);
}

// The runtime may refuse the arrival, and then nothing changes. Otherwise the order matters: the
// symbol's stop is applied first, so the script can start the clip again, and the children are
// there before the script looks for them.
void Clip::arrive(int frame) {
  if (!rt().enterArrival()) return;
  frame_ = frame;
  // Building children runs their scripts, which may send this clip elsewhere. That inner arrival
  // raises arrivals_, and the mismatch below keeps the outer one from running a script for a frame
  // already left.
  uint64_t serial = ++arrivals_;
  if (symbol_ && symbol_->stopsOn(frame)) playing_ = false;
  buildArtChildren(frame);
  // A goto made while the children were built has arrived elsewhere already.
  if (arrivals_ == serial && !destroyed()) runFrameScript(frame);
  rt().leaveArrival();
}

void Clip::clearArtSlot(std::size_t i, Spares* spares) {
  ArtSlot& slot = slots_[i];
  if (slot.empty()) return;
  DisplayObject* obj = slot.instance.get();
  // Emptying the slot also drops removedByCode, so the child is built anew when its span is next
  // entered. An object that code moved to another parent is left alone there.
  slot = ArtSlot{};
  if (obj && obj->parent_ == this) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == obj; });
    // Asked while children_ still holds the child: asBuilt wants a use count of one, and taking
    // the extra pointer first would make it fail.
    bool spare = spares && asBuilt(*it, symbol_->children[i]);
    std::shared_ptr<DisplayObject> keep = std::move(*it);
    children_.erase(it);
    obj->parent_ = nullptr;
    if (spare) {
      // Nothing listens to it, drags it or lies in it: ending it is marking it gone.
      auto c = std::static_pointer_cast<Clip>(std::move(keep));
      c->markDestroyed();
      spares->push_back(std::move(c));
    } else {
      obj->destroy();
    }
  }
}

// Tells whether a child is still just what building it from the art would give, so it can be
// reused instead of made anew. Someone else's shared pointer, a derived type, a listener, a script
// or a changed value rules it out. A member added to Clip that code can change needs a test here,
// or its old value would show up in a reused clip.
bool Clip::asBuilt(const std::shared_ptr<DisplayObject>& child, const ArtChild& a) {
  const DisplayObject& o = *child;
  if (child.use_count() != 1 || typeid(o) != typeid(Clip)) return false;
  const auto& c = static_cast<const Clip&>(o);
  const Symbol* s = c.symbol_.get();
  if (!s || s->frames != 1 || !s->children.empty() || !s->className.empty()) return false;
  bool playing = !a.stopped && !s->stopsOn(1);
  // start() counts one arrival, so exactly 1 means the clip was started and has not moved since.
  return c.started_ && c.arrivals_ == 1 && c.heldFrames_ == 0 && c.children_.empty() && c.listeners_.empty() &&
         c.scripts_.empty() && c.filters.empty() && !c.ownPicture && !c.answersPressOn && c.playing_ == playing &&
         c.name == a.name && c.x == a.x && c.y == a.y && c.scaleX == a.scaleX && c.scaleY == a.scaleY &&
         c.rotation == a.rotation && c.visible == a.visible && c.alpha == a.alpha &&
         c.mouseEnabled == a.mouseEnabled && c.mouseChildren == a.mouseChildren &&
         c.rect == (s->rect ? *s->rect : Rect{}) && c.fill == s->fill && c.clipRect == s->clip &&
         c.shadesStage == s->shadesStage && !(Runtime::exists() && rt().stage().dragged() == &c);
}

// Gives a spare of the wanted symbol a new life under placement a, or returns nullptr and the
// caller builds one. started_ stays true, as the clip has no frame script to run.
std::shared_ptr<DisplayObject> Clip::takeSpare(Spares& spares, const ArtChild& a) {
  auto it = std::find_if(spares.begin(), spares.end(), [&](const auto& c) { return c->symbol_->name == a.symbol; });
  if (it == spares.end()) return nullptr;
  // A new child would be made of the symbol the class space holds now, in
  // the context of its package: as the spare was, unless the class space
  // has changed since.
  const ClassSpace& classes = rt().classes();
  const Symbol* s = (*it)->symbol_.get();
  int context = (*it)->context_;
  // The class space has changed since the spare was built. If the name now leads to another symbol
  // the spare would show the old art, so it is refused; otherwise just the context is looked up
  // again.
  if ((*it)->builtIn_ != classes.generation()) {
    if (classes.findSymbol(a.symbol) != s) return nullptr;
    context = classes.contextOf(s->package);
  }
  std::shared_ptr<Clip> c = std::move(*it);
  spares.erase(it);
  c->revive();
  c->builtIn_ = classes.generation();
  c->applyPlacement(a);
  c->mouseChildren = a.mouseChildren;
  c->playing_ = !a.stopped && !s->stopsOn(1);
  c->scriptsNoted_ = false;
  c->context_ = context;
  if (context != 0) rt().noteContextObject(*c, context);
  return c;
}

std::vector<Clip::Spares>& Clip::sparePool() {
  static std::vector<Spares> pool;
  return pool;
}

// Borrows a list from the pool, or starts with an empty one. Builds can nest when a child builds
// its own children, so each takes a list of its own.
Clip::SpareList::SpareList() {
  auto& pool = sparePool();
  if (pool.empty()) return;
  spares = std::move(pool.back());
  pool.pop_back();
}

// Spares nobody took end here, before the emptied list goes back for the next build.
Clip::SpareList::~SpareList() {
  spares.clear();
  sparePool().push_back(std::move(spares));
}

// Brings the clip to where that many calls of advance would leave it, but runs no frame scripts
// and builds children just for the last frame. lo and hi record the range of frames passed.
void Clip::jumpFrames(int frames) {
  const int total = totalFrames();
  if (!symbol_ || total <= 1 || frames <= 0) return;
  // The frames advance would step through, up to a stop: a run of frames
  // after the current one, all of them once it has gone round.
  int f = frame_, steps = 0, lo = total + 1, hi = 0;
  bool wrapped = false, play = playing_;
  // Ends at a stop, when the frames are used up, or after one whole round. A clip that is not
  // playing does not enter it, so the range stays empty and the frame stays the same.
  while (play && steps < frames && steps < total) {
    f = f < total ? f + 1 : 1;
    ++steps;
    wrapped = wrapped || f == 1;
    lo = std::min(lo, f);
    hi = std::max(hi, f);
    if (symbol_->stopsOn(f)) play = false;
  }
  // A whole round met no stop, so the rest is arithmetic. Of 10 frames, from frame 8 by 25: after
  // 10 steps f is 8 again, and (8 - 1 + 15) % 10 + 1 = 3. The 64-bit sum cannot overflow.
  if (play && steps < frames) {
    f = static_cast<int>((static_cast<int64_t>(f) - 1 + (frames - steps)) % total) + 1;
    steps = frames;
    lo = 1;
    hi = total;
  }
  // From frame 8 of 10 by 4 steps the clip passes 9, 10, 1 and 2, which is no single run, so the
  // range is widened to the whole timeline.
  if (wrapped) lo = 1, hi = total;
  // An art child that some of those frames lack went and came back: made anew.
  const auto& art = symbol_->children;
  SpareList list;
  for (std::size_t i = 0; i < art.size(); ++i)
    if (!(art[i].from <= lo && art[i].to >= hi)) clearArtSlot(i, &list.spares);
  frame_ = f;
  playing_ = play;
  // Counts the steps as arrivals, so a build or arrival under way further out notices that the
  // clip has moved.
  arrivals_ += static_cast<uint64_t>(steps);
  // Takes the same list, so that children just cleared can be used again at once.
  buildArtChildren(f, list.spares);
}

void Clip::buildArtChildren(int frame) {
  if (!symbol_ || symbol_->children.empty()) return;
  SpareList list;
  buildArtChildren(frame, list.spares);
}

void Clip::buildArtChildren(int frame, Spares& spares) {
  if (!symbol_) return;
  const auto& art = symbol_->children;
  // Ended spans are cleared in a pass of their own, so their clips are available as spares to
  // whichever child starts on this frame.
  for (std::size_t i = 0; i < art.size(); ++i)
    if (!art[i].spans(frame)) clearArtSlot(i, &spares);
  uint64_t serial = arrivals_;
  for (std::size_t i = 0; i < art.size(); ++i) {
    const ArtSlot& slot = slots_[i];
    // A filled slot keeps its object across frames, with whatever code has changed on it.
    if (!art[i].spans(frame) || slot.removedByCode || slot.instance) continue;
    std::shared_ptr<DisplayObject> obj = takeSpare(spares, art[i]);
    if (obj) {
      // A plain clip of one frame: no code of its own to start.
      placeArtChild(static_cast<int>(i), obj);
      continue;
    }
    // A child that cannot be built costs a warning and no more. Its slot stays empty, so the next
    // build within its span tries again.
    try {
      obj = rt().classes().instantiateChild(art[i]);
    } catch (const std::exception& e) {
      rt().warn("building " + art[i].name + " of " + symbol_->name + ": " + e.what());
      continue;
    }
    // Placed before it is started, so that the child's first script finds its parent and siblings.
    placeArtChild(static_cast<int>(i), obj);
    if (auto* c = dynamic_cast<Clip*>(obj.get())) c->start();
    // The child's script may have moved or destroyed this clip. A move has already built the
    // children of its own frame, and going on would add those of the old one.
    if (arrivals_ != serial || destroyed()) return;
  }
}

void Clip::placeArtChild(int slot, const std::shared_ptr<DisplayObject>& obj) {
  // Above the art children of lower depth, below the others and below what code added.
  int pos = 0;
  for (int k = 0; k < numChildren(); ++k) {
    DisplayObject* c = children_[static_cast<std::size_t>(k)].get();
    int s = c->artSlot_;
    bool ours = s >= 0 && s < static_cast<int>(slots_.size()) && slots_[static_cast<std::size_t>(s)].instance.refersTo(c);
    // Takes the place after the highest art child of a lower slot. With [art 0, added, art 2],
    // placing slot 1 gives [art 0, art 1, added, art 2].
    if (ours && s < slot) pos = k + 1;
  }
  children_.insert(children_.begin() + pos, obj);
  obj->parent_ = this;
  obj->artSlot_ = slot;
  slots_[static_cast<std::size_t>(slot)].instance = Handle<DisplayObject>(obj.get());
}

// Kept apart from the constructor so that a derived class can add its frame scripts first. If the
// clip has already gone to another frame, frame 1's script is not run.
void Clip::start() {
  if (started_) return;
  started_ = true;
  ++arrivals_;
  if (frame_ == 1) runFrameScript(1);
}

// A frame out of range is ignored, and an empty function takes the frame's script away.
void Clip::addFrameScript(int frame, std::function<void()> script) {
  settleHeld();
  if (frame < 1 || frame > totalFrames()) return;
  if (!script) {
    scripts_.erase(frame);
    return;
  }
  int context = Runtime::exists() ? rt().currentContext() : 0;
  // Shared between the map and the queue below, so a queued script survives being replaced or
  // erased before its turn.
  auto fn = std::make_shared<const std::function<void()>>(std::move(script));
  scripts_[frame] = FrameScript{fn, context};
  if (context != 0 && !scriptsNoted_) {
    scriptsNoted_ = true;
    rt().noteScriptClip(*this);
  }
  // The clip has already arrived at this frame, so no arrival would run the new script; it is
  // queued instead.
  if (started_ && frame == frame_) rt().queueAttached(*this, fn, context);
}

void Clip::addFrameScript(std::string_view label, std::function<void()> script) {
  if (int f = frameOfLabel(label)) addFrameScript(f, std::move(script));
}

void Clip::runFrameScript(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  FrameScript s = it->second;  // the script may replace itself while it runs
  rt().invoke("frame script", *s.fn, s.context);
}

// Ends the art children still in their slots, but lets go of those that code added, which live on
// if someone else holds them. children_ is emptied first, so nothing run meanwhile finds
// half-destroyed children, and slots_ is cleared after the loop because the loop asks it which
// children are art.
void Clip::destroy() {
  if (destroyed()) return;
  std::vector<std::shared_ptr<DisplayObject>> kids;
  kids.swap(children_);
  for (auto& c : kids) {
    int s = c->artSlot_;
    bool ours = s >= 0 && s < static_cast<int>(slots_.size()) && slots_[static_cast<std::size_t>(s)].instance.refersTo(c.get());
    c->parent_ = nullptr;
    if (ours) c->destroy();
  }
  slots_.clear();
  scripts_.clear();
  DisplayObject::destroy();
}

// ==== Stage ===================================================================

Stage::Stage() {
  rect = {0, 0, kWidth, kHeight};
  fill = 0x202020;
}

namespace {

// The topmost object under p that takes presses, searching o's subtree;
// nullptr when nothing there does (presses then pass to what lies below).
// Whether a local point falls where o itself is drawn to be pressed: its own
// rectangle, or the picture it shows (which may lie beside the rectangle).
bool onOwnArea(const DisplayObject* o, Point local) {
  if (o->rect.contains(local)) return true;
  return o->shownPicture() && o->pictureArea().contains(local);
}

// Whether p falls on the own area of o or of a visible descendant, inside
// every clipping rectangle on the way.
bool covers(const DisplayObject* o, Point p, const Matrix& parentMatrix) {
  // Hiding a clip takes its whole subtree out of the test, and so does a clipRect that p misses,
  // before the descendants are looked at.
  if (!o->visible) return false;
  Matrix m = parentMatrix * o->localMatrix();
  Point local = m.inverse().apply(p);
  auto* c = dynamic_cast<const Clip*>(o);
  if (c && c->clipRect && !c->clipRect->contains(local)) return false;
  if (onOwnArea(o, local)) return true;
  if (c)
    for (const auto& k : c->children())
      if (covers(k.get(), p, m)) return true;
  return false;
}

// The topmost object of o's subtree under p that takes presses, or nullptr
// (the press then goes on to what lies below). An object that does not take
// presses is transparent, though its children may take them; a clip that
// lets no presses through to its children takes them for its whole content.
DisplayObject* pick(DisplayObject* o, Point p, const Matrix& parentMatrix) {
  if (!o->visible) return nullptr;
  Matrix m = parentMatrix * o->localMatrix();
  // The point in o's space, worked out only where a rectangle of o's asks.
  auto local = [&] { return m.inverse().apply(p); };
  auto* c = dynamic_cast<Clip*>(o);
  if (c && c->clipRect && !c->clipRect->contains(local())) return nullptr;
  // Such a clip answers for its content as one piece: a press on a child's area gives the clip
  // itself, not the child.
  if (c && !c->mouseChildren) return o->mouseEnabled && covers(o, p, parentMatrix) ? o : nullptr;
  if (c) {
    const auto& kids = c->children();
    // Later children are drawn above earlier ones, so the search runs backwards and the first hit
    // is the topmost.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (DisplayObject* t = pick(it->get(), p, m)) return t;
  }
  if (c && c->shadesStage) return o;  // what lies under the shade takes no press
  // An object with neither a rectangle nor a picture is ruled out before local() has to invert the
  // matrix.
  return o->mouseEnabled && (!o->rect.empty() || o->shownPicture()) && onOwnArea(o, local()) ? o : nullptr;
}

}  // namespace

// Falls back to the stage itself, so the result is not null and the pointer methods dispatch to it
// without a check.
DisplayObject* Stage::hitTarget(double px, double py) {
  if (mouseChildren) {
    for (auto it = children().rbegin(); it != children().rend(); ++it)
      if (DisplayObject* t = pick(it->get(), {px, py}, localMatrix())) return t;
  }
  return this;
}

// The pointer is converted to the parent's space at each move, so the drag holds when the parent
// is scaled or has changed. Grabbed at pointer 110 with x at 100, the offset is -10, and pointer
// 150 puts x at 140.
void Stage::followDrag() {
  DisplayObject* o = drag_.get();
  if (!o) return;
  Point lp = o->parent() ? o->parent()->globalToLocal(pointer_) : pointer_;
  o->x = lp.x + dragOffset_.x;
  o->y = lp.y + dragOffset_.y;
}

void Stage::beginDrag(DisplayObject* obj) {
  Point lp = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
  dragOffset_ = {obj->x - lp.x, obj->y - lp.y};
  drag_ = Handle<DisplayObject>(obj);
}

// Another object's stopDrag does not end this drag; a handle whose object has gone is cleared
// whoever asks.
void Stage::endDrag(DisplayObject* obj) {
  if (drag_.refersTo(obj) || !drag_) drag_ = {};
}

// Tells the old object and its ancestors that the pointer has left, except those it is still
// inside: going from room.lamp to room.door, lamp gets rollOut and room does not. now may be null
// when the pointer leaves the stage.
void Stage::rollOutTo(DisplayObject* now) {
  DisplayObject* old = over_.get();
  over_ = Handle<DisplayObject>(now);
  if (old == now || !old) return;
  // The chain is fixed before the first listener runs, since a listener may reparent or destroy
  // the objects after it.
  std::vector<Handle<DisplayObject>> left;
  for (DisplayObject* o = old; o && o != this; o = o->parent()) {
    auto* c = dynamic_cast<Clip*>(o);
    bool stillIn = o == now || (c && now && c->contains(now));
    if (!stillIn) left.emplace_back(o);
  }
  for (auto& h : left) {
    if (DisplayObject* o = h.get()) {
      Event e;
      e.type = ev::rollOut;
      e.stageX = pointer_.x;
      e.stageY = pointer_.y;
      o->dispatchEvent(e, false);
    }
  }
}

void Stage::pointerDown(double px, double py) {
  pointer_ = {px, py};
  onStage_ = true;
  down_ = true;
  // The dragged object is moved first, so the hit test sees it where the pointer now is.
  followDrag();
  DisplayObject* target = hitTarget(px, py);
  rollOutTo(target);
  pressTarget_ = Handle<DisplayObject>(target);
  Event e;
  e.type = ev::mouseDown;
  e.stageX = px;
  e.stageY = py;
  target->dispatchEvent(e, true);
}

void Stage::pointerMove(double px, double py) {
  pointer_ = {px, py};
  onStage_ = true;
  followDrag();
  DisplayObject* target = hitTarget(px, py);
  rollOutTo(target);
  Event e;
  e.type = ev::mouseMove;
  e.stageX = px;
  e.stageY = py;
  target->dispatchEvent(e, true);
}

void Stage::pointerUp() {
  down_ = false;
  Handle<DisplayObject> target(hitTarget(pointer_.x, pointer_.y));
  Event up;
  up.type = ev::mouseUp;
  up.stageX = pointer_.x;
  up.stageY = pointer_.y;
  target->dispatchEvent(up, true);
  DisplayObject* t = target.get();
  // A click needs the press and the release on the same object, and the object must have survived
  // its mouseUp listeners.
  if (t && pressTarget_.refersTo(t)) {
    Event click;
    click.type = ev::click;
    click.stageX = pointer_.x;
    click.stageY = pointer_.y;
    t->dispatchEvent(click, true);
  }
  pressTarget_ = {};
}

// Goes through rollOutTo with no new object, so the whole chain under the pointer is told before
// the leave is broadcast.
void Stage::pointerLeave() {
  onStage_ = false;
  rollOutTo(nullptr);
  Event e;
  e.type = ev::mouseLeave;
  e.stageX = pointer_.x;
  e.stageY = pointer_.y;
  rt().broadcast(ev::mouseLeave, e);
}

// Unlike a move, the wheel neither carries a drag along nor sends rollOut.
void Stage::pointerWheel(double px, double py, int steps) {
  pointer_ = {px, py};
  onStage_ = true;
  DisplayObject* target = hitTarget(px, py);
  Event e;
  e.type = ev::mouseWheel;
  e.stageX = px;
  e.stageY = py;
  e.wheelSteps = steps;
  target->dispatchEvent(e, true);
}

// True means no listener prevented the default, so the caller may go on with its own handling of
// the key.
bool Stage::backKey() {
  Event e;
  e.type = ev::keyDown;
  e.keyCode = kKeyBack;
  rt().broadcast(ev::keyDown, e);
  return !e.isDefaultPrevented();
}

void Stage::activate() {
  Event e;
  rt().broadcast(ev::activate, e);
}

void Stage::deactivate() {
  Event e;
  rt().broadcast(ev::deactivate, e);
}

}  // namespace platform
