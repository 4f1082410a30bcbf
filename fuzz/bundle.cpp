// Any bytes as a bundle file, with every asset in it loaded, and as the two kinds that have a binary form of their own:
// a sound bank and a picture. Inside a bundle the checksum would refuse nearly every change to those.
#include "app/classes.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/zip_reader.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest;
  [[maybe_unused]] static const bool registered = (register_all_classes(), true);
  const engine::Engine the_engine;
  const auto allowing_refusal = [](auto read) {
    try {
      read();
    } catch (const Error&) {
    }
  };
  const std::string bytes(as_text({data, size}));
  allowing_refusal(
      [&] { std::make_shared<engine::AssetBundle>("input", engine::ZipReader::from_memory(bytes))->load_all(); });
  allowing_refusal([&] { engine::service<engine::Audio>().load_bank({data, size}); });
  allowing_refusal([&] { engine::read_asset("input.png", bytes, {}); });
  return 0;
}
