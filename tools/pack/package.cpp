/*
 * Turns a source tree into bundles and a manifest that describes them, then writes both to a
 * folder. Files below "Assets/" are loaded as a check and sorted into one draft per folder, while
 * tables and scripts form groups of their own. A draft collects assets and dependencies; only when
 * all drafts are complete are they zipped, hashed and listed in the manifest. Built-in assets go
 * into a separate zip that the manifest does not mention.
 */
#include "pack/package.h"

#include <algorithm>
#include <optional>

#include "base/convert.h"
#include "base/files.h"
#include "base/json.h"
#include "base/md5.h"
#include "base/scramble.h"
#include "base/text.h"
#include "core/const.h"
#include "engine/assets/builtin_assets.h"
#include "engine/engine.h"
#include "pack/asset_library.h"
#include "pack/conversions.h"
#include "pack/table_assets.h"
#include "pack/zip_writer.h"

namespace kest::pack {
namespace {

struct Settings {
  std::uint32_t version = 1;
  std::uint8_t offset = 0;
  std::vector<std::string> hot_load;  // folders
};

// One bundle before it is written.
struct Draft {
  Files assets;
  std::string group;
  std::set<std::string> depends;
};
using Drafts = std::map<std::string, Draft>;

// A member of an optional JSON file; `value` stays as it is without one.
template <class T>
void read_setting(const Files& source, const std::string& path, std::string_view name, T& value) {
  if (!source.contains(path)) return;
  try {
    // A file without this member, or with null for it, also leaves the value as it was. A value of
    // the wrong kind is reported with the file's path.
    value = json_member(parse_json(source.at(path)), name).as<std::optional<T>>().value_or(value);
  } catch (const Error& error) {
    throw FormatError(path + ": " + error.what());
  }
}

Settings read_settings(const Files& source) {
  Settings settings;
  read_setting(source, "pack.json", "version", settings.version);
  read_setting(source, "pack.json", "offset", settings.offset);
  read_setting(source, "pack.json", "hot_load", settings.hot_load);
  return settings;
}

// The name goes into addresses, so it keeps to plain characters. Folders that get the same name share a bundle.
std::string bundle_name(std::string_view folder_or_group) {
  std::string name = to_lower(folder_or_group);
  // "Assets/UI/Main Menu" becomes "assets_ui_main_menu", between the prefix and the suffix.
  std::ranges::replace_if(name, [](char c) { return (c < 'a' || c > 'z') && (c < '0' || c > '9'); }, '_');
  return Const::BUNDLE_FILE_FOUNT + name + Const::BUNDLE_FILE_SUFFIX;
}

std::string bundle_of(std::string_view asset) { return bundle_name(asset.substr(0, asset.rfind('/'))); }

void add_group(Drafts& drafts, const std::string& group, Files assets) {
  // Assigning the draft cannot replace a folder's bundle: those names start with "assets" after
  // the prefix, the groups' with "batched".
  if (!assets.empty()) drafts[bundle_name(group)] = {std::move(assets), group};
}

Files script_assets(const Files& source) {
  bool scrambled = false;
  read_setting(source, "builtin/initconf.json", "is_luac_bytes_", scrambled);
  Files scripts;
  for (const auto& [path, text] : source) {
    if (!path.starts_with("lua/")) continue;
    // "lua/Fight/Main.lua" becomes "Assets/lua/fight/main.lua.bytes". Two paths that differ only
    // in case would meet there, so the second is refused instead of dropped.
    if (!scripts.emplace("Assets/" + to_lower(path) + ".bytes", scrambled ? scramble_script(text) : text).second) {
      throw FormatError(path + ": another script has the same name in lower case");
    }
  }
  return scripts;
}

// The library must have loaded the path before, since it records references during the load and
// gives an empty set for an asset it has not read.
void add_asset(Drafts& drafts, const std::string& path, const std::string& bytes, AssetLibrary& library) {
  const std::string name = bundle_of(path);
  Draft& draft = drafts[name];
  draft.assets[path] = bytes;
  for (const std::string& other : library.references_of(path)) draft.depends.insert(bundle_of(other));
  // Assets of one folder often refer to each other, but a bundle must not list itself as a
  // dependency.
  draft.depends.erase(name);
}

void add_bundle(Package& package, const std::string& name, const Draft& draft, const Settings& settings) {
  // The zip starts after `offset` zero bytes. Size and hash are taken over the padded bytes, which
  // are also what gets written.
  const std::string& bytes = package.bundles[name] = std::string(settings.offset, '\0') + write_zip(draft.assets);
  if (!std::in_range<std::int32_t>(bytes.size())) throw FormatError(name + " is larger than 2 GB");
  BundleItem& item = package.manifest.bundles_.emplace_back();
  item.bundle_name_ = name;
  item.size_ = static_cast<std::int32_t>(bytes.size());
  item.md5_ = md5_hex(bytes);
  item.depends_.assign(draft.depends.begin(), draft.depends.end());
  if (!draft.group.empty()) item.assets_.push_back(draft.group);
  for (const auto& asset : draft.assets) item.assets_.push_back(asset.first);
  // The configured folders pass through bundle_name() too, so they are written as in the source,
  // such as "Assets/UI". A group is never hot.
  const bool hot = draft.group.empty() && std::ranges::count(settings.hot_load, name, bundle_name) > 0;
  item.flags_ = hot ? BundleItem::FLAG_HOT_LOAD_BUNDLE : 0;
  item.offset_ = settings.offset;
}

}  // namespace

Package build_package(Files source) {
  // Components are made while templates are checked, and may expect an engine.
  std::optional<engine::Engine> own_engine;
  if (!engine::Engine::exists()) own_engine.emplace();

  // Before the library and the loop, so that both see the converted files and not their sources.
  apply_conversions(source);
  AssetLibrary library(source);
  Drafts drafts;
  Files builtin;
  for (const auto& [path, bytes] : source) {
    if (path.starts_with("Assets/")) {
      library.load(path);
      add_asset(drafts, path, bytes, library);
    } else if (path.starts_with(engine::BuiltinAssets::kFolder)) {
      // Loaded only as a check; the references found are not turned into dependencies.
      library.load(path);
      builtin[path] = bytes;
    }
  }
  TableAssets tables = table_assets(source);
  add_group(drafts, "BatchedBytesGroup_Table", std::move(tables.json));
  add_group(drafts, "BatchedBytesGroup_Table_Binary", std::move(tables.binary));
  add_group(drafts, "Batched_Lua", script_assets(source));

  const Settings settings = read_settings(source);
  Package package;
  package.manifest.version_ = settings.version;
  // Drafts are sorted by name, which gives the manifest the same order in every build.
  for (const auto& [name, draft] : drafts) add_bundle(package, name, draft, settings);
  if (!builtin.empty()) package.builtin = write_zip(builtin);
  return package;
}

std::string manifest_bundle(const BundleManifest& manifest) {
  const Value document(ValueMap{
      {"class", "BundleManifest"}, {"version_", manifest.version_}, {"bundles_", to_value(manifest.bundles_)}});
  return write_zip({{Const::BUNDLE_INFO, to_json(document)}});
}

void write_package(const Package& package, const std::filesystem::path& folder) {
  const auto bundle_folder = folder / Const::DIR_STREAMING_BUNDLES;
  for (const auto& [name, bytes] : package.bundles) write_file(bundle_folder / name, bytes);
  write_file(bundle_folder / BundleManifest::kBundleFile, manifest_bundle(package.manifest));

  const auto builtin = folder / Const::AssetDir / engine::BuiltinAssets::kBundleFile;
  // Paths are gathered first and removed after the loop, so that the directory does not change
  // while it is being iterated. A built-in bundle from an earlier build is stale when this one has
  // none.
  std::vector<std::filesystem::path> stale;
  package.builtin.empty() ? stale.push_back(builtin) : write_file(builtin, package.builtin);
  for (const auto& entry : std::filesystem::directory_iterator(bundle_folder)) {
    const std::string name = entry.path().filename();
    const bool current = name == BundleManifest::kBundleFile || package.bundles.contains(name);
    // Files without the bundle suffix are left alone.
    if (!current && name.ends_with(Const::BUNDLE_FILE_SUFFIX)) stale.push_back(entry.path());
  }
  // Removing a path that does not exist is no error, so the built-in bundle needs no check.
  for (const auto& path : stale) std::filesystem::remove(path);
}

}  // namespace kest::pack
