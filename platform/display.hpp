// The display list: display objects, timeline clips, text fields and the stage.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.hpp"
#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"

namespace platform {

class Clip;
class Stage;
struct Picture;
struct Symbol;
struct ArtChild;

struct GlowFilter {
  uint32_t color = 0xFFFF00;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  bool inner = false;
  bool knockout = false;
};

class DisplayObject : public Tracked, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::string name;
  bool visible = true;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees
  double alpha = 1;
  bool mouseEnabled = true;
  std::vector<GlowFilter> filters;
  // For a listener that acts on what was pressed below it (it reads the
  // event's target): which targets its press listeners answer. Unset, they
  // answer every press that reaches them. The desktop cursor asks it.
  std::function<bool(const DisplayObject& target)> answersPressOn;

  // Own rectangle in local coordinates (the graybox fill); empty for pure holders.
  Rect rect;
  uint32_t fill = 0x808080;  // 0xRRGGBB, or kNoFill: the rectangle draws nothing

  Clip* parent() const { return parent_; }
  Stage* stage() const;  // the stage when on the display list, else nullptr
  bool onDisplayList() const { return stage() != nullptr; }
  // This object and every ancestor visible.
  bool visibleOnStage() const;
  // Dotted instance names from below the stage ("a.b.c").
  std::string path() const;

  // ---- geometry ----
  Matrix localMatrix() const { return Matrix::of(x, y, scaleX, scaleY, rotation); }
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
  Point globalToLocal(Point p) const { return concatenatedMatrix().inverse().apply(p); }
  // Stage-space bounds: own rectangle joined with all descendants' (visibility ignored).
  Rect getBounds() const { return boundsIn(concatenatedMatrix()); }
  // Bounds in the given space (the space the matrix maps this object's local coordinates to).
  virtual Rect boundsIn(const Matrix& toSpace) const;
  // Bounds cut by the clipping rectangles of this object and its ancestors.
  Rect visibleBounds() const;
  double width() const { return boundsIn(localMatrix()).w; }
  double height() const { return boundsIn(localMatrix()).h; }
  bool hitTestObject(const DisplayObject& other) const { return getBounds().intersects(other.getBounds()); }
  bool hitTestPoint(double stageX, double stageY) const { return getBounds().contains({stageX, stageY}); }
  double mouseX() const;
  double mouseY() const;
  // The object follows the pointer, keeping the offset at which it was grabbed.
  void startDrag();
  void stopDrag();

  // ---- events ----
  void addEventListener(const std::string& type, ListenerKey key, Listener fn, Guard guard = {});
  template <typename T>
  void addEventListener(const std::string& type, T* obj, void (T::*method)(Event&)) {
    Guard guard;
    if constexpr (std::is_base_of_v<Tracked, T>) guard = Guard(obj);
    addEventListener(type, ListenerKey::of(obj, method), [obj, method](Event& e) { (obj->*method)(e); }, guard);
  }
  void removeEventListener(const std::string& type, const ListenerKey& key);
  template <typename T>
  void removeEventListener(const std::string& type, T* obj, void (T::*method)(Event&)) {
    removeEventListener(type, ListenerKey::of(obj, method));
  }
  bool hasEventListener(const std::string& type) const;
  bool hasEventListener(const std::string& type, const ListenerKey& key) const;
  void removeListenersOfContext(int context);
  // Dispatches to this object and, when the event bubbles, its ancestors.
  void dispatchEvent(Event& e, bool bubbles);

  // The text this object shows, if any (text fields and clips with text art).
  virtual std::string shownText() const { return {}; }

  // A picture drawn into the own rectangle, aspect kept, set by code; a clip
  // without one shows its symbol's picture of the current frame.
  std::shared_ptr<const Picture> ownPicture;
  virtual const Picture* shownPicture() const { return ownPicture.get(); }
  // Where the picture goes, in local coordinates: the own rectangle, or the
  // symbol's picture rectangle.
  virtual Rect pictureArea() const { return rect; }

  // Ends the object: art children go with it, children added by code are
  // detached and live on while code holds them.
  virtual void destroy();

  int contextId() const { return context_; }
  // The art child slot of its parent that this object fills, or -1.
  int artSlot() const { return artSlot_; }

 protected:
  friend class Clip;
  friend class Stage;
  friend class Runtime;
  friend class ClassSpace;

  void applyPlacement(const ArtChild& a);
  // Runs the listeners in turn; once `target` is gone, e.target is nullptr.
  void runListeners(Event& e, const std::vector<std::shared_ptr<ListenerEntry>>& list,
                    const Handle<DisplayObject>* target = nullptr);
  std::vector<std::shared_ptr<ListenerEntry>> listenersFor(const std::string& type) const;

