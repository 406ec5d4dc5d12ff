/*
 * Runs a test script against the app with no window, one command a line, and stops at the first
 * line that fails. Driver hands everything to its Impl, which owns the runtime, the app and the
 * headless services. A line goes through runLine, which finds its command in a table and calls the
 * method with the remaining words; whatever makes the game act passes through act(), which also
 * notices an exit or a quit signal. Checks of the display give a Check, tested once by the expect
 * commands or frame by frame by the waitfor ones, and a failure is thrown as LineFailure and
 * printed by run. A restart replaces the runtime and the app but keeps the services and what was
 * noted since the mark.
 */
#include "platform/headless/driver.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/cursor.hpp"
#include "platform/json.hpp"
#include "platform/layout.hpp"
#include "platform/frontend.hpp"
#include "platform/quit.hpp"

namespace platform {

namespace {

// Whether `expect layout` applies the stricter rules (texts cut or partly
// covered, pressables partly covered, the checked object behind another)
// when the setting strictLayout does not say.
constexpr bool kStrictLayoutByDefault = true;

// The timeout of a waitfor that names none. It is time on the event loop, which waitUntil moves on
// frame by frame, not time on the machine's clock.
constexpr double kDefaultWaitMs = 60000;
constexpr double kMoveStepPx = 20;

// Why a line failed; printed after the line.
struct LineFailure {
  // The type does not derive from std::exception, so a handler for game exceptions, as in
  // expectField, cannot take it for one.
  std::string why;
};

[[noreturn]] void fail(std::string why) { throw LineFailure{std::move(why)}; }

// The cast is needed because isspace is undefined for a negative char, which a UTF-8 byte can be.
bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Returns a view into the same characters, so the text behind it must outlive the result. A string
// of blanks gives an empty view.
std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The line without its comment: `#` at the start or after a blank, outside
// double quotes, starts one.
std::string_view stripComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // Skips the escaped character, so that \" does not end the quoted part.
      if (c == '\\') ++i;
      else if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '#' && (i == 0 || blank(line[i - 1]))) {
      // A # inside a word stays: "a#b" is kept whole, while "tap @stage.a # note" gives "tap
      // @stage.a " and leaves the last blank for the caller to trim.
      return line.substr(0, i);
    }
  }
  return line;
}

// The arguments of a line, taken word by word from the left. A double-quoted
// part belongs to its word whatever blanks it holds (name="a b" is one word).
class Args {
 public:
  // Keeps only a view of the line, so an Args must not outlive it. Copying one is cheap and gives
  // a way to look ahead, as runLine does.
  explicit Args(std::string_view text) : rest_(trim(text)) {}

  bool done() const { return rest_.empty(); }
  // Takes the next word or fails the line; what names the missing argument in the message.
  std::string word(const char* what) {
    if (done()) fail(std::string("missing ") + what);
    return take();
  }
  std::optional<std::string> maybeWord() {
    if (done()) return std::nullopt;
    return take();
  }
  // The rest of the line as written, blanks at both ends dropped.
  std::string rest() {
    // Leaves nothing behind, so done() holds afterwards. Quotes in the text are kept as they were
    // typed, and an empty result is left for the caller to judge.
    std::string r(rest_);
    rest_ = {};
    return r;
  }
  // Called once a command has its arguments and before it acts, so that a line with a word too
  // many fails without touching the game.
  void end() const {
    if (!done()) fail("unexpected '" + std::string(rest_) + "'");
  }

 private:
  // Blanks end a word only outside quotes, and the quotes stay in it: from name="a b" x it takes
  // name="a b" and leaves x. A quote that is never closed takes the rest of the line.
  std::string take() {
    std::size_t i = 0;
    bool quoted = false;
    for (; i < rest_.size() && (quoted || !blank(rest_[i])); ++i) {
      if (quoted && rest_[i] == '\\') ++i;
      else if (rest_[i] == '"') quoted = !quoted;
    }
    // A backslash as the last character inside quotes moves i past the end, so it is brought back
    // before the cut.
    i = std::min(i, rest_.size());
    std::string w(rest_.substr(0, i));
    rest_ = trim(rest_.substr(i));
    return w;
  }
  std::string_view rest_;
};

// Milliseconds: a non-negative decimal number ("250", "41.5").
std::optional<double> parseMs(std::string_view s) {
  // Stricter than strtod on purpose of telling a time from other words: signs, exponents, "5." and
  // ".5" are all refused, and waitLabel relies on this to decide whether a last word is a timeout.
  std::size_t digits = 0, dots = 0;
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    else if (c == '.') ++dots;
    else return std::nullopt;
  }
  // The test for digits comes first because front() and back() must not be called on an empty
  // string.
  if (digits == 0 || dots > 1 || s.front() == '.' || s.back() == '.') return std::nullopt;
  return std::strtod(std::string(s).c_str(), nullptr);
}

