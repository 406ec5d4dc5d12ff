// Level state, the save record, the scene dispatch and the reach to the shell.
#include <cmath>

#include "engine/level_engine.hpp"
#include "engine/level_host.hpp"
#include "platform/json.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Value;

namespace {

// The intro's mark outlives a new game while the level stays loaded, in memory
// only: the new game's emptied record lacks it until the intro marks it again.
constexpr const char* kKeptOverNewGame = "_cutscenealien";

}  // namespace

// Pads to at least two characters: 7 gives "07", 12 stays "12" and 123 stays "123". The test is on
// text length, so -5, already two characters, gets no zero.
std::string twoDigits(int64_t n) {
  std::string s = std::to_string(n);
  return s.size() == 1 ? "0" + s : s;
}

// Declares the shared fields before anything can read them, registers the handlers of the five
// common labels and ends with init(), which hooks the play clip's labels to dispatch().
LevelEngine::LevelEngine() {
  // The template fields, then the level state that levels share; a level
  // declares its own further fields in its constructor.
  for (const char* name : {"procount", "incval", "tasvar1", "tasvar2", "tasvar3", "Gobj1", "Gobj2"})
    vars.declareInt(name);
  vars.declareInt("puzzle1");
  vars.declareInt("puzzle1k");
  for (int k = 2; k <= 32; ++k) vars.declareInt("puzzle" + std::to_string(k));
  // The numbering has gaps: 33 to 39, 42, 43, 45 to 49 and 54 are not declared here. A level that
  // needs one of them adds it through declareFields().
  for (int k : {40, 41, 44, 50, 51, 52, 53, 55}) vars.declareInt("puzzle" + std::to_string(k));
  for (int k = 1; k <= 8; ++k) vars.declareInt("ipuzzle" + std::to_string(k));
  for (int k = 11; k <= 15; ++k) vars.declareInt("ipuzzle" + std::to_string(k));
  for (int k = 1; k <= 10; ++k) vars.declareInt("clue" + std::to_string(k));
  vars.declareInt("task1");
  for (const char* name : {"collected", "collected1", "instruction", "_cutscenealien"}) vars.declareBoolean(name);
  // This one starts at 7 instead of 0. resets() has to repeat the line, because vars.reset() sets
  // the field back to 0.
  vars.set("incval", 7);

  scene("add", [this] { addHandler(); });
  scene("empty", [this] { emptyHandler(); });
  scene("start", [this] { startHandler(); });
  scene("game", [this] { gameHandler(); });
  scene("cong", [this] { congHandler(); });
  init();
}

LevelEngine::~LevelEngine() {
  // gameHandler() registers the stage listener with a bare pointer to this level, so it has to go
  // before the level does. At shutdown the runtime may already be gone, and then there is no stage
  // to ask.
  if (platform::Runtime::exists())
    platform::rt().stage().removeEventListener(platform::ev::mouseDown, this, &LevelEngine::lostPressFun);
}

// Without a child clip named gameMc the level is still built, but no label runs a script and
// game() throws when called.
void LevelEngine::init() {
  auto* play = dynamic_cast<Clip*>(getChildByName("gameMc"));
  gameMc = play;
  if (!play) return;
  play->stop();
  // Every label gets the dispatcher; the handler is looked up on arrival, so
  // that the handlers a level registers after this constructor are found and
  // a label without one does nothing.
  for (const auto& [frame, label] : play->labels()) {
    // The script outlives this loop, so it captures its own copy of the label text.
    std::string name = label;
    play->addFrameScript(frame, [this, name] { dispatch(name); });
  }
}

// A name already declared keeps its type and is skipped, so a level may list a field that the
// constructor declares. A name in both lists becomes an integer, since that list is handled first.
void LevelEngine::declareFields(std::span<const char* const> ints, std::span<const char* const> booleans) {
  for (const char* name : ints)
    if (!vars.declared(name)) vars.declareInt(name);
  for (const char* name : booleans)
    if (!vars.declared(name)) vars.declareBoolean(name);
}

