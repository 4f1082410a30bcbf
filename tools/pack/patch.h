// The update server's folder for one resource version: what differs from the installed package, and the two documents
// that announce it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "pack/package.h"

namespace kest::pack {

struct PatchSettings {
  std::string build_version;     // the program that the patch is for
  std::string resource_version;  // three or more parts, such as "1.0.7"
  std::uint32_t channel = 0;
  std::string url;           // where the folder will be served
  std::string login_server;  // "host:port" in place of the configured one, unless empty
};

// Takes the program's version and the channel from the source's "builtin/initconf.json".
PatchSettings patch_settings(const Files& source, std::string resource_version, std::string url);

// `installed` is the package folder that players were given. Earlier patches in `folder` are left in place.
void write_patch(Package package, const std::filesystem::path& installed, const PatchSettings& settings,
                 const std::filesystem::path& folder);

}  // namespace kest::pack
