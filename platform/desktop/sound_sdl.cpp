/*
 * Makes a sound out of a name and plays it through SDL2_mixer. A name with a design is rendered
 * from that; for others a hash of the name picks the pitch or the tune, so a name sounds the same
 * in every run. SoundBank keeps the rendered mono samples, made ahead on its worker thread or on
 * demand in get, and SdlSound copies them out to the device's channels and cuts mixer chunks from
 * them. The caller's channel numbers are tied to mixer channels by mixerOf_ and ownerOf_, and an
 * entry counts only while both agree.
 */
#include "platform/desktop/sound_sdl.hpp"

#include "platform/desktop/sound_synth.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;
constexpr double kMusicNoteMs = 400;
constexpr int kMusicNotes = 8;

uint32_t fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps the hash the same whether char is signed or not; the
  // multiplication wraps at 32 bits.
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A major pentatonic scale: no two notes of it clash.
constexpr int kPentatonic[5] = {0, 2, 4, 7, 9};

double noteHz(double baseHz, unsigned step) {
  // Five steps make an octave: step 7 is 12 + 4 = 16 semitones, so from 220 Hz it gives about 554
  // Hz.
  int semis = 12 * static_cast<int>(step / 5) + kPentatonic[step % 5];
  return baseHz * std::pow(2.0, semis / 12.0);
}

// One note: a sine with a quieter octave above, rising over attackS and
// falling away to silence at its end.
void addNote(std::vector<float>& out, std::size_t from, std::size_t length, double hz, double amplitude,
             double attackS, double decayPerS, int rate) {
  const double twoPi = 2 * M_PI;
  for (std::size_t i = 0; i < length && from + i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double remaining = static_cast<double>(length - i) / rate;
    // The last factor fades the final 20 ms, because the exponential alone never reaches zero and
    // the cut would click.
    double env = std::min(1.0, t / attackS) * std::exp(-decayPerS * t) * std::min(1.0, remaining / 0.02);
    double wave = std::sin(twoPi * hz * t) + 0.25 * std::sin(twoPi * 2 * hz * t);
    out[from + i] += static_cast<float>(amplitude * env * wave / 1.25);
  }
}

std::size_t samplesFor(double ms, int rate) { return static_cast<std::size_t>(std::lround(ms * rate / 1000.0)); }

}  // namespace

// For music without a design this is the pitch of the first note, from the same hash and base as
// in synthesizeSound.
double tonePitch(const std::string& name, bool music) {
  uint32_t h = fnv1a(name);
  return music ? noteHz(220, h % 8) : noteHz(330, h % 10);
}

std::vector<float> synthesizeSound(const std::string& name, bool music, int rate) {
  if (const SoundDesign* design = soundDesigns().find(name)) return renderDesign(*design, rate);
  uint32_t h = fnv1a(name);
  if (!music) {
    std::vector<float> out(samplesFor(SdlSound::kToneMs, rate), 0.0f);
    addNote(out, 0, out.size(), tonePitch(name, false), 0.5, 0.008, 14, rate);
    return out;
  }
  // Eight calm notes, each a step or two from the one before, from the name.
  std::size_t noteLen = samplesFor(kMusicNoteMs, rate);
  std::vector<float> out(noteLen * kMusicNotes, 0.0f);
  unsigned step = h % 8;
  uint32_t bits = h;
  for (int n = 0; n < kMusicNotes; ++n) {
    if (n > 0) {
      bits = bits * 1103515245u + 12345u;
      int move = static_cast<int>((bits >> 16) % 5) - 2;  // -2..2 scale steps
      // Keeps the tune within two octaves: from step 8 a move of +2 stops at 9.
      step = static_cast<unsigned>(std::clamp(static_cast<int>(step) + move, 0, 9));
    }
    addNote(out, noteLen * n, noteLen, noteHz(220, step), 0.22, 0.04, 3, rate);
  }
  return out;
}

// ==== SoundBank ==================================================================

SoundBank::SoundBank(int rate) : rate_(rate), worker_([this] { run(); }) {}

SoundBank::~SoundBank() {
  // The worker looks at the flag between renders, so the join can last as long as the render in
  // progress.
  stop_ = true;
  worker_.join();
}

// A designed name sounds the same as music or as an effect.
SoundBank::Key SoundBank::keyOf(const std::string& name, bool music) {
  // The worker stores designs under music = false, so a request with music = true has to be led to
  // the same key to find them.
  return {name, soundDesigns().find(name) ? false : music};
}

std::shared_ptr<const std::vector<int16_t>> SoundBank::get(const std::string& name, bool music) {
  Key key = keyOf(name, music);
  {
    std::unique_lock lock(mutex_);
    // If another thread is rendering this same sound, wait for its result instead of doing the
    // work twice. The rendering itself runs without the lock, so other sounds can be fetched
    // meanwhile.
    rendered_.wait(lock, [&] { return !busy_.count(key); });
    if (auto it = done_.find(key); it != done_.end()) return it->second;
    busy_[key] = true;
  }
  std::vector<float> mono = synthesizeSound(name, music, rate_);
  auto samples = std::make_shared<std::vector<int16_t>>(mono.size());
  std::transform(mono.begin(), mono.end(), samples->begin(),
                 [](float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); });
  std::lock_guard lock(mutex_);
  busy_.erase(key);
  done_[key] = samples;
  rendered_.notify_all();
  return samples;
}

