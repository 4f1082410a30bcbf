/*
 * Compares a fresh package with the installed one and publishes the bundles that differ, along
 * with a new manifest. Each published file is written below "patch" and entered in the file list
 * with its size and hash. The order matters: bundles, then the manifest that carries their changed
 * flags, then the list, then the version.
 */
#include "pack/patch.h"

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/md5.h"
#include "core/const.h"
#include "updater/update_documents.h"

namespace kest::pack {
namespace {

namespace fs = std::filesystem;

// Through the client's own reader, so that nothing is published that it would refuse.
template <class Document>
std::string checked_text(const Document& document) {
  std::string text = to_json(to_value(document), 2);
  Document::parse(text);
  return text;
}

}  // namespace

PatchSettings patch_settings(const Files& source, std::string resource_version, std::string url) {
  const auto found = source.find("builtin/initconf.json");
  if (found == source.end()) throw FormatError("the source has no builtin/initconf.json to take the version from");
  const Value conf = parse_json(found->second);
  // A missing or null member means channel 0.
  const auto channel = json_member(conf, "patch_port_").as<std::optional<std::int32_t>>().value_or(0);
  return {json_member(conf, "version_").as<std::string>(), std::move(resource_version),
          static_cast<std::uint32_t>(channel), std::move(url)};
}

void write_patch(Package package, const fs::path& installed, const PatchSettings& settings, const fs::path& folder) {
  const fs::path installed_bundles = installed / Const::DIR_STREAMING_BUNDLES;
  if (!exists(installed_bundles / BundleManifest::kBundleFile)) throw IoError(installed.string() + " is not a package");
  const VersionInfo version{.build_version = settings.build_version,
                            .resource_version = settings.resource_version,
                            .cdn_url = settings.url,
                            .cdn_url_bak = settings.url,
                            .login_server = settings.login_server};
  // Made before anything is written, so a version that the reader refuses leaves the folder
  // untouched.
  const std::string version_text = checked_text(version);
  // The build number names the patch's folder; without one, there would be nothing to tell patches
  // apart.
  if (settings.resource_version.empty() || version.build_number().empty()) {
    throw FormatError("the resource version needs three parts, such as 1.0.7");
  }

  // Channel 3 and build number 7 give "3/patch_7". The list carries this folder with each file,
  // without the leading "patch".
  const std::string remote_folder = format_text("{0}/patch_{1}", settings.channel, version.build_number());
  FileListInfo list;
  const auto publish = [&](const std::string& name, const std::string& bytes) {
    write_file(folder / "patch" / remote_folder / name, bytes);
    list.bundles.push_back({name, static_cast<std::int32_t>(bytes.size()), md5_hex(bytes), remote_folder});
  };
  // By reference, because the flag set below has to reach the manifest that is published after the
  // loop.
  for (BundleItem& item : package.manifest.bundles_) {
    const fs::path original = installed_bundles / item.bundle_name_;
    // A bundle with the same hash stays out of the patch, and its manifest entry stays unmarked.
    if (exists(original) && md5_hex_of_file(original) == item.md5_) continue;
    // Without this mark the client would go on reading the package's copy.
    item.flags_ |= BundleItem::FLAG_LOAD_FROM_EXTERNAL;
    publish(item.bundle_name_, package.bundles.at(item.bundle_name_));
  }
  publish(BundleManifest::kBundleFile, manifest_bundle(package.manifest));

  // The version comes last: a client that sees it finds everything else.
  write_file(FileListInfo::url(folder.string(), settings.channel), checked_text(list));
  write_file(VersionInfo::url(folder.string(), settings.channel), version_text);
}

}  // namespace kest::pack
