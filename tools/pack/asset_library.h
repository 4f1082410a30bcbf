// Reads source assets the way the client will, which checks them and shows what each refers to.
#pragma once

#include <set>

#include "engine/assets/asset_reader.h"
#include "pack/source_tree.h"

namespace kest::pack {

class AssetLibrary {
 public:
  // The files must outlast the library.
  explicit AssetLibrary(const Files& files) : files_(files) {}

  std::shared_ptr<Object> load(const std::string& path);
  // The paths that a loaded asset refers to directly.
  const std::set<std::string>& references_of(const std::string& path) { return references_[path]; }

 private:
  const Files& files_;
  std::map<std::string, std::shared_ptr<Object>> loaded_;
  std::map<std::string, std::set<std::string>> references_;
  engine::ReferenceChain chain_;
};

}  // namespace kest::pack
