// Desktop sound through SDL2_mixer. The game ships no recordings: each sound
// name plays the effect its row of the design table makes (sound_synth.hpp),
// music names their loop, until stopped. A name no row knows plays a short
// tone whose pitch comes from the name (music: a gentle pattern of notes).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound.hpp"

struct Mix_Chunk;

namespace platform {

// The sound of a name, mono, samples in [-1, 1] at the given rate: its
// designed effect or loop, or for a name no design row knows, a tone of about
// 150 ms with a soft attack and decay (music: a pattern of notes whose ends
// meet, so that it loops without a click).
std::vector<float> synthesizeSound(const std::string& name, bool music, int rate);
// The pitch of a name's tone in Hz (the first note of its music).
double tonePitch(const std::string& name, bool music);

// The rendered sounds, mono. Rendering the designed ones takes longer than a
// frame (a music loop, tens of ms), so a background thread renders every row
// of the design table once, the title's music first, and a play takes the
// samples ready; a name asked for before its turn waits for the render under
// way or renders it at once. The thread ends when the table is done.
class SoundBank {
 public:
  explicit SoundBank(int rate);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;
  // The samples of a name as 16-bit integers.
  std::shared_ptr<const std::vector<int16_t>> get(const std::string& name, bool music);
  // Whether the background has rendered the whole table (for tests).
  bool complete() const { return complete_; }

 private:
  using Key = std::pair<std::string, bool>;
  static Key keyOf(const std::string& name, bool music);
  void run();

  int rate_;
  std::mutex mutex_;
  std::condition_variable rendered_;
  std::map<Key, std::shared_ptr<const std::vector<int16_t>>> done_;
  std::map<Key, bool> busy_;  // renders under way, on any thread
  std::atomic<bool> stop_{false};
  std::atomic<bool> complete_{false};
  std::thread worker_;
};

class SdlSound : public SoundBackend {
 public:
  static constexpr double kToneMs = 150;

  // Opens the audio device; nullptr when there is none (the game then plays
  // silently). One may be open at a time.
  static std::shared_ptr<SdlSound> open();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void play(int channel, const std::string& name, bool music, double startMs, int loops, double volume) override;
  void setVolume(int channel, double volume) override;
  void stop(int channel) override;
  void stopAll() override;

  // Whether the sound started on a channel still plays.
  bool playing(int channel) const;
  // The mixer volume (0..128) of a playing channel, -1 when it does not play.
  int mixerVolume(int channel) const;
  int rate() const { return rate_; }
  const SoundBank& bank() const { return bank_; }

 private:
  SdlSound(int rate, int channels);
  struct Tone {
    std::vector<int16_t> samples;  // interleaved in the device's channel count
    std::map<std::size_t, Mix_Chunk*> chunks;  // by first frame
  };
  Mix_Chunk* chunkFor(const std::string& name, bool music, double startMs);
  int mixerChannelOf(int channel) const;
  int freeMixerChannel();

  int rate_;
  int channels_;
  SoundBank bank_;
  std::map<std::pair<std::string, bool>, Tone> tones_;
  std::map<int, int> mixerOf_;  // our channel -> mixer channel
  std::vector<int> ownerOf_;    // mixer channel -> our channel, 0 for none
};

}  // namespace platform
