// Plays on the sound device what the engine's Audio says is playing. Without a device it warns once and stays silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "display/sdl.h"
#include "engine/audio/audio.h"

namespace kest::display {

class Speaker {
 public:
  Speaker();
  ~Speaker();

  // Once a frame. While `muted`, the sounds run on unheard.
  void update(bool muted);

 private:
  // Null, after one warning, for a sound that cannot be decoded.
  Mix_Chunk* samples_of(const std::shared_ptr<const engine::SoundEvent>& event);
  void start(engine::SoundInstance& sound);

  bool is_open_ = false;
  std::array<Handle<engine::SoundInstance>, 32> channels_;
  std::map<std::shared_ptr<const engine::SoundEvent>, Owned<Mix_Chunk, Mix_FreeChunk>> samples_;
};

}  // namespace kest::display