// Takes whatever strtod reads, signs and exponents included, but only when it uses up the whole
// string: "12px" is refused, and so are "inf" and "nan".
std::optional<double> parseNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Digits with at most a leading minus; an empty string and a lone "-" both stop at the first test,
// where i equals the size.
std::optional<int> parseInt(const std::string& s) {
  std::size_t i = s.starts_with('-') ? 1 : 0;
  if (i == s.size() || s.size() > 10) return std::nullopt;
  for (std::size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
  return std::stoi(s);
}

double msArg(const std::string& word) {
  auto ms = parseMs(word);
  if (!ms) fail("bad MS '" + word + "': expected milliseconds");
  return *ms;
}

// Reads the timeout that may end a waitfor line. end() comes before msArg, so a surplus word is
// reported ahead of a bad number.
double optionalMs(Args& a) {
  auto w = a.maybeWord();
  a.end();
  return w ? msArg(*w) : kDefaultWaitMs;
}

// As JSON text, so that line breaks and quotes in a label or text are escaped and a message stays
// on one line.
std::string quote(const std::string& s) { return toJsonText(Value(s)); }

// At most two decimals, for messages only: 12.3456 gives 12.35. Comparisons use the unrounded
// values.
std::string num(double d) { return numberToText(std::round(d * 100) / 100); }

// The demangled name lives in a buffer that must be released with free, so it is copied first;
// free accepts the null of a failed call, in which case the raw type name is used. The namespace
// prefix is dropped: platform::Clip reads Clip.
std::string demangled(const std::type_info& t) {
  int status = 0;
  char* s = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && s ? s : t.name();
  std::free(s);
  if (out.starts_with("platform::")) out.erase(0, 10);
  return out;
}

// The symbol a clip was built from (and its class), else the C++ class.
std::string kindOf(const DisplayObject& o) {
  // A clip without a symbol falls through to the last line, where typeid on the reference gives
  // the object's actual class and not DisplayObject.
  if (auto* c = dynamic_cast<const Clip*>(&o); c && c->symbol()) {
    const Symbol& s = *c->symbol();
    return s.className.empty() ? s.name : s.name + "/" + s.className;
  }
  return demangled(typeid(o));
}

// An object as the player's stage sees it.
std::string describe(const DisplayObject* o) {
  // Null is a valid argument: press and expectCursor pass on whatever the hit test found, which
  // may be no object.
  if (!o) return "nothing";
  std::string p = o->path();
  if (!o->onDisplayList()) return (p.empty() ? o->name : p) + " (off the display list)";
  return p.empty() ? "@stage" : "@stage." + p;
}

// Expected values compare by value: numbers whatever their kind, arrays and
// objects deeply (key order aside), and an expected null also matches undefined.
bool matches(const Value& want, const Value& got) {
  switch (want.kind()) {
    case Value::Kind::Null:
    case Value::Kind::Undefined:
      // Fits a field that is null, undefined or absent, so an expected null also passes when an
      // object lacks the key.
      return !got.present();
    case Value::Kind::Boolean:
      return got.isBoolean() && got.asBool() == want.asBool();
    case Value::Kind::Int:
    case Value::Kind::UInt:
    case Value::Kind::Number:
      return got.isNumeric() && got.toNumber() == want.toNumber();
    case Value::Kind::Text:
      return got.isText() && got.asText() == want.asText();
    case Value::Kind::Array: {
      if (!got.isArray() || got.length() != want.length()) return false;
      for (std::size_t i = 0; i < want.length(); ++i)
        if (!matches(want.at(i), got.at(i))) return false;
      return true;
    }
    // Compares in both directions: each expected key must match, and a key that was not expected
    // is a mismatch unless its value is undefined. So {"a":1} matches an object with a = 1 and b
    // undefined, but not one with b = 0.
    case Value::Kind::Object: {
      if (!got.isObject()) return false;
      for (const auto& [k, v] : want.fields().entries())
        if (!matches(v, got.get(k))) return false;
      for (const auto& [k, v] : got.fields().entries())
        if (!want.has(k) && !v.isUndefined()) return false;
      return true;
    }
    default:
      return false;
  }
}

// A parsed path: where it starts, the names below that, and the text as typed, which messages
// quote.
struct Path {
  enum class Root { Stage, Shell, Level };
  Root root = Root::Stage;
  std::vector<std::string> segments;
  std::string text;

  // The path cut to its first n names, for messages: for "@level.door.knob", prefix(1) is
  // "@level.door" and prefix(0) is "@level".
  std::string prefix(std::size_t n) const {
    std::string out = text.substr(0, text.find('.'));
    for (std::size_t i = 0; i < n; ++i) out += "." + segments[i];
    return out;
  }
};

// Only the form is checked here; whether the path names an object is left to resolve, so a waitfor
// can start before its object exists. "@stage.a.*" gives the names a and *, "@stage" gives none,
// and "@stage.a..b" or a dot at the end fails.
Path parsePath(const std::string& text) {
  Path p;
  p.text = text;
  std::string_view rest = text;
  std::size_t dot = rest.find('.');
  std::string_view root = rest.substr(0, dot);
  if (root == "@stage") p.root = Path::Root::Stage;
  else if (root == "@shell") p.root = Path::Root::Shell;
  else if (root == "@level") p.root = Path::Root::Level;
  else fail("bad path '" + text + "': a path starts at @stage, @shell or @level");
  // dot is the dot before the next name, or npos once the last name has been taken.
  while (dot != std::string_view::npos) {
    rest = rest.substr(dot + 1);
    dot = rest.find('.');
    std::string_view seg = rest.substr(0, dot);
    if (seg.empty()) fail("bad path '" + text + "': an empty name");
    p.segments.emplace_back(seg);
  }
  return p;
}

// Segments [i, end) below `at`; a `*` takes the topmost child that fits the rest.
DisplayObject* descend(DisplayObject* at, const std::vector<std::string>& segs, std::size_t i, std::size_t end) {
  // With no names left the object itself is the answer, whatever its type; only going further down
  // needs a clip.
  if (i == end) return at;
  auto* c = dynamic_cast<Clip*>(at);
  if (!c) return nullptr;
  // Children are tried from last to first, and one below which the remaining names lead nowhere is
  // passed over for the next. In "@stage.*.ok" a last child without an "ok" therefore does not
  // hide an earlier one that has it. A plain name gets no such second try.
  if (segs[i] == "*") {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (DisplayObject* r = descend(it->get(), segs, i + 1, end)) return r;
    return nullptr;
  }
  DisplayObject* child = c->getChildByName(segs[i]);
  return child ? descend(child, segs, i + 1, end) : nullptr;
}

// The outcome of a check of the display: a description of what was expected
// and of what was found.
struct Check {
  // Both texts are filled in whether or not the check passed, since waitUntil needs the expected
  // one when the app exits or time runs out.
  bool ok;
  std::string expected, found;
};

}  // namespace

// The state of a run. The services outlast each runtime they are attached to, so their records
// continue across a restart, while rt and app are replaced together.
struct Driver::Impl {
  Impl(AppFactory f, LaunchOptions o, std::ostream& out, std::ostream& err)
      : makeApp(std::move(f)), options(std::move(o)), out(out), err(err) {}
  // shutdown lets go of the app, the services' hold on the runtime and the runtime in that order,
  // which the order of the members alone would not do.
  ~Impl() { shutdown(); }

  AppFactory makeApp;
  LaunchOptions options;
  std::ostream& out;
  std::ostream& err;
  HeadlessServices services;
  std::unique_ptr<Runtime> rt;
  std::unique_ptr<App> app;
  // Set once the app has asked to exit or a signal has ended it. rt and app stay in place, so the
  // last state can still be read, but runLine then accepts only restart.
  bool exited = false;

  // The window that `mark` starts.
  bool marked = false;
  std::size_t soundMark = 0;                // into the current runtime's sound log
  std::vector<std::string> playedEarlier;   // started since the mark, before a restart
  std::size_t openedMark = 0, eventMark = 0, cloudMark = 0;

