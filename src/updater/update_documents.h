// The update server's two documents. Their names become paths that are written and deleted, so parsing refuses any
// that could leave the download root.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "launch/file_item.h"

namespace kest {

// "program.json".
struct VersionInfo {
  static constexpr const char* kOverrideFile = "innerupdata.json";

  std::string build_version;     // the newest program
  std::string resource_version;  // empty if there is no resource update
  std::string download_url;      // of the newest program
  std::string cdn_url;
  std::string cdn_url_bak;
  std::string login_server;  // "host:port"; unless empty, it replaces the configured one
  KEST_FIELDS(build_version, resource_version, download_url, cdn_url, cdn_url_bak, login_server);

  static std::string url(std::string_view host, std::uint32_t channel);
  // An Error says what is wrong with the document.
  static VersionInfo parse(std::string_view json);
  // Whether a resource version can be part of the names of the download root's files and folders.
  static bool is_safe_version(std::string_view version);
  // The third part of the resource version, or without one of the program's; empty if there are fewer.
  std::string build_number() const;
};

// "filelist.json".
struct FileListInfo {
  static constexpr const char* kOverrideFile = "ondofilelist.json";

  std::vector<FileItem> bundles;
  KEST_FIELDS(bundles);

  static std::string url(std::string_view host, std::uint32_t channel);
  static FileListInfo parse(std::string_view json);
};

}  // namespace kest
