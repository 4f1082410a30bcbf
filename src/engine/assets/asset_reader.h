// Turns the bytes of an asset file into its object. docs/content.md describes the formats.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace kest::engine {

enum class AssetKind { Text, Picture, Template, Scene, Data };

// By the extension.
AssetKind asset_kind(std::string_view path);
// "Assets/lua/main.lua.bytes" gives "main.lua".
std::string asset_name(std::string_view path);

// Gives the asset that another one refers to, or throws.
using AssetSource = std::function<std::shared_ptr<Object>(const std::string& path)>;

// A FormatError names the path and the place in the file.
std::shared_ptr<Object> read_asset(const std::string& path, std::string bytes, const AssetSource& source);

// The assets that are being read, each for the one before it. A link that would close a circle is a FormatError.
class ReferenceChain {
 public:
  class Link {
   public:
    Link(ReferenceChain& chain, const std::string& path);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { chain_.paths_.pop_back(); }

   private:
    ReferenceChain& chain_;
  };

 private:
  std::vector<std::string> paths_;
};

}  // namespace kest::engine
