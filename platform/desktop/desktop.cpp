#include "platform/desktop/desktop.hpp"
#include "platform/desktop/services_desktop.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>

#include "platform/cursor.hpp"
#include "platform/desktop/sound_sdl.hpp"
#include "platform/embedded.hpp"
#include "platform/frontend.hpp"
#include "platform/headless/driver.hpp"
#include "platform/json.hpp"
#include "platform/quit.hpp"
#include "platform/render.hpp"
#include "platform/storage.hpp"

// The window's icon, drawn for the game (platform/desktop/icon.svg).
extern const platform::EmbeddedFile desktop_icon;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxWindowWidth = 1440;
constexpr int kMinWindowWidth = 480;
// Longest sleep between looks at the window's events, so that input waits at
// most this long while the loop sleeps towards its next due item.
constexpr int64_t kEventPollUs = 8000;
// Further behind real time than this, a paced script stops trying to catch up.
constexpr auto kMaxLag = std::chrono::milliseconds(250);

// How the player left the window: full screen or not, and its size in a
// window. They live in the storage folder's settings file beside the settings
// the player wrote there; the command line's --set wins over the file.
struct WindowPrefs {
  bool fullscreen = false;
  bool chosen = false;        // the player switched full screen in this run (else a start-up --set stays unsaved)
  int width = 0, height = 0;  // 0: the default size that fits the display

  static constexpr const char* kFile = "settings.json";

  static WindowPrefs read(const LaunchOptions& options) {
    WindowPrefs p;
    std::map<std::string, std::string> values;
    if (!options.dataDir.empty()) {
      if (auto bytes = Storage(options.dataDir).readBytes(kFile)) {
        auto file = parseJsonText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (file && file->isObject())
          for (const char* key : {"fullscreen", "windowWidth", "windowHeight"})
            if (Value v = file->get(key); v.isBoolean() || v.isNumeric() || v.isText()) values[key] = v.toText();
      }
    }
    for (const auto& [key, value] : options.settings) values[key] = value;
    auto flag = [&](const char* key) {
      auto it = values.find(key);
      return it != values.end() && (it->second == "true" || it->second == "1" || it->second == "yes" || it->second == "on");
    };
    auto number = [&](const char* key) {
      auto it = values.find(key);
      if (it == values.end()) return 0;
      char* end = nullptr;
      long n = std::strtol(it->second.c_str(), &end, 10);
      return end && *end == '\0' && n > 0 && n < 100000 ? static_cast<int>(n) : 0;
    };
    p.fullscreen = flag("fullscreen");
    p.width = number("windowWidth");
    p.height = number("windowHeight");
    return p;
  }

  // Writes these into the settings file, keeping what else it holds; a file
  // that is not a JSON object is the player's to mend and is left alone.
  void save(const LaunchOptions& options) const {
    if (options.dataDir.empty()) return;
    Storage storage(options.dataDir);
    Value file = Value::object();
    if (auto bytes = storage.readBytes(kFile)) {
      auto parsed = parseJsonText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
      if (!parsed || !parsed->isObject()) return;
      file = *parsed;
    }
    if (chosen) file.set("fullscreen", Value(fullscreen));
    if (width > 0 && height > 0) {
      file.set("windowWidth", Value(width));
      file.set("windowHeight", Value(height));
    }
    std::string text = toJsonText(file) + "\n";
    if (!storage.writeBytes(kFile, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())))
      std::cerr << "warning: cannot write the window's settings to " << (options.dataDir / kFile).string() << std::endl;
  }
};

// The closed hand shown while something is dragged (SDL has no system cursor
// for it): X outline, . fill.
constexpr const char* kClosedHand[] = {
    "                    ",
    "                    ",
    "                    ",
    "       XX XX XX     ",
    "      X..X..X..XX   ",
    "    XXX..X..X..X.X  ",
    "   X..X..X..X..X..X ",
    "   X..............X ",
    "    X.............X ",
    "    X.............X ",
    "     X............X ",
    "     X...........X  ",
    "      X..........X  ",
    "      X.........X   ",
    "       X........X   ",
    "       X........X   ",
    "       XXXXXXXXXX   ",
    "                    ",
};

SDL_Cursor* makeClosedHand() {
  constexpr int kRows = sizeof kClosedHand / sizeof kClosedHand[0];
  constexpr int kCols = 20;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCols, kRows, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
  for (int y = 0; y < kRows; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kCols; ++x)
      row[x] = kClosedHand[y][x] == 'X' ? 0xFF000000u : kClosedHand[y][x] == '.' ? 0xFFFFFFFFu : 0u;
  }
  SDL_Cursor* c = SDL_CreateColorCursor(s, 11, 10);
  SDL_FreeSurface(s);
  return c ? c : SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
}

