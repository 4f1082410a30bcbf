// One resource file, as the bundle manifest and the updater's file list both store it.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"

namespace kest {

struct FileItem {
  std::string bundle_name_;  // the file's name
  std::int32_t size_ = 0;    // in bytes
  std::string md5_;
  std::string path_;  // its folder on the update server; empty for the default one
  KEST_FIELDS(bundle_name_, size_, md5_, path_);
};

}  // namespace kest