  // The names of the level fields already warned of as missing from the save record.
  std::set<std::string> unsavedWarned;
  // Game code run so far, and as far as checkSaved has looked.
  uint64_t acts = 0, actsChecked = ~uint64_t{0};

  // ---- lifetime ----

  // A new runtime and app; wallStartMs continues the wall clock of a run before.
  void start(std::optional<double> wallStartMs) {
    // The order matters: the warning handler and the clock are in place, and the services
    // attached, before the app launches, because launching already runs game code.
    rt = std::make_unique<Runtime>(true);
    rt->onWarning = [this](const std::string& m) { err << "warning: " << m << std::endl; };
    EventLoop& loop = rt->loop();
    // The clock reads the loop of this same runtime, so the reference it holds is good for as long
    // as the clock is used. Time goes on from w by however far the new loop has run.
    if (wallStartMs)
      loop.setWallClock([&loop, w = *wallStartMs] { return w + static_cast<double>(loop.nowUs()) / 1000.0; });
    loop.shiftWallClock(services.clockShiftMs());
    exited = false;
    // The sound log belongs to the runtime, so an index into the old one means nothing here;
    // shutdown has already moved its sounds to playedEarlier.
    soundMark = 0;
    app = makeApp();
    if (!app) throw std::logic_error("the app factory made no app");
    options.headlessServices = &services;
    options.services = &services.attach(*rt);
    options.namedAddressesOnly = true;
    act("launch", [this] { app->launch(*rt, options); });
  }

  // After each line: a level field that the game changed and that the level's
  // save record would not give back is lost when the player leaves and comes
  // back. Each is warned of once, with the line after which it was found.
  void checkSaved(int lineNo) {
    if (!rt || !app || exited) return;
    // Only game code changes the level's fields or its record, and it runs
    // through act(): a line that ran none (an expect, say) has nothing new.
    if (actsChecked == acts) return;
    // actsChecked starts at the largest value, which acts does not equal, so the first call does
    // look.
    actsChecked = acts;
    for (const std::string& field : app->unsavedLevelFields())
      if (unsavedWarned.insert(field.substr(0, field.find(' '))).second)
        rt->warn("after line " + std::to_string(lineNo) + " the level's save record does not keep the field " + field);
  }

  // Also called by the destructor and when nothing was started, so it must not throw: it skips a
  // sound back end without a log where soundLog() would fail. Sounds since the mark are saved
  // first, as the log goes with the runtime.
  void shutdown() {
    if (!rt) return;
    if (auto* log = dynamic_cast<SoundLog*>(rt->sound().backend()))
      for (std::size_t i = soundMark; i < log->entries().size(); ++i)
        if (log->entries()[i].kind == SoundLogEntry::Kind::Play) playedEarlier.push_back(log->entries()[i].name);
    // The app goes before the runtime it was launched on, and the services let go of that runtime
    // while it still exists.
    app.reset();
    services.detach();
    rt.reset();
  }

  void restart() {
    // The shift is taken off because start() applies it again. With the clock at 5000 and a shift
    // of 1000 the new run starts from 4000, and the shift brings it back to 5000. It has to be
    // read before shutdown destroys the loop.
    double wall = rt->loop().wallClockMs() - services.clockShiftMs();
    shutdown();
    start(wall);
  }

  // Runs game-facing work behind the runtime's callback boundary, then the
  // scripts attached during it.
  void act(const char* what, const std::function<void()>& fn) {
    // Counts the calls so that checkSaved can tell whether a line ran game code; work done past
    // act() would go unchecked, and an exit it asked for would go unnoticed.
    ++acts;
    rt->invoke(what, fn);
    rt->settle();
    if (rt->exitRequested()) exited = true;
    quitOnSignal();
  }

  // After SIGTERM or SIGINT the app goes to the background and quits, and the
  // run ends with the line it came in.
  int quitBy = 0;
  void quitOnSignal() {
    // Does nothing once a signal has been taken, so the app is sent through the background only
    // once, however many acts follow.
    if (quitBy || !quitSignal()) return;
    quitBy = takeQuitSignal();
    if (!exited) quitThroughBackground(*rt);
    exited = true;
  }

  // ---- running ----

  int run(std::string_view script);
  void runLine(std::string_view text);

  // ---- paths ----

  DisplayObject* rootOf(const Path& p) {
    // A missing shell or level fails the line here, even in checks for a hidden or missing object,
    // because the path has nothing to start from.
    switch (p.root) {
      case Path::Root::Stage:
        return &rt->stage();
      case Path::Root::Shell:
        if (Clip* c = app->shellRoot()) return c;
        fail("@shell: the app has no shell root");
      case Path::Root::Level:
        if (Clip* c = app->levelRoot()) return c;
        fail("@level: no level is loaded");
    }
    return nullptr;
  }

  // Looks the path up afresh on each call. Callers should not keep the pointer across game code,
  // which may remove the object.
  DisplayObject* resolve(const Path& p) { return descend(rootOf(p), p.segments, 0, p.segments.size()); }

  // Why a path names nothing, from the longest part of it that does.
  std::string whyMissing(const Path& p) {
    // Drops one name at a time from the end until the rest resolves. For "@stage.a.b.c" where only
    // a exists, k = 2 finds nothing and k = 1 finds a, so the answer is that @stage.a has no child
    // 'b'. At k = 0 the root itself is found.
    DisplayObject* root = rootOf(p);
    for (std::size_t k = p.segments.size(); k-- > 0;) {
      DisplayObject* o = descend(root, p.segments, 0, k);
      if (!o) continue;
      std::string at = p.prefix(k);
      if (!dynamic_cast<Clip*>(o)) return at + " is not a clip";
      if (p.segments[k] == "*") return "no child of " + at + " fits the rest of the path";
      return at + " has no child '" + p.segments[k] + "'";
    }
    return "no object at " + p.text;
  }

  // For commands that cannot go on without the object; the checks use resolve, so that a missing
  // object becomes a result and waitUntil can try again.
  DisplayObject& need(const Path& p) {
    DisplayObject* o = resolve(p);
    if (!o) fail("no object at " + p.text + " (" + whyMissing(p) + ")");
    return *o;
  }

  // ---- pointer ----

  struct Aim {
    // In stage coordinates.
    Point at;
    DisplayObject* target = nullptr;  // when aimed at a path
    std::string text;
  };

  // The left and top edges belong to the stage, the right and bottom ones do not, so x equal to
  // the width is already off.
  static bool onStage(Point p) { return Rect{0, 0, Stage::kWidth, Stage::kHeight}.contains(p); }