// The window and what draws into it.
class Window {
 public:
  ~Window() {
    renderer_.reset();
    for (SDL_Cursor* c : cursors_)
      if (c) SDL_FreeCursor(c);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // "" when the window is up, else why not.
  std::string open(const WindowPrefs& prefs) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver))
      return "there is no display ($DISPLAY and $WAYLAND_DISPLAY are unset)";
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SIGTERM and SIGINT are the app's own (they quit through its background step).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("cannot use the display: ") + SDL_GetError();
    videoUp_ = true;

    int w = kMaxWindowWidth, h = kMaxWindowWidth / 2;
    SDL_Rect usable;
    bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    if (known) {
      w = std::max(kMinWindowWidth, std::min({kMaxWindowWidth, usable.w * 9 / 10, usable.h * 9 / 10 * 2})) & ~1;
      h = w / 2;
    }
    // The size the player left it at, while the display still holds it.
    if (prefs.width >= kMinWidth && prefs.height >= kMinHeight &&
        (!known || (prefs.width <= usable.w && prefs.height <= usable.h))) {
      w = prefs.width;
      h = prefs.height;
    }
    windowed_ = {w, h};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (prefs.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Vortalis", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    setIcon();
    sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) return std::string("cannot draw into the window: ") + SDL_GetError();
    renderer_ = std::make_unique<Renderer>(sdl_);
    cursors_[static_cast<int>(Cursor::Arrow)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors_[static_cast<int>(Cursor::Hand)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    cursors_[static_cast<int>(Cursor::Drag)] = makeClosedHand();
    return "";
  }

  bool fullscreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

  // Desktop full screen at the display's size, or back to the window as it was.
  void toggleFullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      std::cerr << "warning: cannot switch full screen: " << SDL_GetError() << std::endl;
    chosen_ = true;
    exposed_ = true;
  }

  // The window's size changed: remembered when it is a window's, not the full screen's.
  void resized() {
    exposed_ = true;
    if (!window_ || fullscreen()) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w >= kMinWidth && h >= kMinHeight) windowed_ = {w, h};
  }

  WindowPrefs prefs() const {
    WindowPrefs p;
    p.fullscreen = fullscreen();
    p.chosen = chosen_;
    p.width = windowed_.x;
    p.height = windowed_.y;
    return p;
  }

  // Draws and presents the stage when it looks different from the last time
  // (or when force, after the window lost what it showed); else leaves the
  // window as it is. The cursor follows what a press would do.
  void show(Stage& stage, bool force = false) {
    force = force || exposed_;
    exposed_ = false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    SDL_Rect box = letterbox(ow, oh);
    // The bars beside the stage stay black; the stage draws into its box.
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderSetViewport(sdl_, &box);
    if (renderer_->drawIfChanged(stage, force)) SDL_RenderPresent(sdl_);
    setCursor(cursorAt(stage));
  }

  // Window coordinates to stage coordinates, through the stage's box.
  Point toStage(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_Rect box = letterbox(w, h);
    double sx = std::clamp((x - box.x) * Stage::kWidth / std::max(box.w, 1), 0.0, Stage::kWidth - 1);
    double sy = std::clamp((y - box.y) * Stage::kHeight / std::max(box.h, 1), 0.0, Stage::kHeight - 1);
    return {sx, sy};
  }

  static bool closes(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
  }

 private:
  static constexpr int kMinWidth = 240, kMinHeight = 120;

  // The stage's box in an area of w x h: as large as fits with the stage's
  // shape, centred, the rest left to bars.
  static SDL_Rect letterbox(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    double scale = std::min(w / Stage::kWidth, h / Stage::kHeight);
    int bw = std::clamp(static_cast<int>(std::lround(Stage::kWidth * scale)), 1, w);
    int bh = std::clamp(static_cast<int>(std::lround(Stage::kHeight * scale)), 1, h);
    // Within a pixel of the area's shape the stage fills it.
    if (w - bw <= 1) bw = w;
    if (h - bh <= 1) bh = h;
    return {(w - bw) / 2, (h - bh) / 2, bw, bh};
  }

  void setIcon() {
    SDL_RWops* rw = SDL_RWFromConstMem(desktop_icon.data, static_cast<int>(desktop_icon.size));
    SDL_Surface* icon = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!icon) {
      std::cerr << "warning: cannot draw the window's icon: " << IMG_GetError() << std::endl;
      return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  void setCursor(Cursor c) {
    SDL_Cursor* want = cursors_[static_cast<int>(c)];
    if (!want || want == shownCursor_) return;
    SDL_SetCursor(want);
    shownCursor_ = want;
  }

  bool videoUp_ = false;
  bool exposed_ = true;
  bool chosen_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_Point windowed_{0, 0};
  SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};
  SDL_Cursor* shownCursor_ = nullptr;
};

