// Library sounds, channels and the global stop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime.hpp"

namespace platform {

class Runtime;

// Where sound goes: the headless log or the desktop's tones.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual void play(int channel, const std::string& name, bool music, double startMs, int loops, double volume) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  virtual void stop(int channel) = 0;
  virtual void stopAll() = 0;
  // A sound was asked for by a name that no loaded package holds.
  virtual void missing(const std::string& /*name*/) {}
};

struct SoundLogEntry {
  enum class Kind { Play, Volume, Stop, StopAll };
  Kind kind;
  double timeMs;
  std::string name;  // empty for StopAll
  int channel = 0;
  double volume = 1;
  int loops = 0;
  double startMs = 0;
};

// The headless back end: remembers what played, when and how loud.
class SoundLog : public SoundBackend {
 public:
  explicit SoundLog(Runtime& rt) : rt_(rt) {}
  void play(int channel, const std::string& name, bool music, double startMs, int loops, double volume) override;
  void setVolume(int channel, double volume) override;
  void stop(int channel) override;
  void stopAll() override;
  // Headless, a missing sound is a runtime warning, so that a script hears of it.
  void missing(const std::string& name) override;

  const std::vector<SoundLogEntry>& entries() const { return entries_; }
  // Forgets the entries so far (the channels' names stay).
  void clear() { entries_.clear(); }
  // Plays of that name at or after the given log position.
  bool playedSince(const std::string& name, std::size_t from) const;

 private:
  void add(SoundLogEntry e);
  Runtime& rt_;
  std::vector<SoundLogEntry> entries_;
  // The name each playing channel was played with, by channel (ids grow, so
  // a new one goes at the end).
  std::vector<std::pair<int, std::string>> names_;
  std::vector<std::pair<int, std::string>>::iterator nameOf(int channel);
};

class SoundMixer;

class SoundChannel : public Tracked {
 public:
  SoundChannel(SoundMixer& mixer, int id, std::string name, int context)
      : mixer_(mixer), id_(id), name_(std::move(name)), context_(context) {}
  void stop();
  bool playing() const { return playing_; }
  double volume() const { return volume_; }
  void setVolume(double v);
  const std::string& soundName() const { return name_; }
  int id() const { return id_; }
  int context() const { return context_; }

 private:
  friend class SoundMixer;
  SoundMixer& mixer_;
  int id_;
  std::string name_;
  int context_;
  bool playing_ = true;
  double volume_ = 1;
};

class Sound : public Tracked {
 public:
  Sound(std::string name, bool music) : name_(std::move(name)), music_(music) {}
  const std::string& name() const { return name_; }
  bool music() const { return music_; }
  // loops: how many times it repeats (0 plays once).
  std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1);

 private:
  std::string name_;
  bool music_;
};

class SoundMixer {
 public:
  explicit SoundMixer(Runtime& rt) : rt_(rt) {}
  void setBackend(std::shared_ptr<SoundBackend> b) { backend_ = std::move(b); }
  SoundBackend* backend() const { return backend_.get(); }

  std::shared_ptr<SoundChannel> play(const Sound& s, double startMs, int loops, double volume);
  void stopAll();
  void cancelContext(int context);

 private:
  friend class SoundChannel;
  Runtime& rt_;
  std::shared_ptr<SoundBackend> backend_;
  int nextChannel_ = 1;
  // The channels played, in the order played (their ids grow); those code has
  // let go of are dropped as the list grows.
  std::vector<std::pair<int, std::weak_ptr<SoundChannel>>> live_;
  std::size_t livePruneAt_ = 64;
};

// The library sound of that linkage name, or nullptr (and the back end told)
// when no loaded package holds one. An empty name asks for nothing.
std::shared_ptr<Sound> librarySound(const std::string& name);

}  // namespace platform
