// The outside services of the desktop front end: local stand-ins that work
// offline. Analytics go to a file of JSON lines, the game-services account
// lives under the storage folder, adverts are placeholder overlays on the
// stage, push notifications are unsupported, and links and mail go to
// xdg-open, started without a shell.
//
// The bundle and everything in it must be destroyed before the runtime.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/services.hpp"
#include "platform/storage.hpp"
#include "platform/time.hpp"

namespace platform {

struct DesktopServiceOptions {
  double advertLoadMs = 800;          // a simulated load takes this long
  double interstitialCloseMs = 3000;  // the interstitial can be closed after this
  double rewardedMs = 5000;           // the rewarded video's length
};

std::unique_ptr<Services> makeDesktopServices(Runtime& rt, const std::filesystem::path& dataDir,
                                              DesktopServiceOptions options = {});

// Each event as one JSON object on a line of its own, appended to the file:
// {"time":"2026-01-01T00:00:00.000Z","name":"...","params":{"KEY":"value",...}}.
class FileAnalytics : public Analytics {
 public:
  FileAnalytics(Runtime& rt, std::filesystem::path file);
  bool supported() const override { return true; }
  // Appends and flushes the line; an event that cannot be written is dropped.
  void logEvent(const std::string& name, const AnalyticsParams& params) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  Runtime& rt_;
  std::filesystem::path file_;
};

// A saved-game name that can be a file name as it is: not empty, at most 100
// bytes, no '/', '\', "..", control characters, and no leading '.'.
bool plainSaveName(const std::string& name);

// An account on this computer: always available, signed in until the player
// signs out (across runs). Its files live in the folder: "account",
// "leaderboard" (the best score of each leaderboard) and one file a saved game
// in "saves/", listed by name.
class LocalGameServices : public GameServices {
 public:
  LocalGameServices(Runtime& rt, std::filesystem::path folder);
  ~LocalGameServices() override;

  bool supported() const override { return true; }
  GamesAvailability availability() const override { return {}; }
  void initialise(GamesDone done) override;
  bool signedIn() const override { return signedIn_; }
  std::optional<Player> player() const override;
  void signIn(GamesDone done) override;
  // Succeeds only while the player is signed in already.
  void signInSilently(GamesDone done) override;
  void signOut(GamesDone done) override;

  void submitScore(const std::string& leaderboard, int64_t score, GamesDone done) override;
  // A placeholder panel with the best score, closed by its button.
  void showLeaderboard(const std::string& leaderboard) override;
  // The best score submitted to a leaderboard; nullopt when none.
  std::optional<int64_t> bestScore(const std::string& leaderboard) const;

  void listSavedGames(SavedGamesListed done) override;
  void openSavedGame(const std::string& name, SavedGameOpened done) override;
  void createSavedGame(const std::string& name, SavedGameOpened done) override;
  void writeSavedGame(const std::string& name, const std::string& description, const std::string& data,
                      GamesDone done) override;

 private:
  std::optional<GamesResult> refusal(const std::string& name) const;
  bool storeAccount() const;
  void closePanel();

  Runtime& rt_;
  Storage account_;  // the account and the leaderboard
  Storage saves_;
  bool signedIn_ = false;
  Player player_;
  std::shared_ptr<Clip> panel_;
};

// Placeholder adverts on a layer kept above everything else on the stage:
// a banner as a small strip at the top centre; an interstitial over the whole
// stage that its button closes once interstitialCloseMs have passed; a
// rewarded video over the whole stage that pays its reward when it ends,
// rewardedMs after it started, and then closes. Loads succeed after
// advertLoadMs. The layer takes the presses that land on it.
class OverlayAdverts : public Adverts {
 public:
  OverlayAdverts(Runtime& rt, DesktopServiceOptions options = {});
  ~OverlayAdverts() override;

  bool supported() const override { return true; }
  void load(AdKind kind) override;
  bool loaded(AdKind kind) const override { return at(kind).loaded; }
  void show(AdKind kind) override;
  void hide(AdKind kind) override;
  void dismiss(AdKind kind) override;
  bool showing(AdKind kind) const override;

  // The layer on the stage while something shows, for tests and tools.
  Clip* layer() const { return layer_.get(); }

 private:
  struct Kind {
    bool loaded = false;
    TimerId loading = 0;
    bool shown = false;  // banner: the app wants it shown; others: open
    std::shared_ptr<Clip> view;
  };
  Kind& at(AdKind kind) { return kinds_[static_cast<std::size_t>(kind)]; }
  const Kind& at(AdKind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }

  void loadDone(AdKind kind);
  void putBanner();
  void removeView(AdKind kind);
  void close(AdKind kind);
  void finishVideo();
  void onFrame();
  Clip& ensureLayer();

  DesktopServiceOptions options_;
  std::array<Kind, 3> kinds_;
  std::shared_ptr<Clip> layer_;
  int64_t openedUs_ = 0;
  TimerId videoEnd_ = 0;
};

// Starts a program found on PATH with these arguments (no shell), its input
// from /dev/null; the child is reaped in the background. False when it could
// not be started.
bool spawnDetached(const std::vector<std::string>& argv);

// Opens links and mails with xdg-open.
class XdgLinks : public Links {
 public:
  using Spawn = std::function<bool(const std::vector<std::string>& argv)>;
  explicit XdgLinks(Spawn spawn = spawnDetached) : spawn_(std::move(spawn)) {}

 protected:
  bool launch(const std::string& address) override { return spawn_({"xdg-open", address}); }

 private:
  Spawn spawn_;
};

}  // namespace platform
