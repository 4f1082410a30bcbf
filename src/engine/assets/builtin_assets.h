// The assets that come with the program and are never updated, such as "initconf". They lie in one bundle of the
// package, and are named by their path in it without the extension.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"

namespace kest::engine {

class BuiltinAssets {
 public:
  static constexpr const char* kBundleFile = "builtin.bundle";
  static constexpr const char* kFolder = "builtin/";
  static constexpr const char* kFirstScene = "first_scene";

  // Null if there is none of that name, or no package. An IoError if the bundle is damaged.
  static std::shared_ptr<Object> load(std::string_view name);
  template <class T>
  static std::shared_ptr<T> load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(load(name));
  }

  // Starts the program's content. An IoError if the package lacks the scene.
  static void load_first_scene();

  static void describe(Class<BuiltinAssets>& c);
};

}  // namespace kest::engine
