// Which bundle file holds which asset. The packer writes it; the members' names are those of the stored form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "launch/file_item.h"

namespace kest {

struct BundleItem : FileItem {
  static constexpr std::uint8_t FLAG_LOAD_FROM_EXTERNAL = 1;
  static constexpr std::uint8_t FLAG_HOT_LOAD_BUNDLE = 2;

  std::vector<std::string> depends_;  // bundle names
  std::vector<std::string> assets_;   // asset paths, and group names that stand for the whole bundle
  std::uint8_t flags_ = 0;
  std::uint8_t offset_ = 0;  // where the bundle begins in its file
  KEST_FIELDS_AFTER(FileItem, depends_, assets_, flags_, offset_);

  bool is_from_install_package_() const { return (flags_ & FLAG_LOAD_FROM_EXTERNAL) == 0; }
  bool is_hot_load() const { return (flags_ & FLAG_HOT_LOAD_BUNDLE) != 0; }

  static void describe(Class<BundleItem>& c);
};

class BundleManifest final : public engine::Asset {
 public:
  static constexpr const char* kFolder = "DynamicResBundles/";
  static constexpr const char* kBundleFile = "qv_0_.bundle";

  std::uint32_t version_ = 0;
  std::vector<BundleItem> bundles_;  // of two that list an asset, the first counts
  KEST_FIELDS(version_, bundles_);
};

}  // namespace kest