int noDisplay(const std::string& why) {
  std::cerr << "vortalis: " << why << ".\n"
            << "vortalis: the window needs a display; run without one as: vortalis --headless --script FILE\n";
  return kNoDisplay;
}

void printWarnings(Runtime& rt) {
  rt.onWarning = [](const std::string& m) { std::cerr << "warning: " << m << std::endl; };
}

// ---- the app on the real clock ------------------------------------------------------

class RealTime {
 public:
  RealTime(Window& window, const AppFactory& makeApp, const LaunchOptions& options)
      : window_(window), makeApp_(makeApp), options_(options) {}

  int run() {
    Runtime rt(false);
    rt_ = &rt;
    printWarnings(rt);
    rt.sound().setBackend(SdlSound::open());  // none: the game plays silently
    // The outside services live between the runtime and the app: the app goes first.
    std::unique_ptr<Services> services = makeDesktopServices(rt, options_.dataDir);
    LaunchOptions options = options_;
    options.services = services.get();
    std::unique_ptr<App> app = makeApp_();
    if (!app) {
      std::cerr << "vortalis: the app factory made no app\n";
      return 1;
    }
    act("launch", [&] { app->launch(rt, options); });

    int64_t shownFrame = -1;
    bool dirty = true;
    int signal = 0;
    while (!quit_ && !rt.exitRequested()) {
      if ((signal = takeQuitSignal())) {
        quitThroughBackground(rt);
        break;
      }
      SDL_Event e;
      while (!quit_ && !rt.exitRequested() && SDL_PollEvent(&e)) dirty = handle(e) || dirty;
      if (quit_ || rt.exitRequested()) break;
      int64_t untilDue = 0;
      act("loop", [&] { untilDue = rt.loop().runDue(); });
      if (rt.exitRequested()) break;
      if (dirty || rt.loop().frameCount() != shownFrame) {
        window_.show(rt.stage());
        shownFrame = rt.loop().frameCount();
        dirty = false;
        continue;  // drawing took time: look again at what is due
      }
      if (untilDue > 0) rt.loop().waitForWork(std::min(untilDue, kEventPollUs));
    }
    window_.prefs().save(options_);
    app.reset();
    rt_ = nullptr;
    return signal ? 128 + signal : 0;
  }

 private:
  // Input and loop items go through the runtime's callback boundary, then the
  // scripts attached during them run.
  void act(const char* what, const std::function<void()>& fn) {
    rt_->invoke(what, fn);
    rt_->settle();
  }

  // Returns true when the event may have changed what the window shows.
  bool handle(const SDL_Event& e) {
    Stage& stage = rt_->stage();
    if (Window::closes(e)) {
      // As a phone ends an app: to the background first, where it saves.
      quitThroughBackground(*rt_);
      quit_ = true;
      return false;
    }
    switch (e.type) {
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_LEAVE:
            act("leave", [&] { stage.pointerLeave(); });
            return true;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (active_) act("deactivate", [&] { stage.deactivate(); });
            active_ = false;
            return true;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!active_) act("activate", [&] { stage.activate(); });
            active_ = true;
            return true;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.resized();
            return true;
          default:
            return false;
        }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return false;
        {
          Point p = window_.toStage(e.button.x, e.button.y);
          act("press", [&] { stage.pointerDown(p.x, p.y); });
        }
        return true;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !stage.buttonDown()) return false;
        {
          Point p = window_.toStage(e.button.x, e.button.y);
          if (p.x != stage.pointerX() || p.y != stage.pointerY()) act("move", [&] { stage.pointerMove(p.x, p.y); });
          act("release", [&] { stage.pointerUp(); });
        }
        return true;
      case SDL_MOUSEMOTION: {
        Point p = window_.toStage(e.motion.x, e.motion.y);
        act("move", [&] { stage.pointerMove(p.x, p.y); });
        return true;
      }
      case SDL_MOUSEWHEEL: {
        // Notches towards the player scroll down, whichever way the system turns them.
        int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
        if (steps == 0) return false;
        Point p = window_.toStage(e.wheel.mouseX, e.wheel.mouseY);
        act("wheel", [&] { stage.pointerWheel(p.x, p.y, steps); });
        return true;
      }
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (!e.key.repeat && (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER)))) {
          window_.toggleFullscreen();
          window_.prefs().save(options_);
          return true;
        }
        if (e.key.repeat || (k != SDLK_ESCAPE && k != SDLK_BACKSPACE && k != SDLK_AC_BACK)) return false;
        act("key back", [&] {
          if (stage.backKey()) rt_->exitApp();
        });
        return true;
      }
      default:
        return false;
    }
  }

  Window& window_;
  const AppFactory& makeApp_;
  LaunchOptions options_;
  Runtime* rt_ = nullptr;
  bool quit_ = false;
  bool active_ = true;
};

