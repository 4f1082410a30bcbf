// An open asset bundle: a zip archive whose entries are named by asset path, case and all. Its opener owns it. An asset
// is read at its first use and then kept; what it refers to must lie in a bundle that is open at that moment.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/type_info.h"
#include "engine/assets/asset.h"
#include "engine/assets/request.h"

namespace kest::engine {

class ZipReader;

class AssetBundle final : public Object {
 public:
  using Assets = std::vector<std::shared_ptr<Object>>;

  // `address` is a file path or a file or package URL. An error names it.
  static std::shared_ptr<AssetBundle> open(const std::string& address, std::uint64_t offset = 0);

  AssetBundle(std::string address, std::unique_ptr<ZipReader> archive);
  ~AssetBundle() override;

  const std::string& address() const { return address_; }
  std::vector<std::string> asset_paths() const;
  bool contains(std::string_view path) const;
  bool holds_scene() const;

  // Null if there is no such asset, it is not of `type` (null: any), or it is damaged, which is logged.
  std::shared_ptr<Object> load(const std::string& path, const TypeInfo* type = nullptr);
  // Those of `type`, in the order of the archive.
  Assets load_all(const TypeInfo* type = nullptr);
  Request<std::shared_ptr<Object>> load_async(std::string path, const TypeInfo* type = nullptr);
  Request<Assets> load_all_async();

  template <class T>
  std::shared_ptr<T> load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(load(path, nullptr));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> load_all() {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& asset : load_all(nullptr)) {
      if (auto wanted = std::dynamic_pointer_cast<T>(asset)) all.push_back(std::move(wanted));
    }
    return all;
  }

  // Closes the file and lets go of the assets; each lives on while someone else shares it.
  void unload();

  // In every open bundle, lets go of the assets that nobody else shares.
  static void release_unused_assets();

  static void describe(Class<AssetBundle>& c);

 private:
  std::shared_ptr<Object> fetch(const std::string& path);
  std::shared_ptr<Object> fetch_referred(const std::string& path);

  std::string address_;
  std::unique_ptr<ZipReader> archive_;
  OrderedMap<std::string, std::shared_ptr<Object>> loaded_;
};

}  // namespace kest::engine