// Registering a label again replaces its handler, which lets a level put its own in place of a
// common one such as "start".
void LevelEngine::scene(const std::string& label, std::function<void()> handler) {
  scenes_[label] = std::move(handler);
}

// Runs on arrival at a label. The marks are cleared first, and even for a label with no handler,
// so that marks the new handler sets are not wiped.
void LevelEngine::dispatch(const std::string& label) {
  // What marked a place of the scene left goes with it.
  endSceneMarks();
  auto it = scenes_.find(label);
  if (it != scenes_.end()) it->second();
}

void LevelEngine::addHandler() { game().stop(); }

// For code that cannot go on without the play clip: it throws and never returns null. Helpers that
// may run without the clip, such as sceneClip() and slot(), test gameMc themselves.
Clip& LevelEngine::game() const {
  Clip* p = gameMc.get();
  if (!p) throw platform::RuntimeError("the level has no play clip gameMc");
  return *p;
}

// Looked up through the parent at each call, so it is null while the level has no parent or stands
// under something other than a LevelHost. Callers must test it.
LevelHost* LevelEngine::host() const { return dynamic_cast<LevelHost*>(parent()); }

GameShell* LevelEngine::shell() const {
  LevelHost* h = host();
  return h ? h->shell() : nullptr;
}

std::shared_ptr<platform::Tracked> LevelEngine::getClass(const std::string& name) {
  if (GameShell* s = shell()) return s->getClass(name);
  return platform::getClass(name);
}

// Throws when the name yields nothing or something other than a clip, so callers use the result
// without a null test.
std::shared_ptr<Clip> LevelEngine::getClip(const std::string& name) {
  auto clip = std::dynamic_pointer_cast<Clip>(getClass(name));
  if (!clip) throw platform::RuntimeError("getClass: " + name + " is not a clip");
  return clip;
}

// ---- the record ------------------------------------------------------------------

void LevelEngine::store(const std::string& key, const Value& v) {
  Value record = data();
  if (record.isObject()) record.set(key, v);
}

// Stores what the field holds after the set, not v itself, so record and field agree. answers_
// rises only when the value really changed; setting 2 over 2 still writes the record but does not
// count.
void LevelEngine::setVar(const std::string& name, const Value& v) {
  const Value was = vars.get(name);
  vars.set(name, v);
  if (!(vars.get(name) == was)) ++answers_;
  store(name, vars.get(name));
}

// labelname is what sharedfun() reads back as the place to continue from, and saved marks the
// record as one that can be restored.
void LevelEngine::enterScene() {
  currentlabel = game().currentLabel();
  store("labelname", currentlabel);
  store("saved", "saved");
}

void LevelEngine::enterZoom(const std::string& back) {
  enterScene();
  backFrame = back;
}

void LevelEngine::enterCloseup(const std::string& back) {
  enterZoom(back);
  playsound("Mpasscurrent");
}

// The clip may be null; enabletrue() runs either way.
void LevelEngine::rest(platform::Clip* clip) {
  enabletrue();
  if (clip) clip->stop();
}

bool LevelEngine::inScene(const char* label) const { return gameMc && gameMc->currentLabel() == label; }

// Sees direct children of the play clip only, and gives null when the child is absent or not a
// clip.
platform::Clip* LevelEngine::sceneClip(const char* name) const {
  return gameMc ? dynamic_cast<platform::Clip*>(gameMc->getChildByName(name)) : nullptr;
}

void LevelEngine::showNamed(const char* name, bool visible) const {
  if (!gameMc) return;
  if (platform::DisplayObject* o = gameMc->find(name)) o->visible = visible;
}

