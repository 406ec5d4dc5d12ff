/*
 * Plays library sounds through a replaceable backend and keeps track of the channels in use. A
 * Sound asks the mixer to play it; the mixer numbers a channel, remembers it weakly and tells the
 * backend, and the channel later reports its own volume changes and stop. SoundLog is a backend
 * that records these calls with loop time instead of making noise. The mixer works without a
 * backend too, with channel state still kept.
 */
#include "platform/sound.hpp"

#include <algorithm>

#include "platform/runtime.hpp"

namespace platform {

// ---- headless log ---------------------------------------------------------------

void SoundLog::add(SoundLogEntry e) {
  // Overwrites whatever time the caller put in, which is why the entries are built with 0 there.
  // Microseconds become milliseconds: 1500 gives 1.5.
  e.timeMs = static_cast<double>(rt_.loop().nowUs()) / 1000.0;
  entries_.push_back(std::move(e));
}

// Binary search, so names_ must stay sorted by channel. The result may be the end or a higher
// channel's entry; callers compare the number before using it.
std::vector<std::pair<int, std::string>>::iterator SoundLog::nameOf(int channel) {
  return std::lower_bound(names_.begin(), names_.end(), channel,
                          [](const std::pair<int, std::string>& n, int c) { return n.first < c; });
}

void SoundLog::play(int channel, const std::string& name, bool, double startMs, int loops, double volume) {
  auto it = nameOf(channel);
  if (it != names_.end() && it->first == channel)
    it->second = name;
  else
    names_.emplace(it, channel, name);
  add({SoundLogEntry::Kind::Play, 0, name, channel, volume, loops, startMs});
}

// A channel the log has no name for is logged without one.
void SoundLog::setVolume(int channel, double volume) {
  auto it = nameOf(channel);
  add({SoundLogEntry::Kind::Volume, 0, it != names_.end() && it->first == channel ? it->second : std::string(),
       channel, volume, 0, 0});
}

// A stopped channel is not heard of again: its name is forgotten.
void SoundLog::stop(int channel) {
  auto it = nameOf(channel);
  bool known = it != names_.end() && it->first == channel;
  add({SoundLogEntry::Kind::Stop, 0, known ? it->second : std::string(), channel, 0, 0, 0});
  if (known) names_.erase(it);
}

void SoundLog::stopAll() {
  add({SoundLogEntry::Kind::StopAll, 0, "", 0, 0, 0, 0});
  names_.clear();
}

void SoundLog::missing(const std::string& name) { rt_.warn("no sound named " + name + " in the loaded packages"); }

bool SoundLog::playedSince(const std::string& name, std::size_t from) const {
  for (std::size_t i = from; i < entries_.size(); ++i)
    if (entries_[i].kind == SoundLogEntry::Kind::Play && entries_[i].name == name) return true;
  return false;
}

// ---- channels and sounds --------------------------------------------------------------

void SoundChannel::stop() {
  // A second stop, or one after the mixer's stopAll, sends the backend nothing.
  if (!playing_) return;
  playing_ = false;
  if (auto* b = mixer_.backend()) b->stop(id_);
  std::erase_if(mixer_.live_, [&](const auto& l) { return l.first == id_; });
}

void SoundChannel::setVolume(double v) {
  // Kept even after the channel has stopped, though only a playing channel passes it on.
  volume_ = v;
  if (playing_)
    if (auto* b = mixer_.backend()) b->setVolume(id_, v);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
  return rt().sound().play(*this, startMs, loops, volume);
}

std::shared_ptr<SoundChannel> SoundMixer::play(const Sound& s, double startMs, int loops, double volume) {
  int id = nextChannel_++;
  auto ch = std::make_shared<SoundChannel>(*this, id, s.name(), rt_.currentContext());
  // Set directly, since setVolume would reach the backend before it has been told of the channel.
  ch->volume_ = volume;
  if (live_.size() >= livePruneAt_) {
    std::erase_if(live_, [](const auto& l) { return l.second.expired(); });
    // Doubling the survivors spaces out the sweeps: 50 left means the next at 100 entries, 10 left
    // means at 64.
    livePruneAt_ = std::max<std::size_t>(64, 2 * live_.size());
  }
  live_.emplace_back(id, ch);
  if (backend_) backend_->play(id, s.name(), s.music(), startMs, loops, volume);
  return ch;
}

void SoundMixer::stopAll() {
  // Flags are cleared here rather than through stop(), which would erase from live_ during this
  // loop. The backend gets one call, covering channels whose objects are already gone.
  for (auto& [id, w] : live_)
    if (auto ch = w.lock()) ch->playing_ = false;
  live_.clear();
  if (backend_) backend_->stopAll();
}

void SoundMixer::cancelContext(int context) {
  // Collected first because stop() removes entries from live_; the shared pointers also keep each
  // channel alive until its turn.
  std::vector<std::shared_ptr<SoundChannel>> mine;
  for (auto& [id, w] : live_)
    if (auto ch = w.lock(); ch && ch->context() == context) mine.push_back(ch);
  for (auto& ch : mine) ch->stop();
}

std::shared_ptr<Sound> librarySound(const std::string& name) {
  // Returns before the lookup, so an empty name is not reported as missing.
  if (name.empty()) return nullptr;
  Runtime& r = rt();
  // A sound is found among the sounds alone, as getClass would make it: no
  // other class makes one.
  if (const SoundDef* d = r.classes().findSound(name)) return std::make_shared<Sound>(d->name, d->music);
  if (SoundBackend* b = r.sound().backend()) b->missing(name);
  return nullptr;
}

}  // namespace platform
