// Any text as a template, a scene and a data asset. What is accepted as a template is cloned too.
#include "app/classes.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/instantiate.h"
#include "engine/engine.h"

namespace {

using namespace kest;

std::shared_ptr<Object> other_asset(const std::string& path) {
  return engine::read_asset(path, R"({"children": {"a": {"Image": {}}}})", &other_asset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool registered = (register_all_classes(), true);
  const engine::Engine the_engine;
  for (const char* path : {"input.prefab", "input.scene", "input.asset"}) {
    try {
      const auto asset = engine::read_asset(path, std::string(as_text({data, size})), &other_asset);
      if (const auto* tree = dynamic_cast<engine::Node*>(asset.get())) engine::clone_tree(*tree);
    } catch (const Error&) {
    }
  }
  return 0;
}
