/*
 * Turns ids of the audio table into event and bank paths, and starts, finds and stops sounds
 * through the engine's mixer. A sound asked for by id passes `can_play` and then
 * `play_audio_studio`, which wraps the engine's instance and puts it in `audio_studio_list_`;
 * `Update` takes it out once it has stopped. Music goes through `play_music` and
 * `play_music_studio`, which waits for `load_bank` before it starts the track. During that wait
 * `music_request_` serves as a ticket: stopping the track or asking for another changes the
 * number, and the waiting coroutine then gives up.
 */
#include "resources/audio/audio_manager.h"

#include <algorithm>

#include "base/describe.h"
#include "base/text.h"
#include "core/const.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/objects/obj.h"
#include "core/scene_manager.h"
#include "engine/assets/asset.h"
#include "engine/console.h"
#include "engine/platform/preferences.h"
#include "resources/resource_loader.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

constexpr std::string_view BUS_STRING = "bus:/";
// `Init` loads this many banks from the front of `get_banks`, so the order of the fixed names
// there decides which are preloaded.
constexpr std::size_t PRELOAD_BANKS = 4;
// Until the player has set them.
constexpr float kSoundVolume = 0.2f;
constexpr float kMusicVolume = 0.05f;

engine::Audio& audio() { return engine::service<engine::Audio>(); }

std::string bank_file(std::string_view name) { return format_text("Assets/Sound/Bank/{0}.bytes", name); }

// As `can_use`, and says so if the table lacks the id. The id 0 stands for silence.
bool can_play(std::int32_t id) {
  if (id != 0 && !setting::audio_info::pkg[id]) KestLog::log_warning_format("[AudioManager] no audio data {0}", id);
  return AudioManager::can_use(id);
}

}  // namespace

// The id needs a row whose `using_` is above 0, and `is_open_` must be set. A refusal is silent
// here; `can_play` adds the warning.
bool AudioManager::can_use(std::int32_t id) {
  const auto row = setting::audio_info::pkg[id];
  return is_open_ && row && row->using_ > 0;
}

// With the row path "UI/Click" this gives "event:/UI/Click" while `is_open_` is set, and
// "Assets/Sound/UI/Click.prefab" otherwise. The result is also the key by which `stop_audio` and
// `newest_of` recognise a sound.
std::string AudioManager::get_audio_path(std::int32_t id) {
  const auto row = setting::audio_info::pkg[id];
  if (!row) return {};
  return is_open_ ? "event:/" + row->path_ : "Assets/Sound/" + row->path_ + ".prefab";
}

std::string AudioManager::get_bank_path(std::int32_t id) {
  const auto row = setting::audio_info::pkg[id];
  if (!row) return {};
  // A bank named in the row wins. Otherwise the name comes from the event path: "/MUSIC/Login"
  // becomes "_MUSIC_Login", loses its leading underscore and ends as
  // "Assets/Sound/Bank/MUSIC_Login.bytes".
  if (!row->audio_bank_.empty()) return bank_file(row->audio_bank_);
  std::string name = replace_all(row->path_, "/", "_");
  return bank_file(name.erase(0, name.find_first_not_of('_')));
}

const std::vector<std::string>& AudioManager::get_banks() {
  // Built once, at the first call, so the audio table must be filled by then; rows added later do
  // not appear.
  static const std::vector<std::string> banks = [] {
    std::vector<std::string> paths;
    for (const char* name : {"sfx.strings", "sfx", "UI", "Fight", "Commander"}) paths.push_back(bank_file(name));
    for (const auto& [id, row] : setting::audio_info::data) {
      if (contains(row->path_, "MUSIC") && row->using_ > 0) paths.push_back(get_bank_path(id));
    }
    return paths;
  }();
  return banks;
}

void AudioManager::Init() {
  // The exchange sets the flag and returns its old value, so the banks are requested by the first
  // call at most.
  if (std::exchange(is_inited_, true) || !is_open_) return;
  for (std::size_t i = 0; i < PRELOAD_BANKS; ++i) Global::StartCoroutine(load_bank(get_banks()[i]));
}