// Puts the level's own fields at their new-game values but writes nothing to the record itself. In
// seeHintArr, text entries stay and all others become 0.
void LevelEngine::resets() {
  volumse = 1;
  effctsound = shellEffects();
  bgsoundon = shellMusic();
  timeCount = 0;
  pcount = 0;
  currentlabel = "main1";
  removegame = false;
  invFrameHint = Value::array();
  arrShownHint = Value::array();
  // Every state field to 0 or false, but the cut-scene mark stays as it is.
  bool cutscene = vars.getBoolean(kKeptOverNewGame);
  // The mark has to be read before this reset and put back after it, since the reset clears every
  // declared field.
  vars.reset();
  vars.set(kKeptOverNewGame, cutscene);
  vars.set("incval", 7);
  seeHintArr3 = Value::array();
  // A new game withdraws no glow.
  for (std::size_t k = 0; k < seeHintArr.length(); ++k)
    if (!seeHintArr.at(k).isText()) seeHintArr.setAt(k, 0);
  // Comes last, so that the baseline for unsavedFields() holds the new values and not those of the
  // game before.
  markGameStart();
}

// Builds the shared object around the host's record, or around an empty one without a host, then
// either starts afresh or restores the saved game.
void LevelEngine::fcall() {
  std::weak_ptr<bool> life = lifeToken();
  Value self = Value::object();
  LevelHost* h = host();
  self.set("data", h ? h->bbj : Value::object());
  // The callback can be held longer than the level lives, so it checks the life token and does
  // nothing once the level is gone.
  self.set("clear", Value(platform::Function([this, life](const std::vector<Value>&) {
             auto alive = life.lock();
             if (alive && *alive) clean();
             return Value();
           })));
  sharedobj = self;
  // With no saved game there is nothing to continue: the button, if there is one, is dimmed and
  // its press handler taken off.
  if (!gameSaved()) {
    resets();
    if (btnContinue) {
      btnContinue->alpha = 0.2;
      offPress(*btnContinue, &LevelEngine::btnContinueclickfun);
    }
  } else {
    sharedfun();
    stopbtnContinue();
  }
}

// The two hint lists are replaced only when the record has them, while the label, the fields and
// both counters are always taken from it. A value added here must be added to savedFields() too.
void LevelEngine::sharedfun() {
  Value record = data();
  currentlabel = record.get("labelname").toText();
  if (record.get("invFrameHint").present()) invFrameHint = record.get("invFrameHint");
  if (record.get("arrShownHint").present()) arrShownHint = record.get("arrShownHint");
  vars.restore(record);
  pcount = record.get("pcount").toInt();
  timeCount = record.get("timeCount").toInt();
  markGameStart();
}

// Pairs each field's present value with the one a restore would give it. markGameStart() and
// unsavedFields() match the results by position, so the order must be the same at every call.
std::vector<LevelEngine::SavedField> LevelEngine::savedFields(const Value& record) const {
  std::vector<SavedField> out;
  for (const platform::FieldSet::Field& f : vars.all())
    out.push_back({f.name, f.value, platform::FieldSet::convert(f.type, record.get(f.name))});
  // The engine's own, as sharedfun reads them.
  out.push_back({"pcount", Value(pcount), Value(record.get("pcount").toInt())});
  out.push_back({"timeCount", Value(static_cast<int32_t>(timeCount)), Value(record.get("timeCount").toInt())});
  for (const char* list : {"invFrameHint", "arrShownHint"}) {
    Value kept = record.get(list);
    // The result of field() is dereferenced untested, so field() must go on answering both list
    // names.
    out.push_back({list, *field(list), kept.present() ? kept : Value::array()});
  }
  return out;
}

namespace {

// Whether a and b are surely written as the same JSON text: the same kinds all
// the way down, holding equal values (entries in the same order). False says
// only "compare the texts".
bool sameJson(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Value::Kind::Array: {
      const std::vector<Value>& x = a.items();
      const std::vector<Value>& y = b.items();
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (!sameJson(x[i], y[i])) return false;
      return true;
    }
    case Value::Kind::Object: {
      const auto& x = a.fields().entries();
      const auto& y = b.fields().entries();
      if (x.size() != y.size()) return false;
      // Order counts: {a:1, b:2} against {b:2, a:1} gives false, and the caller then compares the
      // texts.
      for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].first != y[i].first || !sameJson(x[i].second, y[i].second)) return false;
      return true;
    }
    case Value::Kind::Function:
      return false;
    case Value::Kind::Number:
      // 0 and -0 are equal numbers but need not be written alike.
      return a.strictEquals(b) && std::signbit(a.toNumber()) == std::signbit(b.toNumber());
    default:
      return a.strictEquals(b);
  }
}

