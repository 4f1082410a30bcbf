/*
 * Loads assets depth first: the reader calls back for each reference, which is loaded in turn,
 * recorded and handed over.
 */
#include "pack/asset_library.h"

namespace kest::pack {
namespace {

std::string_view top_folder(std::string_view path) { return path.substr(0, path.find('/')); }

}  // namespace

std::shared_ptr<Object> AssetLibrary::load(const std::string& path) {
  if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;
  const auto file = files_.find(path);
  if (file == files_.end()) throw FormatError("there is no asset " + path);
  const engine::ReferenceChain::Link link(chain_, path);
  // The right side is evaluated first, so a read that throws leaves no null entry in loaded_ for a
  // later call to find.
  return loaded_[path] = engine::read_asset(path, file->second, [&](const std::string& other) {
           auto asset = load(other);
           if (top_folder(other) != top_folder(path)) throw FormatError(other + " lies in another top folder");
           references_[path].insert(other);
           return asset;
         });
}

}  // namespace kest::pack