// A bank holds its samples, so there is nothing more to load.
Routine AudioManager::load_bank(std::string path, bool /*load_samples*/) {
  if (loaded_banks_.contains(path)) co_return;
  const auto file = std::make_shared<AssetResource>();
  co_await ResourceLoader::Instance()->load_asset(path, &type_of<engine::TextAsset>(), file);
  try {
    const auto bank = file->asset_as<engine::TextAsset>();
    // Thrown into the handler below, so that a missing bank and one the mixer rejects are reported
    // in the same way.
    if (!bank) throw IoError("there is no such bank");
    audio().load_bank(bank->bytes());
    // Reached only if the mixer took the bank. `play_music_studio` reads this set to learn whether
    // the load worked, as the failure itself does not leave this routine.
    loaded_banks_.insert(path);
  } catch (const Error& failure) {
    KestLog::err_format("[AudioManager](load_bank) could not load {0}: {1}", path, failure.what());
  }
  file->destroy();
}

AudioManager::Sound AudioManager::play_audio(std::int32_t id) {
  return play_audio(id, {}, nullptr, engine::Preferences::get_float("SettingSoundVolume", kSoundVolume), false, false);
}

AudioManager::Sound AudioManager::play_audio(std::int32_t id, Vector3 position, const Handle<Obj>& parent, float volume,
                                             bool /*is_music*/, bool can_loop) {
  return can_play(id) ? play_audio_studio(get_audio_path(id), position, parent, volume, can_loop) : nullptr;
}

// Takes a full event path and so skips the table and its checks. It plays at volume 1, and looping
// is allowed.
AudioManager::Sound AudioManager::play_regular_audio(const std::string& event_path, Vector3 position,
                                                     const Handle<Obj>& parent) {
  return is_open_ ? play_audio_studio(event_path, position, parent, 1, true) : nullptr;
}

AudioManager::Sound AudioManager::play_audio_not_overlay(std::int32_t id) {
  // A sound counts as playing for as long as it is in the list, which can be until the next
  // `Update` after it has stopped.
  return get_audio_is_playing(id) ? nullptr : play_audio(id, {}, nullptr, kSoundVolume, false, false);
}

void AudioManager::play_ui_open_audio() { play_audio(Const::UI_OPEN_AUDIO_ID); }

void AudioManager::player_ui_click_audio() { play_audio(Const::UI_CLICK_AUDIO_ID); }

void AudioManager::player_fighting_audio(std::int32_t id) {
  if (is_open_fight_) play_audio(id);
}

AudioManager::Sound AudioManager::play_audio_studio(const std::string& event_path, Vector3 position,
                                                    const Handle<Obj>& parent, float volume, bool can_loop) {
  const auto instance = audio().play(event_path, position);
  if (!instance) return nullptr;
  instance->volume = volume;
  auto sound = std::make_shared<AudioStudio>();
  sound->evt = instance;
  sound->follow(parent);
  sound->audio_path_ = event_path;
  // An instance that is not a one-shot does not end by itself, so it counts as a loop.
  sound->loop = !instance->is_one_shot();
  sound->sound_time = instance->length_ms();
  audio_studio_list_.push_back(sound);
  // A looping event started by a caller that did not allow loops would go on without end, so it is
  // stopped at once. It is already in the list, from which `Update` removes it, and the caller
  // still receives the sound.
  if (sound->loop && !can_loop) {
    sound->stop(true);
    KestLog::err_format("[AudioManager](play_audio_studio)audio cann't be loop! : {0}", event_path);
  }
  return sound;
}

void AudioManager::stop_audio(std::int32_t id, bool force) {
  if (!can_use(id)) return;
  // The track may still be waiting for its bank and have no sound in the list yet. Changing the
  // ticket keeps it from starting afterwards.
  if (id == requested_music_) ++music_request_;
  const std::string path = get_audio_path(id);
  for (const Sound& sound : audio_studio_list_) {
    // Sounds are matched by path, so other ids with the same path stop too. They stay in the list
    // until `Update`, which keeps this loop valid.
    if (sound->audio_path_ == path) sound->stop(force);
  }
}

// Searches from the back, where the latest sounds are. The list owns the result, so the pointer
// must not be kept beyond the next `Update`.
AudioStudio* AudioManager::newest_of(std::int32_t id) const {
  const std::string path = get_audio_path(id);
  const auto newest = std::find_if(audio_studio_list_.rbegin(), audio_studio_list_.rend(),
                                   [&](const Sound& sound) { return sound->audio_path_ == path; });
  return newest == audio_studio_list_.rend() ? nullptr : newest->get();
}

void AudioManager::play_music(std::int32_t id, bool force) {
  if (id == music_id_) return;
  stop_music(music_id_, force);
  music_id_ = id;
  // A track that is still loading becomes stale here even if the new id cannot be played, as with
  // the id 0, which just ends the music.
  ++music_request_;
  if (!can_play(id)) return;
  const float volume = engine::Preferences::get_float("SettingGameVolume", kMusicVolume);
  Global::StartCoroutine(play_music_studio(id, {}, nullptr, volume));
}