// A record key as JSON text; "none" when the record lacks it.
std::string keyText(const Value& record, const std::string& key) {
  // The bare word cannot be mistaken for a kept value, because a kept text "none" is written with
  // its quotes.
  const Value kept = record.get(key);
  return kept.isUndefined() ? "none" : platform::toJsonText(kept);
}

}  // namespace

// Notes, for each field, its value and its record entry as JSON texts at the moment play begins or
// is restored.
void LevelEngine::markGameStart() {
  gameStart_.clear();
  const Value record = data();
  for (const SavedField& f : savedFields(record))
    gameStart_.push_back({platform::toJsonText(f.now), keyText(record, f.name)});
}

// Lists the fields whose present value a restore would not bring back, leaving out differences
// that existed at the start. If clue1 was 0 in both places and is now 1 in memory only, the entry
// reads "clue1 (1, record: 0)".
std::vector<std::string> LevelEngine::unsavedFields() const {
  std::vector<std::string> out;
  // A record without `saved` is never restored: it has nothing to lose.
  if (gameStart_.empty() || !gameSaved()) return out;
  const Value record = data();
  const std::vector<SavedField> fields = savedFields(record);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // Checked after every line of a script, so the texts are written only
    // where the values are not plainly the same.
    if (sameJson(fields[k].now, fields[k].restored)) continue;
    const std::string now = platform::toJsonText(fields[k].now);
    if (platform::toJsonText(fields[k].restored) == now) continue;
    const std::string kept = keyText(record, fields[k].name);
    // Baseline and fields are matched by index, so no field may be declared between
    // markGameStart() and this check.
    if (k < gameStart_.size()) {
      // What neither the game nor the record changed since the game began
      // differed then already (a field no level stores, say).
      if (gameStart_[k] == std::pair(now, kept)) continue;
      // Emptying the record changes the second half of the pair though the field itself stayed the
      // same, so the test above does not catch this case.
      if (fields[k].name == kKeptOverNewGame && kept == "none" && now == gameStart_[k].first) continue;
    }
    out.push_back(fields[k].name + " (" + now + ", record: " + kept + ")");
  }
  return out;
}

// The shared object and the shell are given the same new record. The level's fields in memory are
// not touched here; that is the work of resets().
void LevelEngine::clean() {
  Value fresh = Value::object();
  if (sharedobj.isObject()) sharedobj.set("data", fresh);
  if (GameShell* s = shell()) s->storeData1(fresh);
}

void LevelEngine::saveCloud() {
  if (GameShell* s = shell()) s->cloudFun(levelNumber());
}

// ---- shell access ----------------------------------------------------------------

std::string LevelEngine::shellLanguage() const {
  // The shell's choice wins, then a non-empty one of the host, then English. showLanguage() uses
  // the result as a frame label, so text clips need a label for each language.
  if (GameShell* s = shell()) return s->Language;
  LevelHost* h = host();
  return h && !h->Language.empty() ? h->Language : "english";
}

int32_t LevelEngine::levelNumber() const {
  if (GameShell* s = shell()) return s->WalkThrough_url_no;
  LevelHost* h = host();
  return h ? h->WalkThrough_url_no : 1;
}

double LevelEngine::coins() const {
  GameShell* s = shell();
  return s ? s->TotalHintCount : 0;
}

// Changes the balance only; the displays follow when updateCoins() is called. Without a shell the
// value is dropped and coins() stays 0.
void LevelEngine::setCoins(double v) {
  if (GameShell* s = shell()) s->TotalHintCount = v;
}

bool LevelEngine::shellMusic() const {
  GameShell* s = shell();
  return s ? s->bgsoundon : false;
}

bool LevelEngine::shellEffects() const {
  GameShell* s = shell();
  return s ? s->effctsound : false;
}