// ---- a script in the window -----------------------------------------------------------

// The headless sound log (which the script's checks read) that is heard too.
class AudibleLog : public SoundLog {
 public:
  AudibleLog(Runtime& rt, std::shared_ptr<SdlSound> out) : SoundLog(rt), out_(std::move(out)) {}
  void play(int channel, const std::string& name, bool music, double startMs, int loops, double volume) override {
    SoundLog::play(channel, name, music, startMs, loops, volume);
    out_->play(channel, name, music, startMs, loops, volume);
  }
  void setVolume(int channel, double volume) override {
    SoundLog::setVolume(channel, volume);
    out_->setVolume(channel, volume);
  }
  void stop(int channel) override {
    SoundLog::stop(channel);
    out_->stop(channel);
  }
  void stopAll() override {
    SoundLog::stopAll();
    out_->stopAll();
  }

 private:
  std::shared_ptr<SdlSound> out_;
};

// Holds the driver's virtual clock to real time: at each frame tick it sleeps
// until the wall has caught up with the clock, then shows the stage. It rides
// on an enterFrame listener of the stage, set on every runtime the driver
// makes (at launch and at each restart).
class Pacer {
 public:
  explicit Pacer(Window& window) : window_(window), due_(Clock::now()) {}

  void attach(Runtime& rt) {
    lastUs_ = rt.loop().nowUs();
    Stage& stage = rt.stage();
    stage.addEventListener(ev::enterFrame, ListenerKey::named("desktop pacing"),
                           [this, &rt](Event&) { frame(rt); });
  }

 private:
  void frame(Runtime& rt) {
    if (closed_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (Window::closes(e)) {
        // The player closed the window: the app goes to the background and
        // quits, as it would unscripted.
        closed_ = true;
        rt.stage().deactivate();
        rt.exitApp();
        return;
      }
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        window_.resized();
    }
    int64_t now = rt.loop().nowUs();
    due_ += std::chrono::microseconds(std::max<int64_t>(0, now - lastUs_));
    lastUs_ = now;
    auto wall = Clock::now();
    if (due_ > wall) std::this_thread::sleep_until(due_);
    else if (wall - due_ > kMaxLag) due_ = wall;
    window_.show(rt.stage());
  }

  Window& window_;
  Clock::time_point due_;
  int64_t lastUs_ = 0;
  bool closed_ = false;
};

int runScript(Window& window, const AppFactory& makeApp, const LaunchOptions& options, const std::string& script) {
  std::shared_ptr<SdlSound> sound = SdlSound::open();
  Pacer pacer(window);
  AppFactory paced = [&]() -> std::unique_ptr<App> {
    Runtime& rt = Runtime::current();
    if (sound) rt.sound().setBackend(std::make_shared<AudibleLog>(rt, sound));
    pacer.attach(rt);
    return makeApp();
  };
  Driver driver(paced, options, std::cout, std::cerr);
  return driver.run(script);
}

}  // namespace

int runDesktop(const AppFactory& makeApp, const LaunchOptions& options, const std::optional<std::string>& scriptText) {
  Window window;
  if (std::string why = window.open(WindowPrefs::read(options)); !why.empty()) return noDisplay(why);
  LaunchOptions desktop = options;
  desktop.headless = false;
  if (scriptText) return runScript(window, makeApp, desktop, *scriptText);
  return RealTime(window, makeApp, desktop).run();
}

namespace {
// Offered to the platform, which may have opened this code as its front-end module.
const bool kDesktopOffered = (frontEndSlots().runDesktop = &runDesktop, true);
}  // namespace

}  // namespace platform
