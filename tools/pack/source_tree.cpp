/*
 * Walks a folder recursively and reads its regular files into a map keyed by relative path.
 */
#include "pack/source_tree.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"

namespace kest::pack {

Files read_source_tree(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw IoError(folder.string() + " is not a folder");
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().lexically_relative(folder).generic_string();
    // The added slash lets one search find a leading dot at any depth: ".git/x" is skipped,
    // "a.b/c" is not.
    if (entry.is_regular_file() && !contains("/" + path, "/.")) files[path] = read_file(entry.path());
  }
  return files;
}

}  // namespace kest::pack
