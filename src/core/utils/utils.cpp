/*
 * Implements helpers for engine objects, preferences, bundle files and settings written as text.
 * Bundle loading turns a name into a path through `bundle_file`, which chooses between the data
 * folder and the package, while address parsing is pure text work and touches no file. The
 * `describe` functions offer the same helpers to scripts; since scripts pass a character as a
 * text, the parsers are wrapped there so that `character` can check each separator first.
 */
#include "core/utils/utils.h"

#include "base/describe.h"
#include "base/text.h"
#include "core/utils/file_tools.h"
#include "engine/assets/asset_bundle.h"
#include "engine/camera/camera.h"
#include "engine/console.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"

namespace kest {
namespace {

using engine::Application;
using engine::Console;
using engine::Preferences;

struct CapturedOutputs {
  log_fmt_func log_format = KestLog::log_format;
  log_fmt_func err_format = KestLog::err_format;
};

// The static is filled in on the first call, so both outputs are captured together, whichever of
// the two is asked for first. Outputs that are set in KestLog later are not seen here.
const CapturedOutputs& captured_outputs() {
  static const CapturedOutputs outputs;
  return outputs;
}

// The file in the data folder wins if it exists, unless the caller insists on the package. The
// packaged path is returned without a check that there is a file.
std::string bundle_file(const std::string& name, bool from_package) {
  const std::string external = Util::DataPath() + "/StreamingAssets/" + name;
  return !from_package && FileTools::IsExistFile(external) ? external
                                                           : Application::streaming_assets_path() + "/" + name;
}

// A mark at the very start does not count.
bool counts(std::size_t position) { return position != std::string::npos && position > 0; }

// Cuts the address at the last `mark`, or at the last `sub_mark` if there is no usable `mark`,
// then drops the leading folder and the extension: "assets/ui/icons.png@art/star.png" becomes
// "ui/icons". The address must already be in lower case, or "assets/" is not recognised.
std::string bundle_name_of(const std::string& address, char mark, char sub_mark) {
  const std::size_t end = counts(address.rfind(mark)) ? address.rfind(mark) : address.rfind(sub_mark);
  std::string name = counts(end) ? address.substr(0, end) : address;
  if (name.starts_with("assets/")) name = replace_all(name, "assets/", "");
  // Without a dot `rfind` gives npos, and `substr` then keeps the whole name.
  return name.substr(0, name.rfind('.'));
}

// Scripts give a character as a text.
char character(std::string_view text) {
  if (text.size() != 1) throw ArgumentError("a separator must be one character");
  return text[0];
}

}  // namespace

const log_fmt_func& Utils::log_format() { return captured_outputs().log_format; }
const log_fmt_func& Utils::err_format() { return captured_outputs().err_format; }

bool Utils::is_null(const Value& object) {
  // The nil test and the Ref test come before `alive`, which is asked only of a Ref. Other values,
  // such as 0 or an empty text, are not null.
  return object.is_nil() || (object.is<Ref>() && !object.get_if<Ref>()->alive());
}

engine::Node* Utils::get_socket_by_name(engine::Node& root, std::string_view socket_name) {
  for (engine::Node* node : root.subtree()) {
    if (equals_ignoring_case(node->name, socket_name)) return node;
  }
  return nullptr;
}

void Utils::set_renderers_enabled(const std::vector<Handle<engine::Renderer>>& renderers, bool able) {
  for (const auto& renderer : renderers) renderer->set_enabled(able);
}

void Utils::save_player_info_float(std::string_view key, float value) {
  Preferences::set_float(key, value);
  Preferences::save();
}

void Utils::save_player_info_int(std::string_view key, int value) {
  Preferences::set_int(key, value);
  Preferences::save();
}

void Utils::save_player_info_string(std::string_view key, std::string_view value) {
  Preferences::set_string(key, value);
  Preferences::save();
}

float Utils::get_player_info_float(std::string_view key) { return Preferences::get_float(key); }
int Utils::get_player_info_int(std::string_view key) { return Preferences::get_int(key); }
std::string Utils::get_player_info_string(std::string_view key) { return Preferences::get_string(key); }

std::string Utils::get_filesize_string(int size) {
  const auto bytes = static_cast<float>(size);
  // The limit itself counts as megabytes: 1048575 bytes give "1023.999 kb", and 1048576 give
  // "1.000 mb".
  return bytes < M_SIZE ? format_text("{0:f3} kb", bytes / KB_SIZE) : format_text("{0:f3} mb", bytes / M_SIZE);
}

std::array<Vector3, 4> Utils::CalculateFrustumCorners(const engine::Camera& camera, Rect viewport, float z,
                                                      int /*eye*/) {
  return camera.frustum_corners(viewport, z);
}

void Utils::describe(Class<Utils>& c) {
  KEST_MEMBERS(c, KB_SIZE, M_SIZE);
  KEST_GETTERS(c, log_format, err_format);
  KEST_OPERATIONS(c, is_null, get_socket_by_name, set_renderers_enabled, save_player_info_float, save_player_info_int,
                  save_player_info_string, get_player_info_float, get_player_info_int, get_player_info_string,
                  get_filesize_string);
  c.operation("CalculateFrustumCorners", &CalculateFrustumCorners).defaults(0);
}

std::string Util::DataPath() { return Application::persistent_data_path(); }

std::string Util::GetABFileURI(const std::string& bundleName) {
  return contains(bundleName, "http") ? bundleName : bundle_file(bundleName, false);
}

std::shared_ptr<engine::AssetBundle> Util::LoadABFromFile(const std::string& bundleName, bool fromPkg) {
  std::shared_ptr<engine::AssetBundle> bundle;
  // `bundle` is declared outside the guarded call, so it is still null if opening throws.
  engine::guarded([&] { bundle = engine::AssetBundle::open(bundle_file(bundleName, fromPkg)); });
  return bundle;
}

// The bundle name comes from the text before the mark, and the asset name from what follows the
// last slash. "Assets/UI/Icons.png@Art/Star.png$Glow" gives "ui/icons", "star.png" and "glow".
Util::BundleAssetURI Util::ParseBundleAssetURI(std::string_view uri, char mark, char subMark) {
  const std::string address = to_lower(uri);
  BundleAssetURI parts{.bundleName = bundle_name_of(address, mark, subMark)};
  // An address that ends in a slash names no asset, so only the bundle name is filled in:
  // "Assets/UI/" gives "ui/".
  if (address.ends_with('/')) return parts;

  std::string& asset = parts.assetName;
  asset = counts(address.rfind('/')) ? address.substr(address.rfind('/') + 1) : address;
  // Removes everything from "?ver=" to the end, and does so before the sub-asset is split off:
  // "icons.png$star?ver=3" still yields "star", without the version.
  if (contains(address, "http") && counts(asset.find("?ver="))) asset.erase(asset.find("?ver="));
  // The mark is looked for in both texts. It may have gone from `asset` with the version, and a
  // mark that opens the whole address does not count, while one right after a slash does:
  // "ui/$star" gives an empty asset name and "star".
  if (const std::size_t sub = asset.rfind(subMark); sub != asset.npos && counts(address.rfind(subMark))) {
    parts.subAssetName = asset.substr(sub + 1);
    asset.erase(sub);
  }
  return parts;
}

void Util::describe(Class<Util>& c) {
  KEST_GETTERS(c, DataPath);
  KEST_OPERATIONS(c, GetABFileURI);
  c.operation("LoadABFromFile", &LoadABFromFile).defaults(false);
  // A script passes the component's type at run time, so the template cannot serve it. The node's
  // described "get" is called instead, and "add" with the same arguments only if that gives nil.
  c.operation("AddMissingComponent", [](engine::Node& node, const TypeInfo* type) {
    const auto arguments = to_values(node, type);
    const Value present = type_of<engine::Node>().find_method("get")->call(arguments);
    return present.is_nil() ? type_of<engine::Node>().find_method("add")->call(arguments) : present;
  });
  const auto parse = [](std::string_view uri, std::string_view mark, std::string_view sub_mark) {
    const auto [bundle, asset, sub_asset] = ParseBundleAssetURI(uri, character(mark), character(sub_mark));
    return std::tuple(bundle, asset, sub_asset);
  };
  c.operation("ParseBundleAssetURI", parse).defaults("@", "$");
}

std::vector<std::string> UtilsM::ParseList(std::string_view strList, char listSpriter) {
  std::vector<std::string> items;
  for (const std::string& piece : split(trim(strList), listSpriter)) {
    // The test comes before the trimming, so a blank piece stays as an empty text: "a, ,b,,c"
    // gives "a", "", "b" and "c".
    if (!piece.empty()) items.emplace_back(trim(piece));
  }
  return items;
}

// The first of two equal keys is kept: "a:1,b,a:2" gives only a = 1, and logs "b" and the second
// "a". A bad piece does not stop the rest from being read.
OrderedMap<std::string, std::string> UtilsM::ParseMap(std::string_view strMap, char keyValueSpriter, char mapSpriter) {
  OrderedMap<std::string, std::string> map;
  const std::vector<std::string> pieces = split(strMap, mapSpriter);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Skipped without a message, so a separator at the end does no harm. The piece still counts in
    // the index that later messages show.
    if (pieces[i].empty()) continue;
    const std::vector<std::string> pair = split(pieces[i], keyValueSpriter);
    // A value cannot contain the pair separator: "k:x:y" splits into three parts and is rejected.
    if (pair.size() != 2) {
      Console::error(format_text("KeyValuePair are not match: {0}, index {1} of {2}.", pieces[i], i, strMap));
    } else if (!map.add(pair[0], pair[1])) {
      Console::error(format_text("Key {0} already exist, index {1} of {2}.", pair[0], i, strMap));
    }
  }
  return map;
}

void UtilsM::describe(Class<UtilsM>& c) {
  using Text = std::string_view;
  // The braces build a text of one character, the form in which `character` takes a separator back
  // from a script.
  c.property("LIST_SPRITER", [] { return std::string{LIST_SPRITER}; });
  c.property("MAP_SPRITER", [] { return std::string{MAP_SPRITER}; });
  c.property("KEY_VALUE_SPRITER", [] { return std::string{KEY_VALUE_SPRITER}; });
  c.operation("ParseList", [](Text list, Text separator) {
     return ParseList(list, character(separator));
   }).defaults(",");
  const auto parse_map = [](Text map, Text in_pair, Text between) {
    return ParseMap(map, character(in_pair), character(between));
  };
  c.operation("ParseMap", parse_map).defaults(":", ",");
}

}  // namespace kest