// False as well when there is no shell, no such field, or the field is not an array. Position 0 is
// a hit, hence the comparison with >= 0.
bool LevelEngine::owned(const char* list, const std::string& key) const {
  GameShell* s = shell();
  if (!s) return false;
  std::optional<Value> arr = s->field(list);
  return arr && arr->isArray() && arr->indexOf(Value(key)) >= 0;
}

// Wraps a method as a callback for a reply that may come late. It holds a handle instead of a bare
// pointer, so a reply to a level that is gone is ignored.
std::function<void(bool)> LevelEngine::answer(void (LevelEngine::*method)(bool)) {
  platform::Handle<LevelEngine> self(this);
  return [self, method](bool granted) {
    if (LevelEngine* level = self.get()) (level->*method)(granted);
  };
}

// Callbacks passed here, such as the one in showCaption(), capture a bare this; the guard ties the
// timer to the level and must stay.
platform::TimerId LevelEngine::after(double ms, std::function<void()> fn) {
  return platform::setTimeout(ms, std::move(fn), platform::Guard(this));
}

// Finds the inventory cell by name, "i3" for k = 3, and gives null when any step of the path is
// absent.
Clip* LevelEngine::slot(int k) const {
  if (!gameMc) return nullptr;
  auto* container = dynamic_cast<Clip*>(gameMc->find("mcContent.mcContainer"));
  return container ? dynamic_cast<Clip*>(container->getChildByName("i" + std::to_string(k))) : nullptr;
}

void LevelEngine::showLanguage(Clip& text) const { text.gotoAndStop(shellLanguage()); }

void LevelEngine::languageOf(Clip* clip, std::initializer_list<const char*> names) const {
  if (!clip) return;
  for (const char* name : names)
    if (Clip* text = childClip(clip, name)) showLanguage(*text);
}

void LevelEngine::showCaption(int frame) { showCaption(frame, captionTime); }

// Moves the caption to its frame before looking up the text, so the language is set on the text of
// the new frame.
void LevelEngine::showCaption(int frame, double ms) {
  auto* caption = gameMc ? dynamic_cast<Clip*>(gameMc->getChildByName("Mtxt")) : nullptr;
  if (!caption) return;
  ++answers_;
  caption->visible = true;
  caption->gotoAndStop(frame);
  if (Clip* text = childClip(caption, "txt")) showLanguage(*text);
  // Without captionRestarts the earlier timer keeps running and hides the newer caption too: with
  // 3000 ms each, a second caption shown at 2000 goes at 3000, not at 5000.
  if (captionRestarts) platform::clearTimer(captionTimer_);
  captionTimer_ = after(ms, [this] {
    // The caption is looked up again by name, since the clip found earlier may no longer be there
    // when the timer fires.
    if (auto* shown = gameMc ? gameMc->getChildByName("Mtxt") : nullptr) shown->visible = false;
  });
}

}  // namespace vortalis

namespace vortalis {

// Reads a field by its name as text. Declared fields come first and so hide an engine member of
// the same name; names unknown here go on to the base class.
std::optional<Value> LevelEngine::field(const std::string& name) const {
  if (vars.declared(name)) return vars.get(name);
  if (name == "currentlabel") return Value(currentlabel);
  if (name == "backFrame") return Value(backFrame);
  if (name == "lastFrame") return Value(lastFrame);
  if (name == "lastobj") return Value(lastobj);
  if (name == "timeCount") return Value(static_cast<int32_t>(timeCount));
  if (name == "pausevar") return Value(pausevar);
  if (name == "pcount") return Value(pcount);
  if (name == "HID") return Value(HID);
  if (name == "min") return min;
  if (name == "sec") return sec;
  if (name == "invFrameHint") return invFrameHint;
  if (name == "arrShownHint") return arrShownHint;
  if (name == "videoID1") return Value(videoID1);
  if (name == "videoID2") return Value(videoID2);
  if (name == "videoID3") return Value(videoID3);
  if (name == "bgsoundon") return Value(bgsoundon);
  if (name == "effctsound") return Value(effctsound);
  if (name == "inventaryitemcount") return Value(inventaryitemcount);
  return LevelBase::field(name);
}

}  // namespace vortalis