Routine AudioManager::play_music_studio(std::int32_t id, Vector3 position, Handle<Obj> parent, float volume) {
  // Checked again because this routine can also be called directly, without `play_music`.
  if (!can_play(id)) co_return;
  requested_music_ = id;
  // For example, this request takes ticket 5. If the track is stopped during the load, the count
  // becomes 6, the comparison below fails and nothing starts.
  const std::uint64_t request = ++music_request_;
  const std::string bank = get_bank_path(id);
  co_await load_bank(bank);
  if (request == music_request_ && loaded_banks_.contains(bank)) {
    play_audio(id, position, parent, volume, true, true);
  }
}

void AudioManager::stop_music(std::int32_t id, bool force) {
  if (!can_use(id)) return;
  // In the login scene the music is cut off at once, whatever `force` says.
  stop_audio(id, force || SceneManager::Instance()->get_current_scene_id() == Const::LOGIN_SCENE_ID);
  // `play_music` ignores the id held here, so clearing it lets the same track be started again.
  music_id_ = 0;
}

void AudioManager::play_scene_music(std::int32_t id) {
  play_music(id, true);
  is_open_fight_ = true;
}

void AudioManager::set_studio_group_volume(float volume) {
  // The bus works in 0..1, so 50 becomes 0.5. Without such a bus the call does nothing.
  if (engine::AudioBus* bus = audio().find_bus(BUS_STRING)) bus->volume = volume / 100;
}

void AudioManager::set_music_volume(float volume) {
  const AudioStudio* music = newest_of(music_id_);
  // Changes only the instance that is playing; the next track starts at the volume from the
  // preferences.
  if (music && music->evt) music->evt->volume = volume / 100;
}

float AudioManager::get_studio_volume() const {
  const AudioStudio* music = newest_of(music_id_);
  if (!music || !music->evt) return 0;
  const float volume = music->evt->volume;
  engine::Console::log(format_text("getVolume====>{0} {1}", volume, music->evt->final_volume()));
  return volume;
}

void AudioManager::set_pause(bool pause) {
  engine::AudioBus* bus = audio().find_bus(BUS_STRING);
  // Without the test for an unchanged state, a repeated resume would put the bus volume back to 1
  // and lose what `set_studio_group_volume` had set.
  if (!bus || bus->paused == pause) return;
  bus->volume = pause ? 0 : 1;
  bus->paused = pause;
  engine::Console::log(format_text("[AudioManager]set_pause: {0}", pause));
}

void AudioManager::toggle_audio(bool open) {
  audio().suspended = open;
  is_running_ = open;
}

void AudioManager::Update() {
  if (!is_running_) return;
  // Stopped sounds go first, so that the loop below moves only live ones. This drops the list's
  // share; a caller that holds the `Sound` keeps the object.
  std::erase_if(audio_studio_list_, [](const Sound& sound) { return sound->is_stopped(); });
  for (const Sound& sound : audio_studio_list_) sound->update_pos();
}

void AudioManager::describe(Class<AudioManager>& c) {
  KEST_MEMBERS(c, is_open_, is_running_);
  KEST_OPERATIONS(c, can_use, is_use_audio_studio, get_audio_path, get_bank_path, get_banks, unload_bank,
                  play_audio_not_overlay, play_ui_open_audio, player_ui_click_audio, player_fighting_audio,
                  get_audio_is_playing, play_scene_music, stop_scene_music, play_music_studio, play_mainscene_music,
                  stop_mainscene_music, set_studio_group_volume, set_music_volume, get_studio_volume, set_pause,
                  toggle_audio, Update);
  c.operation("load_bank", &AudioManager::load_bank).defaults(false);
  c.operation("play_audio", overload<std::int32_t>(&AudioManager::play_audio));
  c.operation("play_audio",
              overload<std::int32_t, Vector3, const Handle<Obj>&, float, bool, bool>(&AudioManager::play_audio));
  c.operation("play_regular_audio", &AudioManager::play_regular_audio).defaults(Vector3(), nullptr);
  c.operation("stop_audio", &AudioManager::stop_audio).defaults(false);
  c.operation("play_music", &AudioManager::play_music).defaults(false);
  c.operation("stop_music", &AudioManager::stop_music).defaults(false);
}

}  // namespace kest