  Clip* parent_ = nullptr;
  int artSlot_ = -1;
  int context_ = 0;
  std::vector<std::shared_ptr<ListenerEntry>> listeners_;
};

class TextField : public DisplayObject {
 public:
  TextField();
  std::string text;
  uint32_t textColor = 0x000000;
  double size = 24;
  std::string shownText() const override { return text; }
};

class Clip : public DisplayObject {
 public:
  // Built from the symbol being instantiated, if any: frame 1's art children
  // are constructed before the derived class's constructor runs.
  Clip();
  ~Clip() override;

  bool mouseChildren = true;
  // Drawing and presses outside this local rectangle are cut.
  std::optional<Rect> clipRect;
  // A panel that takes the screen: drawn over a shade of the whole stage,
  // and presses anywhere below it come to it.
  bool shadesStage = false;
  static constexpr double kShadeAlpha = 0.6;

  // ---- children ----
  DisplayObject* addChild(const std::shared_ptr<DisplayObject>& child);
  DisplayObject* addChild(DisplayObject* child);
  DisplayObject* addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  int numChildren() const {
    settleHeld();
    return static_cast<int>(children_.size());
  }
  DisplayObject* getChildAt(int index) const;
  DisplayObject* getChildByName(std::string_view name) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  bool contains(const DisplayObject* o) const;  // itself or a descendant
  const std::vector<std::shared_ptr<DisplayObject>>& children() const {
    settleHeld();
    childrenReached_ = true;
    return children_;
  }

  // Children by name for game code; a missing name raises a RuntimeError.
  DisplayObject& child(std::string_view name) const;
  Clip& mc(std::string_view name) const;
  TextField& txt(std::string_view name) const;
  // Dotted path of instance names below this clip; nullptr when absent.
  DisplayObject* find(std::string_view dottedPath) const;

  // ---- timeline ----
  int currentFrame() const {
    settleHeld();
    return frame_;
  }
  int totalFrames() const;
  std::string currentLabel() const;       // nearest label at or before the playhead, "" when none
  std::string currentFrameLabel() const;  // the label of the current frame itself, "" when none
  const std::vector<std::pair<int, std::string>>& labels() const;
  int frameOfLabel(std::string_view label) const;  // 0 when the clip lacks it
  bool hasLabel(std::string_view label) const { return frameOfLabel(label) != 0; }
  bool isPlaying() const {
    settleHeld();
    return playing_;
  }
  void play() { setPlaying(true); }
  void stop() {
    settleHeld();
    playing_ = false;
  }
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndStop(const char* label) { gotoAndStop(std::string_view(label)); }
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndPlay(const char* label) { gotoAndPlay(std::string_view(label)); }
  void nextFrame() { gotoAndStop(currentFrame() + 1); }
  void prevFrame() { gotoAndStop(currentFrame() - 1); }

  // One script per frame; attaching replaces. A null function removes it.
  // Attaching to the frame the clip stands on runs the script once when the
  // current callback returns.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(std::string_view label, std::function<void()> script);
  bool hasFrameScript(int frame) const { return scripts_.count(frame) != 0; }
  // How many times the clip has arrived at a frame.
  uint64_t arrivals() const {
    settleHeld();
    return arrivals_;
  }

  const Symbol* symbol() const { return symbol_.get(); }
  std::string shownText() const override;
  const Picture* shownPicture() const override;
  Rect pictureArea() const override;
  Rect boundsIn(const Matrix& toSpace) const override;
  void destroy() override;

  // Runs the script of frame 1 once construction is complete (the class space
  // calls it after the instance has been placed).
  void start();
  // One frame of play: the next frame, or frame 1 after the last.
  void advance();

 private:
  friend class Runtime;
  struct ArtSlot {
    Handle<DisplayObject> instance;
    bool removedByCode = false;
    // Nothing built in it (known without asking whether an object lives).
    bool empty() const { return instance.empty() && !removedByCode; }
  };
  struct FrameScript {
    std::shared_ptr<const std::function<void()>> fn;
    int context = 0;
  };

