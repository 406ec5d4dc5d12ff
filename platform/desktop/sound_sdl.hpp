// Desktop sound through SDL2_mixer. The game ships no recordings, so each
// sound name plays a short synthesised tone whose pitch comes from the name;
// music names play a longer gentle pattern that loops until stopped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound.hpp"

struct Mix_Chunk;

namespace platform {

// The sound of a name, mono, samples in [-1, 1] at the given rate. A tone is
// about 150 ms with a soft attack and decay; music is a pattern of notes whose
// ends meet, so that it loops without a click.
std::vector<float> synthesizeSound(const std::string& name, bool music, int rate);
// The pitch of a name's tone in Hz (the first note of its music).
double tonePitch(const std::string& name, bool music);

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
  std::map<std::pair<std::string, bool>, Tone> tones_;
  std::map<int, int> mixerOf_;  // our channel -> mixer channel
  std::vector<int> ownerOf_;    // mixer channel -> our channel, 0 for none
};

}  // namespace platform