  Aim aimAt(const Path& p) {
    DisplayObject& o = need(p);
    // Aims at the middle of the part that is on the stage, not of the whole object: visible bounds
    // from x = -100 to 200 are cut to 0 to 200 and give x = 100.
    Rect b = o.visibleBounds().intersected({0, 0, Stage::kWidth, Stage::kHeight});
    if (b.empty()) fail(p.text + " has no visible area on the stage");
    return {b.centre(), &o, p.text};
  }

  // PATH, or X Y in stage coordinates.
  Aim aim(Args& a) {
    std::string first = a.word("PATH or X Y");
    // Paths start with @, which no number does, so the first word settles which form the line has.
    if (first.starts_with('@')) return aimAt(parsePath(first));
    std::string second = a.word("Y");
    auto x = parseNumber(first), y = parseNumber(second);
    if (!x) fail("bad X '" + first + "'");
    if (!y) fail("bad Y '" + second + "'");
    Point p{*x, *y};
    if (!onStage(p)) fail(num(p.x) + " " + num(p.y) + " is off the stage (1920 x 960)");
    return {p, nullptr, num(p.x) + " " + num(p.y)};
  }

  void press(const Aim& aim, const char* what) {
    // A press at bare coordinates names no target and is not compared. For a path, hitting the
    // object or something inside it is as expected; otherwise a warning tells what covers it, and
    // the press is still sent, as a player's would be.
    if (aim.target) {
      DisplayObject* hit = rt->stage().hitTarget(aim.at.x, aim.at.y);
      auto* clip = dynamic_cast<Clip*>(aim.target);
      if (hit != aim.target && !(clip && clip->contains(hit)))
        rt->warn(std::string(what) + " " + aim.text + ": the press at " + num(aim.at.x) + " " + num(aim.at.y) +
                 " reaches " + describe(hit) + ", not " + describe(aim.target));
    }
    act(what, [&] { rt->stage().pointerDown(aim.at.x, aim.at.y); });
  }

