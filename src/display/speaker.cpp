/*
 * Once a frame, update() brings the mixer into line with the engine's Audio. An index into
 * channels_ is also a mixer channel, and an empty handle there marks it idle. Stopped sounds give
 * up their channels first, so that start() can hand these out again in the same frame. Decoded
 * samples stay in samples_ until the Speaker goes.
 */
#include "display/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "base/scope_exit.h"
#include "engine/audio/sound_bank.h"
#include "engine/console.h"

namespace kest::display {
namespace {

using engine::PlaybackState;
using engine::SoundInstance;

// The system's sound library complains at length about a missing device, where one warning will do.
bool open_device_quietly() {
  constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
  const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const ScopeExit restore([&] {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
  });
  dup2(nowhere, STDERR_FILENO);
  return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

// A level of 0.5 gives 64 of 128, and 1.5 is cut from 192 to 128.
int mixer_volume(float level) { return clamp(round_to_int(level * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME); }

}  // namespace

Speaker::Speaker() : is_open_(open_device_quietly()) {
  if (is_open_) {
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
  } else {
    engine::Console::warning(std::string("there is no sound device, so the game is silent: ") + SDL_GetError());
  }
}

Speaker::~Speaker() {
  // Left to the member's own destructor, the chunks would be freed after the mixer has closed.
  samples_.clear();
  if (is_open_) Mix_CloseAudio();
  Mix_Quit();
}

void Speaker::update(bool muted) {
  if (!is_open_) return;
  const auto& audio = engine::service<engine::Audio>();
  Mix_MasterVolume(muted ? 0 : mixer_volume(audio.master.volume));
  for (int channel = 0; channel < std::ssize(channels_); ++channel) {
    Handle<SoundInstance>& sound = channels_[channel];
    if (sound && sound->state() != PlaybackState::Stopped) {
      Mix_Volume(channel, mixer_volume(sound->final_volume()));
    } else {
      Mix_HaltChannel(channel);
      sound.reset();
    }
  }
  constexpr int kAllChannels = -1;
  // Returning here also keeps new sounds from taking a channel until the pause is over.
  if (audio.suspended || audio.master.paused) return Mix_Pause(kAllChannels);
  Mix_Resume(kAllChannels);
  for (const auto& sound : audio.playing()) {
    const bool has_channel = std::ranges::count(channels_, Handle<SoundInstance>(sound)) > 0;
    if (!has_channel && sound->state() == PlaybackState::Playing) start(*sound);
  }
}

void Speaker::start(SoundInstance& sound) {
  constexpr int kOnce = 0, kForever = -1;
  const auto idle = std::ranges::find(channels_, Handle<SoundInstance>());
  Mix_Chunk* samples = samples_of(sound.event());
  // A sound that finds no idle channel is tried again next frame, if it is still playing.
  if (idle == channels_.end() || !samples) return;
  *idle = sound;
  const auto channel = static_cast<int>(idle - channels_.begin());
  // Set before playing, or the sound would begin at the level of the channel's last one.
  Mix_Volume(channel, mixer_volume(sound.final_volume()));
  Mix_PlayChannel(channel, samples, sound.is_one_shot() ? kOnce : kForever);
}

Mix_Chunk* Speaker::samples_of(const std::shared_ptr<const engine::SoundEvent>& event) {
  // The entry is made before decoding, so a failure stays behind as null and is not tried or
  // reported again.
  const auto [entry, is_new] = samples_.try_emplace(event);
  if (is_new) {
    entry->second.reset(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(event->data.data(), static_cast<int>(event->data.size())), 1));
    if (!entry->second) engine::Console::warning("cannot play " + event->path + ": " + SDL_GetError());
  }
  return entry->second.get();
}

}  // namespace kest::display
