/*
 * Loading a bank makes its events known by path, and play starts a sound instance for one of them.
 * begin_frame then moves every playing sound on by the real time that has passed and drops those
 * that have stopped.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/audio/sound_bank.h"
#include "engine/console.h"
#include "engine/time.h"

namespace kest::engine {

bool SoundInstance::is_one_shot() const { return !event_->loop; }
std::int32_t SoundInstance::length_ms() const { return event_->length_ms; }

void SoundInstance::stop(bool allow_fade_out) {
  // A sound that has stopped stays so; a late call cannot bring it back to Stopping.
  if (state_ != PlaybackState::Stopped) state_ = allow_fade_out ? PlaybackState::Stopping : PlaybackState::Stopped;
}

void SoundInstance::advance(float seconds) {
  played_ += seconds;
  // The clamp makes the fade end at exactly 0, which the next line compares with.
  if (state_ == PlaybackState::Stopping) fade_ = std::max(0.0f, fade_ - seconds / kFadeOutTime);
  // A loop ends only through stop, while a one-shot of 1500 ms also ends once 1.5 seconds have
  // been played.
  if (fade_ == 0 || (is_one_shot() && played_ * 1000 >= length_ms())) state_ = PlaybackState::Stopped;
}

void SoundInstance::describe(Class<SoundInstance>& c) {
  KEST_GETTERS(c, state, is_one_shot, length_ms);
  KEST_OPERATIONS(c, stop);
}

Audio::BankResult Audio::load_bank(ByteView packed) {
  const SoundBank bank = unpack_sound_bank(as_text(packed));
  // Checked before anything is stored, so a second load changes neither the names nor the events.
  if (std::ranges::count(banks_, bank.name) > 0) return BankResult::AlreadyLoaded;
  banks_.push_back(bank.name);
  for (const auto& event : bank.events) events_.set(event->path, event);
  return BankResult::Loaded;
}

Handle<SoundInstance> Audio::play(std::string_view event_path, Vector3 position) {
  const auto* event = events_.get(event_path);
  if (!event) {
    Console::warning("no loaded sound bank has the event " + std::string(event_path));
    return {};
  }
  const auto& sound = playing_.emplace_back(std::make_shared<SoundInstance>(*event));
  sound->position = position;
  return sound;
}

void Audio::begin_frame() {
  for (const auto& sound : playing_) {
    if (!suspended && !master.paused) sound->advance(Time::real_delta());
    // This also runs while paused, so a sound stopped at once still goes. It is only marked here,
    // because erasing would disturb the loop.
    if (sound->state() == PlaybackState::Stopped) sound->end_life();
  }
  std::erase_if(playing_, [](const auto& sound) { return !sound->alive(); });
}

}  // namespace kest::engine
