// Any text as a template, a scene and a data asset, which may refer to the sample's assets. What is accepted is used
// too: a template runs in the scene for two frames, and a navigation mesh is searched.
#include <filesystem>
#include <map>

#include "app/classes.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/zip_reader.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_data.h"
#include "support/confinement.h"
#include "word_mutator.h"

namespace {

using namespace kest;

std::map<std::string, std::string> read_sample_files() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KEST_SAMPLE_PACKAGE)) {
    if (entry.path().extension() != ".bundle") continue;
    const auto bundle = engine::ZipReader::from_file(entry.path(), 0);
    // Where two bundles hold the same name, the one visited later wins.
    for (const std::string& name : bundle->names()) files[name] = bundle->read(name);
  }
  return files;
}

// Resolves a reference met while an asset is read. It passes itself on, so references inside the
// sample's assets are followed in the same way.
std::shared_ptr<Object> other_asset(const std::string& path) {
  // Read on the first reference only, then kept for the life of the process.
  static const auto files = read_sample_files();
  const auto found = files.find(path);
  // A path that the sample lacks still gets content, a small tree with an Image on its child, so a
  // made-up reference need not end the reading of the input.
  const std::string text = found != files.end() ? found->second : R"({"children": {"a": {"Image": {}}}})";
  return engine::read_asset(path, text, &other_asset);
}

void search(const engine::NavMeshData& data) {
  const engine::NavMesh mesh(data, {});
  const auto start = mesh.nearest({-5, 0, -5}, 100);
  // With no point of the mesh within 100 of the start, there is nowhere to search from.
  if (!start) return;
  std::vector<Vector3> corners;
  mesh.raycast(*start, {5, 0, 6});
  mesh.find_path(*start, {5, 0, 6}, corners);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test::forbid_sockets();
  register_all_classes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Engine the_engine;
  // The same text is tried under each extension, and the try block is inside the loop, so a
  // refusal of one does not spare the others.
  for (const char* path : {"input.prefab", "input.scene", "input.asset"}) {
    try {
      const auto asset = engine::read_asset(path, std::string(as_text({data, size})), &other_asset);
      // A null asset passes through both casts as null and is skipped.
      if (const auto* tree = dynamic_cast<engine::Node*>(asset.get())) engine::instantiate(*tree);
      if (const auto* mesh = dynamic_cast<engine::NavMeshData*>(asset.get())) search(*mesh);
    } catch (const Error&) {
    }
  }
  // Outside the try block on purpose of the check: content was accepted by now, so an error that
  // escapes a frame counts as a finding.
  for (int frame = 0; frame < 2; ++frame) the_engine.run_frame(0.1);
  return 0;
}