  // A straight line from the pointer, one event a frame, at most kMoveStepPx a step.
  void moveTo(Point to) {
    Stage& s = rt->stage();
    // With the pointer off the stage there is no line to follow, so it starts at the goal and
    // takes a single step there.
    Point from = s.pointerOnStage() ? Point{s.pointerX(), s.pointerY()} : to;
    double dx = to.x - from.x, dy = to.y - from.y;
    // A distance of 50 makes ceil(50 / 20) = 3 steps, and so three frames. A distance of 0 still
    // makes one, so there is at least one move event and one frame.
    int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kMoveStepPx)));
    for (int i = 1; i <= steps && !exited; ++i) {
      double t = static_cast<double>(i) / steps;
      // The last step uses the goal itself, so rounding in the interpolation cannot leave the
      // pointer beside it.
      Point p = i == steps ? to : Point{from.x + dx * t, from.y + dy * t};
      act("move", [&] { rt->stage().pointerMove(p.x, p.y); });
      act("frame", [&] { rt->loop().advanceFrame(); });
    }
  }

  // The button goes up wherever the pointer is; no position is passed.
  void release() {
    act("release", [&] { rt->stage().pointerUp(); });
  }

  // ---- checks of the display ----

  Check checkLabel(const Path& p, const std::string& label) {
    std::string want = "label " + quote(label);
    DisplayObject* o = resolve(p);
    if (!o) return {false, want, "no object (" + whyMissing(p) + ")"};
    auto* c = dynamic_cast<Clip*>(o);
    if (!c) return {false, want, "a " + kindOf(*o) + ", not a clip"};
    return {c->currentLabel() == label, want, "label " + quote(c->currentLabel())};
  }

  // Frame numbers count from 1, as frameArg demands. The total is part of the message, so a frame
  // beyond the clip's end is easy to spot.
  Check checkFrame(const Path& p, int frame) {
    std::string want = "frame " + std::to_string(frame);
    DisplayObject* o = resolve(p);
    if (!o) return {false, want, "no object (" + whyMissing(p) + ")"};
    auto* c = dynamic_cast<Clip*>(o);
    if (!c) return {false, want, "a " + kindOf(*o) + ", not a clip"};
    return {c->currentFrame() == frame, want,
            "frame " + std::to_string(c->currentFrame()) + " of " + std::to_string(c->totalFrames())};
  }

  // Visible: the object and all its ancestors, on the display list.
  Check checkVisible(const Path& p, bool wantVisible) {
    std::string want = wantVisible ? "visible" : "hidden";
    DisplayObject* o = resolve(p);
    if (!o) return {false, want, "no object (" + whyMissing(p) + ")"};
    std::string hiddenBy;
    // Goes up from the object and stops at the first one that is not visible, so the message names
    // the nearest cause and not only the object asked about.
    for (DisplayObject* a = o; a && hiddenBy.empty(); a = a->parent())
      if (!a->visible) hiddenBy = describe(a) + " is not visible";
    // An object whose ancestors are all visible is still hidden when it is off the display list. A
    // path that finds no object has failed above either way: absent does not count as hidden, and
    // expect missing is the check for that.
    if (hiddenBy.empty() && !o->onDisplayList()) hiddenBy = "not on the display list";
    bool visible = hiddenBy.empty();
    return {visible == wantVisible, want, visible ? "visible" : "hidden (" + hiddenBy + ")"};
  }

  Check checkExists(const Path& p, bool wantExists) {
    DisplayObject* o = resolve(p);
    if (wantExists) return {o != nullptr, "an object", o ? "one" : "none (" + whyMissing(p) + ")"};
    return {o == nullptr, "no object", o ? "a " + kindOf(*o) + " at " + describe(o) : "none"};
  }

  // The whole text must be equal, blanks and case included.
  Check checkText(const Path& p, const std::string& text) {
    std::string want = "text " + quote(text);
    DisplayObject* o = resolve(p);
    if (!o) return {false, want, "no object (" + whyMissing(p) + ")"};
    return {o->shownText() == text, want, "text " + quote(o->shownText())};
  }

  static void expectOk(const Check& c) {
    if (!c.ok) fail("expected " + c.expected + ", found " + c.found);
  }

  // Frame by frame until the check passes; checked before each frame.
  void waitUntil(const std::function<Check()>& check, double ms) {
    // The loop counts in microseconds: a timeout of 41.5 ms ends 41500 after now.
    int64_t deadline = rt->loop().nowUs() + static_cast<int64_t>(std::llround(ms * 1000));
    for (;;) {
      // The check comes before the tests for exit and deadline, so a condition met by the last
      // frame, or by the one in which the app exited, still passes, and a timeout of 0 checks once
      // without running a frame.
      Check c = check();
      if (c.ok) return;
      if (exited) fail("the app exited while waiting for " + c.expected);
      if (rt->loop().nowUs() >= deadline)
        fail("expected " + c.expected + " within " + numberToText(ms) + " ms, found " + c.found);
      act("frame", [&] { rt->loop().advanceFrame(); });
    }
  }

  // ---- checks of fields, logs and services ----

  using FieldGetter = std::optional<Value> (App::*)(const std::string&);

  // Shared by the shell, level, store and record checks, which differ only in the App method
  // passed as get and in the word for messages. No value at all means there is no such field,
  // which is a failure even when null is expected.
  void expectField(Args& a, const std::string& what, FieldGetter get) {
    std::string name = a.word("NAME");
    std::string json = a.rest();
    if (json.empty()) fail("missing JSON");
    auto want = parseJsonText(json);
    if (!want) fail("bad JSON '" + json + "'");
    std::optional<Value> got;
    // An exception from the getter is turned into a failure that says which field was being read.
    try {
      got = (app.get()->*get)(name);
    } catch (const std::exception& e) {
      fail("reading " + what + " " + name + ": " + e.what());
    }
    if (!got) fail("expected " + what + " " + name + " = " + json + ", found no such " + what);
    if (!matches(*want, *got)) fail("expected " + what + " " + name + " = " + json + ", found " + got->describe());
  }

  std::string sinceMark() const { return marked ? "since the mark" : "since the start"; }

  // Fails the line when sounds are not logged, so expect silent cannot pass merely because nothing
  // was recorded.
  SoundLog& soundLog() {
    auto* log = dynamic_cast<SoundLog*>(rt->sound().backend());
    if (!log) fail("the sound back end keeps no log");
    return *log;
  }

  std::vector<std::string> playedSinceMark() {
    // Sounds from runtimes ended since the mark come first, then those of the current log, so a
    // restart between mark and check loses none.
    std::vector<std::string> names = playedEarlier;
    const auto& entries = soundLog().entries();
    for (std::size_t i = soundMark; i < entries.size(); ++i)
      if (entries[i].kind == SoundLogEntry::Kind::Play) names.push_back(entries[i].name);
    return names;
  }

  static std::string listOf(const std::vector<std::string>& items, const std::string& none) {
    if (items.empty()) return none;
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
  }

  // ---- the tree ----

  void printTree(const DisplayObject& o, const std::string& name, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << name << "  " << kindOf(o);
    auto* c = dynamic_cast<const Clip*>(&o);
    if (c) {
      out << "  label " << quote(c->currentLabel()) << " frame " << c->currentFrame() << "/" << c->totalFrames();
      if (c->totalFrames() > 1) out << (c->isPlaying() ? " playing" : " stopped");
    }
    out << "  " << (o.visible ? "visible" : "hidden");
    // Printed only when it differs from 1, as the frame state is only for clips with more than one
    // frame, to keep the tree short.
    if (o.alpha != 1) out << " alpha " << num(o.alpha);
    Rect b = o.getBounds();
    out << "  at " << num(b.x) << "," << num(b.y) << " " << num(b.w) << "x" << num(b.h);
    if (std::string t = o.shownText(); !t.empty()) out << "  text " << quote(t);
    out << "\n";
    if (c)
      for (const auto& child : c->children())
        printTree(*child, child->name.empty() ? "(unnamed)" : child->name, depth + 1);
  }

  // ---- commands ----

  struct Command {
    // Two words are separated by exactly one blank, since runLine joins them that way before the
    // lookup.
    std::string_view name;  // one or two words
    void (Impl::*run)(Args&);
  };
  static const std::vector<Command>& commands();
  static const Command* findCommand(const std::string& name);
  // The second words of the commands that begin with `first` ("label, frame, ..."), or "".
  static std::string variantsOf(const std::string& first);

  void wait(Args& a) {
    double ms = msArg(a.word("MS"));
    a.end();
    // Advances the loop by the whole time within one act, so settling and the tests for an exit or
    // a signal come once, after it.
    act("wait", [&] { rt->loop().advance(ms); });
  }

  void waitLabel(Args& a) {
    Path p = parsePath(a.word("PATH"));
    std::string rest = a.rest();
    double ms = kDefaultWaitMs;
    // A last word that reads as milliseconds is the timeout when a label precedes it.
    if (std::size_t cut = rest.find_last_of(" \t"); cut != std::string::npos) {
      if (auto t = parseMs(rest.substr(cut + 1))) {
        ms = *t;
        rest = std::string(trim(std::string_view(rest).substr(0, cut)));
      }
    }
    if (rest.empty()) fail("missing LABEL");
    waitUntil([&] { return checkLabel(p, rest); }, ms);
  }

  void waitFrame(Args& a) {
    Path p = parsePath(a.word("PATH"));
    int frame = frameArg(a.word("N"));
    double ms = optionalMs(a);
    waitUntil([&] { return checkFrame(p, frame); }, ms);
  }

  void waitVisible(Args& a) { waitState(a, [this](const Path& p) { return checkVisible(p, true); }); }
  void waitHidden(Args& a) { waitState(a, [this](const Path& p) { return checkVisible(p, false); }); }
  void waitExists(Args& a) { waitState(a, [this](const Path& p) { return checkExists(p, true); }); }

  // The path is parsed once, but the check resolves it again on each frame, so the object may
  // appear or be replaced during the wait.
  void waitState(Args& a, const std::function<Check(const Path&)>& check) {
    Path p = parsePath(a.word("PATH"));
    double ms = optionalMs(a);
    waitUntil([&] { return check(p); }, ms);
  }

  static int frameArg(const std::string& w) {
    auto n = parseInt(w);
    if (!n || *n < 1) fail("bad frame number '" + w + "'");
    return *n;
  }

  void tap(Args& a) {
    Aim at = aim(a);
    a.end();
    // The release follows with no frame in between, so time on the loop does not pass while the
    // button is down.
    press(at, "tap");
    release();
  }

  void drag(Args& a) {
    Path from = parsePath(a.word("PATH"));
    Path to = parsePath(a.word("PATH2"));
    a.end();
    press(aimAt(from), "drag");
    if (exited) return;
    // The goal is looked up only after the press has run game code, so it is aimed at where it
    // stands by then.
    moveTo(aimAt(to).at);
    // The press or the moves may have made the app exit; nothing more is sent to it then.
    if (exited) return;
    release();
  }

  void pressCmd(Args& a) {
    Aim at = aim(a);
    a.end();
    // Leaves the button held, for move and release lines that follow.
    press(at, "press");
  }

  void move(Args& a) {
    Aim at = aim(a);
    a.end();
    moveTo(at.at);
  }

  void releaseCmd(Args& a) {
    a.end();
    // Catches a script whose press is missing or whose button was already let go, which would
    // otherwise pass unnoticed.
    if (!rt->stage().buttonDown()) fail("the button is not held (press first)");
    release();
  }

  // The wheel turned STEPS notches (positive down, towards the end) with the
  // pointer at PATH or X Y.
  void wheel(Args& a) {
    Aim at = aim(a);
    std::string w = a.word("STEPS");
    a.end();
    auto steps = parseInt(w);
    if (!steps || *steps == 0) fail("bad STEPS '" + w + "': expected a non-zero whole number");
    act("wheel", [&] { rt->stage().pointerWheel(at.at.x, at.at.y, *steps); });
  }

  void leave(Args& a) {
    a.end();
    act("leave", [&] { rt->stage().pointerLeave(); });
  }

  void keyBack(Args& a) {
    a.end();
    act("key back", [&] {
      // A true result from the stage means the app is to exit. act() then sees the request and
      // sets exited.
      if (rt->stage().backKey()) rt->exitApp();
    });
  }

  void background(Args& a) {
    a.end();
    act("background", [&] { rt->stage().deactivate(); });
  }

  void foreground(Args& a) {
    a.end();
    act("foreground", [&] { rt->stage().activate(); });
  }

  void restartCmd(Args& a) {
    a.end();
    restart();
  }

  void expectLabel(Args& a) {
    Path p = parsePath(a.word("PATH"));
    // The rest of the line is the label, blanks included. Nothing after the path expects an empty
    // label, unlike waitfor label, which insists on one.
    expectOk(checkLabel(p, a.rest()));
  }

  void expectFrame(Args& a) {
    Path p = parsePath(a.word("PATH"));
    int frame = frameArg(a.word("N"));
    a.end();
    expectOk(checkFrame(p, frame));
  }

  void expectState(Args& a, const std::function<Check(const Path&)>& check) {
    Path p = parsePath(a.word("PATH"));
    a.end();
    expectOk(check(p));
  }
  void expectVisible(Args& a) { expectState(a, [this](const Path& p) { return checkVisible(p, true); }); }
  void expectHidden(Args& a) { expectState(a, [this](const Path& p) { return checkVisible(p, false); }); }
  void expectExists(Args& a) { expectState(a, [this](const Path& p) { return checkExists(p, true); }); }
  void expectMissing(Args& a) { expectState(a, [this](const Path& p) { return checkExists(p, false); }); }

  void expectText(Args& a) {
    Path p = parsePath(a.word("PATH"));
    expectOk(checkText(p, a.rest()));
  }

  // The cursor the window shows at the pointer's position.
  void expectCursor(Args& a) {
    std::string w = a.word("hand, drag or arrow");
    a.end();
    auto want = cursorNamed(w);
    if (!want) fail("bad cursor '" + w + "': expected hand, drag or arrow");
    Stage& s = rt->stage();
    Cursor got = cursorAt(s);
    if (got == *want) return;
    std::string where = s.pointerOnStage() ? num(s.pointerX()) + " " + num(s.pointerY()) : "off the stage";
    // With the pointer off the stage there is no position to test, so the message leaves out the
    // object under it.
    std::string over = s.pointerOnStage() ? ", over " + describe(s.hitTarget(s.pointerX(), s.pointerY())) : "";
    fail("expected cursor " + w + ", found " + std::string(cursorName(got)) + " at " + where + over);
  }

  void expectShell(Args& a) { expectField(a, "shell field", &App::shellField); }
  void expectVar(Args& a) { expectField(a, "level field", &App::levelField); }
  void expectStore(Args& a) { expectField(a, "store key", &App::storeKey); }

  // Set-up: a key of the stored progress written to its file; the next
  // `restart` launches on it.
  void seedStore(Args& a) {
    std::string name = a.word("KEY");
    std::string json = a.rest();
    auto value = parseJsonText(json);
    if (!value) fail("bad JSON '" + json + "'");
    if (!app->seedStore(name, *value)) fail("the app keeps no progress store");
  }
  // Set-up: the save record of a level (a game of it in progress); the next
  // `restart` launches on it.
  void seedRecord(Args& a) {
    std::string level = a.word("LEVEL");
    std::string json = a.rest();
    auto value = parseJsonText(json);
    if (!value || !value->isObject()) fail("bad record '" + json + "'");
    // atoi gives 0 for a word that does not begin with a number, and the test below refuses that
    // along with negative levels.
    int n = std::atoi(level.c_str());
    if (n < 1 || !app->seedRecord(n, *value)) fail("no save record for level '" + level + "'");
  }
  void expectRecord(Args& a) { expectField(a, "record key", &App::recordKey); }

  // What lies before the mark is dropped: the checks never look at it again,
  // so a long scripted soak keeps only its last window.
  void mark(Args& a) {
    a.end();
    // Only changes the wording of later messages, from "since the start" to "since the mark".
    marked = true;
    soundLog().clear();
    soundMark = 0;
    playedEarlier.clear();
    services.dropRecords();
    // The records were just dropped, so the window begins at index 0 again; an old index would
    // point past the end of the emptied lists.
    openedMark = eventMark = cloudMark = 0;
    rt->takeWarnings();
  }

  void expectPlayed(Args& a) {
    std::string name = a.word("NAME");
    a.end();
    // Includes sounds that started before a restart, as long as they came after the mark.
    auto played = playedSinceMark();
    if (std::find(played.begin(), played.end(), name) == played.end())
      fail("expected " + name + " to start " + sinceMark() + ", found " + listOf(played, "no sound started"));
  }

  void expectSilent(Args& a) {
    std::string name = a.word("NAME");
    a.end();
    auto played = playedSinceMark();
    if (std::find(played.begin(), played.end(), name) != played.end())
      fail("expected no " + name + " " + sinceMark() + ", found it started");
  }

  void expectOpened(Args& a) {
    std::string prefix = a.word("PREFIX");
    a.end();
    const auto& all = services.opened();
    // Copied from the mark on, so both the search and the failure message leave out what was
    // opened before it.
    std::vector<std::string> since(all.begin() + static_cast<std::ptrdiff_t>(openedMark), all.end());
    for (const auto& s : since)
      if (s.starts_with(prefix)) return;
    fail("expected an address starting " + prefix + " opened " + sinceMark() + ", found " +
         listOf(since, "nothing opened"));
  }

  void expectEvent(Args& a) {
    std::string name = a.word("NAME");
    std::vector<std::pair<std::string, Value>> params;
    while (auto w = a.maybeWord()) {
      // Splits at the first =, so a value may contain more of them; a word that starts with = has
      // no name and is refused.
      std::size_t eq = w->find('=');
      if (eq == 0 || eq == std::string::npos) fail("bad parameter '" + *w + "': expected PARAM=VALUE");
      std::string text = w->substr(eq + 1);
      // Read as JSON when it parses, else as plain text: level=3 is a number, name="a b" the text
      // a b, and mode=easy the text easy.
      params.emplace_back(w->substr(0, eq), parseJsonText(text).value_or(Value(text)));
    }
    const auto& all = services.events();
    std::vector<std::string> seen;
    for (std::size_t i = eventMark; i < all.size(); ++i) {
      const auto& e = all[i];
      bool fits = e.name == name;
      // Only the parameters given on the line are compared, so an event may carry others. With
      // null as the value, an event without that parameter fits as well.
      for (const auto& [k, v] : params) fits = fits && matches(v, e.params.get(k));
      if (fits) return;
      seen.push_back(e.name + " " + e.params.describe());
    }
    std::string want = name;
    for (const auto& [k, v] : params) want += " " + k + "=" + v.describe();
    fail("expected event " + want + " " + sinceMark() + ", found " + listOf(seen, "no event"));
  }

  void expectCloud(Args& a) {
    std::string key = a.word("KEY");
    std::string json = a.rest();
    if (json.empty()) fail("missing JSON");
    auto want = parseJsonText(json);
    if (!want) fail("bad JSON '" + json + "'");
    const auto& uploads = services.cloudUploads();
    if (uploads.size() <= cloudMark)
      fail("expected cloud " + key + " = " + json + ", found no cloud upload " + sinceMark());
    // Only the latest upload is looked at, even when an earlier one since the mark had the
    // expected value.
    Value got = uploads.back().get(key);
    if (!matches(*want, got)) fail("expected cloud " + key + " = " + json + ", found " + got.describe());
  }

  void service(Args& a) {
    std::string text = a.rest();
    std::string why;
    act("service", [&] { why = services.command(text, *rt); });
    // The failure is raised after act() has returned, so it does not have to pass through the
    // runtime's callback boundary and the settling is not skipped.
    if (!why.empty()) fail(why);
  }

  // Everything under PATH a player would trip over, each object named.
  void expectLayout(Args& a) {
    Path p = parsePath(a.word("PATH"));
    a.end();
    DisplayObject& root = need(p);
    // Checked first, because a hidden object would show the player nothing and its layout would
    // say nothing.
    if (!root.visibleOnStage()) fail(p.text + " is not visible on the stage");
    std::string unavailable;
    const FrontEnd* checks = layoutFrontEnd(unavailable);
    if (!checks) fail(unavailable);
    // The stricter rules wait for the screens they find faults on to be mended.
    auto setting = options.settings.find("strictLayout");
    // A setting that is present turns the stricter rules on only when it is exactly "true"; any
    // other text turns them off.
    bool strict = setting == options.settings.end() ? kStrictLayoutByDefault : setting->second == "true";
    auto problems = checks->checkLayout(rt->stage(), root, strict);
    if (problems.empty()) return;
    std::string why = "expected a clean layout, found " + std::to_string(problems.size()) + " problem" +
                      (problems.size() == 1 ? "" : "s") + ":";
    for (const LayoutProblem& lp : problems) why += "\n  " + lp.name + " " + lp.what;
    fail(why);
  }

  // The stage as the window would show it, 1920 x 960; FILE is the rest of the line.
  void screenshot(Args& a) {
    std::string file = a.rest();
    if (file.empty()) fail("missing FILE");
    std::string why;
    const FrontEnd* sdl = frontEnd(why);
    // why is filled by frontEnd when the module cannot be loaded and otherwise by the screenshot,
    // whose empty string means success, so one test below covers both.
    if (sdl) why = sdl->screenshot(rt->stage(), file);
    if (!why.empty()) fail(why);
  }

  void tree(Args& a) {
    auto w = a.maybeWord();
    a.end();
    Path p = parsePath(w.value_or("@stage"));
    printTree(need(p), p.text, 0);
    out.flush();
  }
};