void SoundBank::run() {
  std::vector<const SoundDesign*> order;
  for (const SoundDesign& d : soundDesigns().rows) order.push_back(&d);
  // The title's music is heard first; the other loops, the longest renders, last.
  std::stable_partition(order.begin(), order.end(), [](const SoundDesign* d) { return d->name == "bgSnd"; });
  // Starting one further on keeps the entry just put in front from being moved back among the
  // music.
  std::stable_partition(order.begin() + 1, order.end(),
                        [](const SoundDesign* d) { return d->family != SoundFamily::Music; });
  for (const SoundDesign* d : order) {
    if (stop_) return;
    get(d->name, false);
  }
  complete_ = true;
}

// ==== SdlSound ===================================================================

std::shared_ptr<SdlSound> SdlSound::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may have opened with other settings than those asked for, so the real rate and
  // channel count are used; the samples are 16-bit, so another format is turned down.
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || rate <= 0 || channels <= 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kFirstChannels);
  return std::shared_ptr<SdlSound>(new SdlSound(rate, channels));
}

SdlSound::SdlSound(int rate, int channels)
    : rate_(rate), channels_(channels), bank_(rate), ownerOf_(kFirstChannels, 0) {}

SdlSound::~SdlSound() {
  // Playback stops before the chunks are freed, and the device closes before the sample buffers
  // they point into go away.
  Mix_HaltChannel(-1);
  for (auto& [key, tone] : tones_)
    for (auto& [frame, chunk] : tone.chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunkFor(const std::string& name, bool music, double startMs) {
  Tone& tone = tones_[{name, music}];
  if (tone.samples.empty()) {
    std::shared_ptr<const std::vector<int16_t>> mono = bank_.get(name, music);
    tone.samples.reserve(mono->size() * static_cast<std::size_t>(channels_));
    // Each mono sample is repeated once for each output channel, since the mixer expects them
    // interleaved.
    for (int16_t s : *mono) tone.samples.insert(tone.samples.end(), static_cast<std::size_t>(channels_), s);
  }
  std::size_t frames = tone.samples.size() / static_cast<std::size_t>(channels_);
  std::size_t first = samplesFor(std::max(0.0, startMs), rate_);
  if (first >= frames) return nullptr;  // starts past its end: nothing to hear
  if (auto it = tone.chunks.find(first); it != tone.chunks.end()) return it->second;
  auto* bytes = reinterpret_cast<Uint8*>(tone.samples.data() + first * static_cast<std::size_t>(channels_));
  auto length = static_cast<Uint32>((frames - first) * static_cast<std::size_t>(channels_) * sizeof(int16_t));
  // The chunk points into tone.samples without copying, so that vector must not change once a
  // chunk exists. At 44100 Hz in stereo, a start of 500 ms is frame 22050, 44100 samples in.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, length);
  if (chunk) tone.chunks.emplace(first, chunk);
  return chunk;
}

int SdlSound::freeMixerChannel() {
  for (std::size_t i = 0; i < ownerOf_.size(); ++i)
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  if (ownerOf_.size() >= kMostChannels) return -1;
  // All are busy, so the number is doubled, 32 to 64 to 128, and the first new one is handed out;
  // at the limit the answer is -1.
  int n = static_cast<int>(ownerOf_.size());
  ownerOf_.resize(static_cast<std::size_t>(Mix_AllocateChannels(n * 2)), 0);
  return static_cast<int>(ownerOf_.size()) > n ? n : -1;
}

int SdlSound::mixerChannelOf(int channel) const {
  auto it = mixerOf_.find(channel);
  // A sound that ended by itself leaves its entry behind, and the mixer channel may since belong
  // to another, so the owner is checked as well.
  if (it == mixerOf_.end() || ownerOf_[static_cast<std::size_t>(it->second)] != channel) return -1;
  return it->second;
}

static int mixVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

void SdlSound::play(int channel, const std::string& name, bool music, double startMs, int loops, double volume) {
  Mix_Chunk* chunk = chunkFor(name, music, startMs);
  if (!chunk) return;
  int mc = freeMixerChannel();
  if (mc < 0) return;  // every channel busy: this one goes unheard
  // Forgets the finished sound that last used this mixer channel. An owner of 0 means none, so
  // callers' channel numbers must not be 0.
  if (int old = ownerOf_[static_cast<std::size_t>(mc)]) mixerOf_.erase(old);
  Mix_Volume(mc, mixVolume(volume));
  // The mixer counts repeats after the first playing: 0 plays once, 2 three times, and -1 loops
  // without end, which is kept for music.
  if (Mix_PlayChannel(mc, chunk, music ? -1 : std::max(0, loops)) < 0) return;
  ownerOf_[static_cast<std::size_t>(mc)] = channel;
  mixerOf_[channel] = mc;
}

void SdlSound::setVolume(int channel, double volume) {
  if (int mc = mixerChannelOf(channel); mc >= 0) Mix_Volume(mc, mixVolume(volume));
}

void SdlSound::stop(int channel) {
  int mc = mixerChannelOf(channel);
  mixerOf_.erase(channel);
  if (mc < 0) return;
  ownerOf_[static_cast<std::size_t>(mc)] = 0;
  Mix_HaltChannel(mc);
}

void SdlSound::stopAll() {
  Mix_HaltChannel(-1);
  mixerOf_.clear();
  std::fill(ownerOf_.begin(), ownerOf_.end(), 0);
}

bool SdlSound::playing(int channel) const {
  int mc = mixerChannelOf(channel);
  return mc >= 0 && Mix_Playing(mc);
}

int SdlSound::mixerVolume(int channel) const {
  int mc = mixerChannelOf(channel);
  // Passing -1 to Mix_Volume reads the volume without changing it.
  return mc >= 0 && Mix_Playing(mc) ? Mix_Volume(mc, -1) : -1;
}

}  // namespace platform
