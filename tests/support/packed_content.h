// Packages for tests: the packed sample, or a few source files of the test's own, alone or laid over the sample's.
//
//   const PackedContent content({{"lua/main.lua", "error('no')"}}, PackedContent::kOverSample);
//   engine::Application::set_folders(content.folder(), data.path().string());
#pragma once

#include "pack/source_tree.h"
#include "support/temp_folder.h"

namespace kest::test {

using SourceFiles = pack::Files;

// The folder of the packed sample. Tests share it, so they must not change it.
std::string sample_package();

class PackedContent {
 public:
  enum Base { kAlone, kOverSample };

  explicit PackedContent(SourceFiles files, Base base = kAlone);

  std::string folder() const { return folder_.path(); }
  // The file of a bundle, such as "qv_batched_lua.bundle", for a test to damage or remove.
  std::filesystem::path bundle_file(const std::string& name) const;

 private:
  TempFolder folder_;
};

}  // namespace kest::test