// The table is built once and its entries stay put, so pointers to them remain valid. A new
// command needs its method and a row here; the order of the rows matters only for the list that
// variantsOf prints.
const std::vector<Driver::Impl::Command>& Driver::Impl::commands() {
  static const std::vector<Command> table = {
      {"wait", &Impl::wait},
      {"waitfor label", &Impl::waitLabel},
      {"waitfor frame", &Impl::waitFrame},
      {"waitfor visible", &Impl::waitVisible},
      {"waitfor hidden", &Impl::waitHidden},
      {"waitfor exists", &Impl::waitExists},
      {"tap", &Impl::tap},
      {"drag", &Impl::drag},
      {"press", &Impl::pressCmd},
      {"move", &Impl::move},
      {"release", &Impl::releaseCmd},
      {"wheel", &Impl::wheel},
      {"leave", &Impl::leave},
      {"key back", &Impl::keyBack},
      {"background", &Impl::background},
      {"foreground", &Impl::foreground},
      {"restart", &Impl::restartCmd},
      {"expect label", &Impl::expectLabel},
      {"expect frame", &Impl::expectFrame},
      {"expect visible", &Impl::expectVisible},
      {"expect hidden", &Impl::expectHidden},
      {"expect exists", &Impl::expectExists},
      {"expect missing", &Impl::expectMissing},
      {"expect text", &Impl::expectText},
      {"expect shell", &Impl::expectShell},
      {"expect var", &Impl::expectVar},
      {"expect store", &Impl::expectStore},
      {"expect record", &Impl::expectRecord},
      {"expect played", &Impl::expectPlayed},
      {"expect silent", &Impl::expectSilent},
      {"expect opened", &Impl::expectOpened},
      {"expect event", &Impl::expectEvent},
      {"expect cloud", &Impl::expectCloud},
      {"expect layout", &Impl::expectLayout},
      {"expect cursor", &Impl::expectCursor},
      {"mark", &Impl::mark},
      {"seed store", &Impl::seedStore},
      {"seed record", &Impl::seedRecord},
      {"service", &Impl::service},
      {"screenshot", &Impl::screenshot},
      {"tree", &Impl::tree},
  };
  return table;
}

