// Any bytes as a bundle file, with every asset in it loaded.
#include "app/classes.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/zip_reader.h"
#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest;
  [[maybe_unused]] static const bool registered = (register_all_classes(), true);
  const engine::Engine the_engine;
  try {
    std::make_shared<engine::AssetBundle>("input", engine::ZipReader::from_memory(as_text({data, size})))->load_all();
  } catch (const Error&) {
  }
  return 0;
}