  // Frames the runtime held back are played before the clip is read or changed.
  void settleHeld() const {
    if (heldFrames_ > 0) playHeldFrames();
  }
  static void playHeldFrames();
  // Playing a clip of several frames lists it with the runtime for the ticks.
  void setPlaying(bool play);
  void gotoFrame(int frame, bool play);
  void arrive(int frame);
  // The clip where `frames` plays of advance would leave it, its art built
  // once for the frame it ends on; for clips of plain art without frame
  // scripts, where nothing can tell the two apart.
  void jumpFrames(int frames);
  // Art children that left their span just as the art built them: destroyed,
  // and kept to stand in for a new child of the same symbol on the frame
  // being built, which would be alike in everything code can see.
  using Spares = std::vector<std::shared_ptr<Clip>>;
  // The spares of one arrival, in storage kept for the next one.
  struct SpareList {
    SpareList();
    ~SpareList();
    SpareList(const SpareList&) = delete;
    SpareList& operator=(const SpareList&) = delete;
    Spares spares;
  };
  static std::vector<Spares>& sparePool();
  void buildArtChildren(int frame);
  void buildArtChildren(int frame, Spares& spares);
  void clearArtSlot(std::size_t slot, Spares* spares = nullptr);
  // Whether the child (held by children_ alone) is a plain clip of one frame
  // without art children that stands as `a` built it: nothing of it changed
  // since, and nothing listens to it, holds it or drags it.
  static bool asBuilt(const std::shared_ptr<DisplayObject>& child, const ArtChild& a);
  // A spare of the symbol `a` names, revived and placed as `a` places a new one.
  std::shared_ptr<DisplayObject> takeSpare(Spares& spares, const ArtChild& a);
  void placeArtChild(int slot, const std::shared_ptr<DisplayObject>& obj);
  void detach(DisplayObject* child);
  void runFrameScript(int frame);

  std::shared_ptr<const Symbol> symbol_;
  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::vector<ArtSlot> slots_;
  std::map<int, FrameScript> scripts_;
  int frame_ = 1;
  bool playing_ = true;
  bool started_ = false;
  bool scriptsNoted_ = false;  // the runtime knows it holds package scripts
  bool listedPlaying_ = false;  // among the runtime's playing clips
  uint64_t arrivals_ = 0;
  // The class space's generation when the clip was built from its symbol.
  uint64_t builtIn_ = 0;
  // Frames the runtime has held back while nothing could see or hear them
  // (Runtime::catchUp plays them).
  int heldFrames_ = 0;
  // A child of this clip has been handed out (or put in) since it was made:
  // code may hold one, so frames held back are played before any callback.
  // A clip never so marked is caught up only when it is itself looked at.
  mutable bool childrenReached_ = false;
};

// The root of the display list: 1920 x 960, landscape. It knows the pointer and
// turns pointer input into events.
class Stage : public Clip {
 public:
  static constexpr double kWidth = 1920;
  static constexpr double kHeight = 960;

  Stage();

  // Debug drawing (captions of instance names, markers) for developers.
  bool debugDrawing = false;

  double pointerX() const { return pointer_.x; }
  double pointerY() const { return pointer_.y; }
  bool pointerOnStage() const { return onStage_; }
  bool buttonDown() const { return down_; }

  // Input from the front end, in stage coordinates.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp();
  void pointerLeave();
  // The wheel turned with the pointer at x, y: mouseWheel to what a press
  // there would reach, bubbling.
  void pointerWheel(double x, double y, int steps);
  // Returns true when the platform's default action (leaving the app) should happen.
  bool backKey();
  void activate();
  void deactivate();

  // The object a press at this point would reach (the stage when nothing else takes it).
  DisplayObject* hitTarget(double x, double y);

  void beginDrag(DisplayObject* obj);
  void endDrag(DisplayObject* obj);
  DisplayObject* dragged() const { return drag_.get(); }

 private:
  void rollOutTo(DisplayObject* now);
  void followDrag();

  Point pointer_;
  bool onStage_ = false;
  bool down_ = false;
  Handle<DisplayObject> pressTarget_;
  Handle<DisplayObject> over_;
  Handle<DisplayObject> drag_;
  Point dragOffset_;
};

// The named child of a clip when it is a clip; nullptr for no such child, a
// child of another kind, or no parent.
inline Clip* childClip(const Clip* parent, std::string_view name) {
  return parent ? dynamic_cast<Clip*>(parent->getChildByName(name)) : nullptr;
}
inline Clip* childClip(const Clip& parent, std::string_view name) { return childClip(&parent, name); }

// Presses pass through the object and its content to whatever lies below.
inline void noPointer(DisplayObject& o) {
  o.mouseEnabled = false;
  if (auto* c = dynamic_cast<Clip*>(&o)) c->mouseChildren = false;
}

}  // namespace platform