const Driver::Impl::Command* Driver::Impl::findCommand(const std::string& name) {
  for (const Command& c : commands())
    if (c.name == name) return &c;
  return nullptr;
}

std::string Driver::Impl::variantsOf(const std::string& first) {
  std::string out;
  // The blank after the first word keeps "wait" from matching "waitfor label". For "waitfor" the
  // result is "label, frame, visible, hidden, exists".
  for (const Command& c : commands())
    if (c.name.starts_with(first + " ")) out += (out.empty() ? "" : ", ") + std::string(c.name.substr(first.size() + 1));
  return out;
}

void Driver::Impl::runLine(std::string_view text) {
  Args args(text);
  std::string first = args.word("command");
  // A copy, so the second word can be read without using it up. "expect label ..." is found under
  // both words and goes on from the copy; "tap @stage.a" is found only as "tap", whose arguments
  // still hold the path.
  Args afterSecond = args;
  std::string second = afterSecond.maybeWord().value_or("");
  const Command* cmd = findCommand(first + " " + second);
  if (cmd) {
    args = afterSecond;
  } else if (!(cmd = findCommand(first))) {
    std::string variants = variantsOf(first);
    if (!variants.empty()) fail("unknown command '" + first + " " + second + "' (" + first + " takes " + variants + ")");
    fail("unknown command '" + first + "'");
  }
  // Comes after the lookup, so an unknown command is reported as such even when the app has
  // exited.
  if (exited && cmd->name != "restart") fail("the app has exited");
  (this->*cmd->run)(args);
}

