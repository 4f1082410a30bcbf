// Whole files. Failures are IoErrors that name the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kest {

std::string read_file(const std::filesystem::path& path);
// Creates the folders on the way. The file has its old content or the new one, whenever the program is cut off.
void write_file(const std::filesystem::path& path, std::string_view content);
// Removes the drafts that writes of this file left when they were cut off. Writing the file does it first; whatever
// replaces the file by other means should do it too.
void remove_stale_drafts(const std::filesystem::path& path);

// Whether a name from outside stays below the folder it is joined to: not absolute, no empty, "." or ".." component,
// no backslash and no control character.
bool is_safe_relative_path(std::string_view path);

}  // namespace kest
