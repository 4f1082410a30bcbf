// One sound that the AudioManager has started. It can be asked and stopped safely after the sound has gone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio.h"
#include "engine/node.h"

namespace kest {

class Obj;

class AudioStudio final : public Object {
 public:
  Handle<engine::SoundInstance> evt;
  std::string audio_path_;
  bool loop = false;
  std::int32_t sound_time = 0;  // milliseconds
  KEST_FIELDS(evt, audio_path_, loop, sound_time);

  engine::PlaybackState get_playback_state() const { return evt ? evt->state() : engine::PlaybackState::Stopped; }
  bool is_stopped() const { return get_playback_state() == engine::PlaybackState::Stopped; }
  // In seconds.
  float get_sound_time() const { return static_cast<float>(sound_time) / 1000; }
  // Without `force` the sound fades out.
  void stop(bool force) const;
  // The sound follows the object's model for as long as the object lives; a pooled model outlives it.
  void follow(Handle<Obj> obj);
  engine::Node* parent_() const { return followed_ ? model_.get() : nullptr; }
  void update_pos() const;
  void update_pos(Vector3 position) const;

  static void describe(Class<AudioStudio>& c);

 private:
  Handle<Obj> followed_;
  Handle<engine::Node> model_;
};

}  // namespace kest
