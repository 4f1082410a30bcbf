// Event-based audio: banks, the master bus, and the sounds that are playing, on the real-time clock. It makes no
// noise itself; a display mirrors `playing()` to the sound device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/enum.h"
#include "base/math.h"
#include "base/ordered_map.h"
#include "engine/engine.h"

namespace kest::engine {

struct SoundEvent;

KEST_ENUM(PlaybackState, std::int32_t, Playing, Stopping, Stopped);

// Owned by Audio until the frame after it has stopped; hold a Handle.
class SoundInstance : public Object {
 public:
  static constexpr float kFadeOutTime = 0.5f;

  explicit SoundInstance(std::shared_ptr<const SoundEvent> event) : event_(std::move(event)) {}

  float volume = 1;
  Vector3 position;
  Quaternion orientation;
  KEST_FIELDS(volume, position, orientation);

  const std::shared_ptr<const SoundEvent>& event() const { return event_; }
  bool is_one_shot() const;
  std::int32_t length_ms() const;
  PlaybackState state() const { return state_; }
  // `volume` with the fade-out applied.
  float final_volume() const { return volume * fade_; }
  void stop(bool allow_fade_out);

  static void describe(Class<SoundInstance>& c);

 private:
  friend class Audio;
  void advance(float seconds);

  std::shared_ptr<const SoundEvent> event_;
  PlaybackState state_ = PlaybackState::Playing;
  double played_ = 0;
  float fade_ = 1;
};

struct AudioBus {
  float volume = 1;
  bool paused = false;
};

class Audio : public Service {
 public:
  enum class BankResult { Loaded, AlreadyLoaded };

  // Every sound passes through it.
  AudioBus master;
  // While the mixer is suspended nothing sounds and no sound advances.
  bool suspended = false;

  // Only "bus:/", the master bus, exists.
  AudioBus* find_bus(std::string_view path) { return path == "bus:/" ? &master : nullptr; }
  // An Error for bytes that are no bank.
  BankResult load_bank(ByteView packed);
  // Empty, after a warning, if no loaded bank has the event.
  Handle<SoundInstance> play(std::string_view event_path, Vector3 position = {});
  const std::vector<std::shared_ptr<SoundInstance>>& playing() const { return playing_; }

  void begin_frame() override;

 private:
  std::vector<std::string> banks_;
  OrderedMap<std::string, std::shared_ptr<const SoundEvent>> events_;
  std::vector<std::shared_ptr<SoundInstance>> playing_;
};

}  // namespace kest::engine
