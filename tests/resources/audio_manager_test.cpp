/*
 * Runs Lua scripts against the audio manager and then looks at the engine's own list of sounds, or
 * at its master bus, to see what really plays. Music starts only once its bank has loaded, so
 * scripts run some frames before the result is read. The world lasts for a whole test, so
 * successive scripts build on the music and volume left by earlier ones.
 */
#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "support/world_test.h"

namespace kest::test {
namespace {

class AudioManagerTest : public WorldTest {
 protected:
  // Joins the event paths of the sounds that have not stopped, with no separator. A result equal
  // to one path therefore proves that nothing else plays, and an empty one means silence.
  std::string heard_after(std::string_view script) {
    play(script);
    std::string paths;
    for (const auto& sound : engine::service<engine::Audio>().playing()) {
      if (sound->state() != engine::PlaybackState::Stopped) paths += sound->event()->path;
    }
    return paths;
  }
};

TEST_F(AudioManagerTest, SoundsPlayByIdFollowTheirParentAndEnd) {
  // The sound follows the doll to (1, 2, 3) and must stay there once the doll is removed, even
  // when the same id is spawned again and moved to (9, 9, 9).
  play(R"(
    local doll = spawn(8001)
    frames(5)
    Kest.Preferences.set_float("SettingSoundVolume", 0.5)
    check(audio:play_audio(9005).evt.volume == 0.5 and audio:play_audio_not_overlay(9005) == nil)
    check(audio:play_audio(8002) == nil, "a row that is switched off played")

    local hit = audio:play_audio(1001, Kest.Vector3.zero, doll, 1, false, false)
    doll:set_position(1, 2, 3)
    frames(1)
    objects:remove_all_objs()
    spawn(8001):set_position(9, 9, 9)
    frames(1)
    check(near(hit.evt.position, 1, 2, 3))
    check(near(wait(function() return hit:is_stopped() end) + 0.04, hit:get_sound_time()))

    frames(1)
    audio:play_mainscene_music()
    audio:player_fighting_audio(1001)
    check(not audio:get_audio_is_playing(1001))
    check(audio:play_audio(1):is_stopped())
  )");
  EXPECT_EQ(log.take_errors("audio cann't be loop! : event:/MUSIC/login"), 1);
}

TEST_F(AudioManagerTest, OnlyTheLatestTrackPlays) {
  EXPECT_EQ(heard_after("frames(10)"), "event:/MUSIC/login");
  EXPECT_EQ(heard_after("audio:play_music(2) audio:play_music(3) audio:play_music(2) frames(10)"), "event:/MUSIC/city");
  // Asking again for the track that is already current must not start a second copy, which would
  // show up as the path twice.
  EXPECT_EQ(heard_after("audio:play_music(3, true) audio:play_music(3) frames(10)"), "event:/MUSIC/fight");
  play("audio:set_music_volume(50) check(audio:get_studio_volume() == 0.5)");
  EXPECT_EQ(heard_after("audio:stop_scene_music() check(audio:get_studio_volume() == 0)"), "");
}

TEST_F(AudioManagerTest, ATrackStoppedWhileItsBankLoadsNeverStarts) {
  // No frame runs between the two calls, so the stop arrives while the bank is still pending.
  EXPECT_EQ(heard_after("audio:play_music(2) audio:stop_music(2) frames(10)"), "");
  EXPECT_EQ(heard_after("audio:play_music(3) audio:play_music(0) frames(10)"), "");
}

TEST_F(AudioManagerTest, AnUnknownIdOrAMissingBankIsLoggedAndTheNextTrackPlays) {
  EXPECT_EQ(heard_after(R"(
    check(audio:play_audio(7777) == nil and not audio:get_audio_is_playing(7777))
    for _, id in ipairs { 8001, 7777, 8001, 2 } do
      audio:play_music(id)
      frames(10)
    end
  )"),
            "event:/MUSIC/city");
  EXPECT_EQ(log.count("no audio data 7777"), 2);
  // Id 8001 is asked for twice and fails twice: a failed bank is tried again rather than
  // remembered.
  EXPECT_EQ(log.take_errors("could not load Assets/Sound/Bank/MUSIC_lost.bytes"), 2);
  log.take_errors("MUSIC_lost");
}

TEST_F(AudioManagerTest, ResumingRestoresFullVolume) {
  const engine::AudioBus& bus = engine::service<engine::Audio>().master;
  play("audio:set_studio_group_volume(25) Kest.AudioManager.set_pause(false)");
  EXPECT_EQ(bus.volume, 0.25f);
  play("Kest.AudioManager.set_pause(true)");
  EXPECT_TRUE(bus.paused && bus.volume == 0);
  play("Kest.AudioManager.set_pause(false)");
  // The volume was 0.25 before the pause, yet resuming gives 1. The earlier set_pause(false), made
  // while nothing was paused, left 0.25 alone.
  EXPECT_TRUE(!bus.paused && bus.volume == 1);
}

}  // namespace
}  // namespace kest::test
