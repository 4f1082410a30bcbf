// The files of a content source, in memory.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kest::pack {

// Contents by path, with "/" between the folders. Being sorted, they always pack in the same order.
using Files = std::map<std::string, std::string>;

// Everything below the folder, except hidden files and folders.
Files read_source_tree(const std::filesystem::path& folder);

}  // namespace kest::pack
