/*
 * Checks how long sounds play, how they pause and fade, and that broken input is refused. A tiny
 * WAV file built in memory is packed into a bank with one sound that ends and one that loops, and
 * frames of known length then move the clock.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_bank.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

using namespace std::string_literals;

// Mono, 8 bits, 1000 samples a second, 100 samples.
const std::string kTenthOfASecond =
    "RIFF\x88\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\xE8\x03\0\0\xE8\x03\0\0\x01\0\x08\0data\x64\0\0\0"s +
    std::string(100, '\x80');

class Sound : public test::EngineTest {
 protected:
  static std::string pack(const std::string& file) {
    // Both events name the same file, and the callback returns the given bytes whatever name it is
    // asked for.
    return pack_sound_bank("bank",
                           R"({"event:/once": {"file": "a.wav"}, "event:/loop": {"file": "a.wav", "loop": true}})",
                           [&](const std::string&) { return file; });
  }
  Audio& audio = service<Audio>();
};

TEST_F(Sound, PlaysForItsLengthOrUntilItHasFadedAndRestsWhilePaused) {
  EXPECT_EQ(audio.load_bank(as_bytes(pack(kTenthOfASecond))), Audio::BankResult::Loaded);
  EXPECT_EQ(audio.load_bank(as_bytes(pack(kTenthOfASecond))), Audio::BankResult::AlreadyLoaded);
  const auto once = audio.play("event:/once");
  const auto loop = audio.play("event:/loop");
  EXPECT_EQ(once->length_ms(), 100);
  audio.master.paused = true;
  // These frames must not use up any of the sound's 100 ms.
  run_frames(10);
  audio.master.paused = false;
  // Three frames make 90 ms, just short of the end; the fourth passes it and empties the handle.
  run_frames(3, 0.03);
  EXPECT_TRUE(once);
  run_frames(1, 0.03);
  EXPECT_FALSE(once);

  loop->stop(true);
  run_frames(1, 0.25);
  // Half the volume after 0.25 seconds means a fade of half a second, so the next frame ends the
  // loop.
  EXPECT_EQ(loop->final_volume(), 0.5f);
  run_frames(1, 0.25);
  EXPECT_FALSE(loop);
  EXPECT_FALSE(audio.play("event:/unknown"));
}

TEST_F(Sound, DamagedSoundsAndBanksAreErrors) {
  // Thirty bytes end inside the format block, before any samples.
  EXPECT_THROW(pack(kTenthOfASecond.substr(0, 30)), FormatError);
  EXPECT_THROW(pack("text"), FormatError);
  const std::string bank = pack(kTenthOfASecond);
  for (const std::size_t length : {std::size_t{0}, std::size_t{20}, bank.size() - 1}) {
    EXPECT_THROW(audio.load_bank(as_bytes(bank.substr(0, length))), FormatError);
  }
}

}  // namespace
}  // namespace kest::engine