namespace {

// A line "# set: KEY=VALUE" (blanks around the parts allowed) gives the run
// that setting; nullopt for a line that is not one, an empty key for a
// malformed one.
std::optional<std::pair<std::string, std::string>> settingLine(std::string_view raw) {
  std::string_view s = trim(raw);
  if (!s.starts_with('#')) return std::nullopt;
  s = trim(s.substr(1));
  if (!s.starts_with("set:")) return std::nullopt;
  s = trim(s.substr(4));
  std::size_t eq = s.find('=');
  // The empty key marks a line that was meant as a setting but lacks the = or the name. An empty
  // value is allowed.
  if (eq == std::string_view::npos || trim(s.substr(0, eq)).empty()) return std::pair<std::string, std::string>();
  return std::pair<std::string, std::string>(trim(s.substr(0, eq)), trim(s.substr(eq + 1)));
}

}  // namespace

// Goes through the script twice: first for the settings, which must be known before the launch,
// then to run the lines. Returns 0 when all lines passed, 1 at the first failure and 128 plus the
// signal's number after a signal. The app is left as it is, so a later call continues with it.
int Driver::Impl::run(std::string_view script) {
  // The script's settings, read before the app launches; the command line's win.
  std::map<std::string, std::string> scriptSettings;
  quitBy = 0;
  int lineNo = 0;
  for (std::string_view rest = script; !rest.empty();) {
    std::size_t nl = rest.find('\n');
    std::string_view raw = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    ++lineNo;
    auto setting = settingLine(raw);
    if (!setting) continue;
    std::string why;
    if (setting->first.empty()) why = "expected # set: KEY=VALUE";
    else if (rt) why = "the app is running already: a setting takes effect only before it launches";
    if (!why.empty()) {
      out << "FAIL line " << lineNo << ": " << trim(raw) << ": " << why << std::endl;
      return 1;
    }
    // When a script sets a key twice, the later line wins.
    scriptSettings[setting->first] = setting->second;
  }
  // try_emplace leaves a key that is already there alone, which is what gives the command line
  // precedence.
  for (auto& [key, value] : scriptSettings) options.settings.try_emplace(key, std::move(value));
  if (!rt) start(std::nullopt);
  lineNo = 0;
  while (!script.empty()) {
    std::size_t nl = script.find('\n');
    std::string_view raw = script.substr(0, nl);
    script = nl == std::string_view::npos ? std::string_view() : script.substr(nl + 1);
    ++lineNo;
    // Setting lines begin with # and so are empty here; they were dealt with in the first pass.
    std::string_view line = trim(stripComment(raw));
    if (line.empty()) continue;
    std::string why;
    try {
      // Catches a signal that came where no act() followed, such as during a line that only checks
      // something.
      quitOnSignal();
      if (!quitBy) runLine(line);
      if (!quitBy) checkSaved(lineNo);
    } catch (const LineFailure& f) {
      why = f.why;
    } catch (const std::exception& e) {
      why = e.what();
    }
    // Tested before why, so a line that failed because the signal cut it short is reported as a
    // quit and not as a failure.
    if (quitBy) {
      out << "quit on signal " << quitBy << " at line " << lineNo << std::endl;
      // The shells' convention for a process ended by a signal: SIGTERM (15) gives 143 and SIGINT
      // (2) gives 130.
      return 128 + quitBy;
    }
    if (!why.empty()) {
      out << "FAIL line " << lineNo << ": " << line << ": " << why << std::endl;
      return 1;
    }
  }
  out << "ok" << std::endl;
  return 0;
}

// ---- Driver ----------------------------------------------------------------

Driver::Driver(AppFactory makeApp, LaunchOptions options, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(std::move(makeApp), std::move(options), out, err)) {}

// Defined here, where Impl is complete, as the unique_ptr needs for deleting it.
Driver::~Driver() = default;

void Driver::launch() {
  // Does nothing when a runtime exists, even after the app has exited; only a restart line
  // replaces it.
  if (!impl_->rt) impl_->start(std::nullopt);
}

int Driver::run(std::string_view script) { return impl_->run(script); }

// Launches the app if need be. The reference is good until the next restart line, which destroys
// this runtime; the same holds for app().
Runtime& Driver::runtime() {
  launch();
  return *impl_->rt;
}

App& Driver::app() {
  launch();
  return *impl_->app;
}

// Does not launch, so the services can be set up beforehand. They are the same object across
// restarts.
HeadlessServices& Driver::services() { return impl_->services; }

bool Driver::exited() const { return impl_->exited; }

}  // namespace platform
