#include "platform/desktop/desktop.hpp"
#include "platform/desktop/services_desktop.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "platform/desktop/sound_sdl.hpp"
#include "platform/frontend.hpp"
#include "platform/headless/driver.hpp"
#include "platform/quit.hpp"
#include "platform/render.hpp"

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

// The window and what draws into it.
class Window {
 public:
  ~Window() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // "" when the window is up, else why not.
  std::string open() {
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

    int w = kMaxWindowWidth;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
      w = std::max(kMinWindowWidth, std::min({kMaxWindowWidth, usable.w * 9 / 10, usable.h * 9 / 10 * 2})) & ~1;
    window_ = SDL_CreateWindow("Vortalis", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, w / 2,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(window_, 240, 120);
    sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) return std::string("cannot draw into the window: ") + SDL_GetError();
    renderer_ = std::make_unique<Renderer>(sdl_);
    return "";
  }

  // Draws and presents the stage when it looks different from the last time
  // (or when force, after the window lost what it showed); else leaves the
  // window as it is.
  void show(const DisplayObject& stage, bool force = false) {
    if (renderer_->drawIfChanged(stage, force)) SDL_RenderPresent(sdl_);
  }

  // Window coordinates to stage coordinates, both axes stretched.
  Point toStage(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    double sx = std::clamp(x * Stage::kWidth / std::max(w, 1), 0.0, Stage::kWidth - 1);
    double sy = std::clamp(y * Stage::kHeight / std::max(h, 1), 0.0, Stage::kHeight - 1);
    return {sx, sy};
  }

  static bool closes(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
  }

 private:
  bool videoUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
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
        window_.show(rt.stage(), exposed_);
        shownFrame = rt.loop().frameCount();
        dirty = false;
        exposed_ = false;
        continue;  // drawing took time: look again at what is due
      }
      if (untilDue > 0) rt.loop().waitForWork(std::min(untilDue, kEventPollUs));
    }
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
            exposed_ = true;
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
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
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
  bool exposed_ = true;  // the window needs all of the stage drawn again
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
        exposed_ = true;
    }
    int64_t now = rt.loop().nowUs();
    due_ += std::chrono::microseconds(std::max<int64_t>(0, now - lastUs_));
    lastUs_ = now;
    auto wall = Clock::now();
    if (due_ > wall) std::this_thread::sleep_until(due_);
    else if (wall - due_ > kMaxLag) due_ = wall;
    window_.show(rt.stage(), exposed_);
    exposed_ = false;
  }

  Window& window_;
  Clock::time_point due_;
  int64_t lastUs_ = 0;
  bool closed_ = false;
  bool exposed_ = false;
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
  if (std::string why = window.open(); !why.empty()) return noDisplay(why);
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
