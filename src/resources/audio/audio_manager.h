// The core system that plays sounds and music by their id in the audio table. It loads their banks, which then stay
// for the whole run, and tracks each sound until it has stopped. One music track plays at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/systems/core_system.h"
#include "engine/routine.h"
#include "resources/audio/audio_studio.h"

namespace kest {

class Obj;

class AudioManager final : public TCoreSystem<AudioManager>, public IInitializable, public IUpdateable {
 public:
  // Empty if nothing was started.
  using Sound = std::shared_ptr<AudioStudio>;

  static inline bool is_open_ = true;     // without it nothing plays
  static inline bool is_running_ = true;  // without it `Update` does nothing

  static bool can_use(std::int32_t id);
  static bool is_use_audio_studio(std::int32_t /*id*/) { return is_open_; }
  // Empty for an id that the table lacks.
  static std::string get_audio_path(std::int32_t id);
  static std::string get_bank_path(std::int32_t id);
  // The fixed banks, then that of each music row.
  static const std::vector<std::string>& get_banks();
  // A bank that is missing or broken is logged, and tried again by the next request.
  Routine load_bank(std::string path, bool load_samples = false);
  void unload_bank(std::string_view /*path*/) {}

  // At the player's sound volume.
  Sound play_audio(std::int32_t id);
  // The sound follows the parent's model.
  Sound play_audio(std::int32_t id, Vector3 position, const Handle<Obj>& parent, float volume, bool is_music,
                   bool can_loop);
  Sound play_regular_audio(const std::string& event_path, Vector3 position, const Handle<Obj>& parent);
  // Unless it is playing already.
  Sound play_audio_not_overlay(std::int32_t id);
  void play_ui_open_audio();
  void player_ui_click_audio();
  // Only while fight sounds are on.
  void player_fighting_audio(std::int32_t id);
  // Without `force` the sound fades out.
  void stop_audio(std::int32_t id, bool force);
  bool get_audio_is_playing(std::int32_t id) const { return newest_of(id) != nullptr; }

  // The track starts once its bank has loaded, unless it has been stopped or replaced by then.
  void play_music(std::int32_t id, bool force);
  void stop_music(std::int32_t id, bool force);
  void play_scene_music(std::int32_t id);
  void stop_scene_music() { stop_music(music_id_, true); }
  Routine play_music_studio(std::int32_t id, Vector3 position, Handle<Obj> parent, float volume);
  // Despite their names, these only switch fight sounds off and on.
  void play_mainscene_music() { is_open_fight_ = false; }
  void stop_mainscene_music() { is_open_fight_ = true; }

  // These two take 0..100.
  void set_studio_group_volume(float volume);
  void set_music_volume(float volume);
  // Of the music, in 0..1.
  float get_studio_volume() const;
  // Resuming sets the master volume to 1.
  static void set_pause(bool pause);
  // True suspends the mixer; false resumes it and stops `Update`.
  static void toggle_audio(bool open);

  void Init() override;
  void Release() override {}
  void Update() override;

  static void describe(Class<AudioManager>& c);

 private:
  Sound play_audio_studio(const std::string& event_path, Vector3 position, const Handle<Obj>& parent, float volume,
                          bool can_loop);
  AudioStudio* newest_of(std::int32_t id) const;

  bool is_open_fight_ = true;
  bool is_inited_ = false;
  std::int32_t music_id_ = 0;
  std::int32_t requested_music_ = 0;      // the track whose bank was asked for last
  std::uint64_t music_request_ = 0;       // changes whenever a track that is still loading must not start
  std::vector<Sound> audio_studio_list_;  // the oldest first
  std::set<std::string> loaded_banks_;
};

}  // namespace kest
