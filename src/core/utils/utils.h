// Small helpers that the game code and the scripts share: `Utils` around engine objects and preferences, `Util` for
// bundle files and addresses, and `UtilsM` for lists and maps written as text.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "core/kest_log.h"
#include "engine/node.h"

namespace kest {

namespace engine {
class AssetBundle;
class Camera;
class Renderer;
}  // namespace engine

class Utils {
 public:
  static constexpr float KB_SIZE = 1024;
  static constexpr float M_SIZE = 1048576;

  // KestLog's outputs as they were at first use.
  static const log_fmt_func& log_format();
  static const log_fmt_func& err_format();

  // Also true for an object that has been destroyed.
  static bool is_null(const Value& object);
  // The first of the node and its active descendants that has this name, whatever its case; or null.
  static engine::Node* get_socket_by_name(engine::Node& root, std::string_view socket_name);
  static void set_renderers_enabled(const std::vector<Handle<engine::Renderer>>& renderers, bool able);

  // Each saves the preferences at once.
  static void save_player_info_float(std::string_view key, float value);
  static void save_player_info_int(std::string_view key, int value);
  static void save_player_info_string(std::string_view key, std::string_view value);
  static float get_player_info_float(std::string_view key);
  static int get_player_info_int(std::string_view key);
  static std::string get_player_info_string(std::string_view key);

  // "1.500 kb", "1.000 mb"
  static std::string get_filesize_string(int size);
  // The engine has no stereo view, so every eye sees the same.
  static std::array<Vector3, 4> CalculateFrustumCorners(const engine::Camera& camera, Rect viewport, float z,
                                                        int eye = 0);

  static void describe(Class<Utils>& c);
};

class Util {
 public:
  // In lower case.
  struct BundleAssetURI {
    std::string bundleName;
    std::string assetName;
    std::string subAssetName;
  };

  template <class T>
  static T& AddMissingComponent(engine::Node& node) {
    return node.get_or_add<T>();
  }

  static std::string DataPath();
  // The copy in the data folder if there is one, else the packaged file. A web address stays as it is.
  static std::string GetABFileURI(const std::string& bundleName);
  // Null, with the reason logged, if it cannot be opened.
  static std::shared_ptr<engine::AssetBundle> LoadABFromFile(const std::string& bundleName, bool fromPkg = false);
  // "Assets/UI/Icons.png$star" gives "ui/icons", "icons.png" and "star".
  static BundleAssetURI ParseBundleAssetURI(std::string_view uri, char mark = '@', char subMark = '$');

  static void describe(Class<Util>& c);
};

class UtilsM {
 public:
  static constexpr char LIST_SPRITER = ',';
  static constexpr char MAP_SPRITER = ',';
  static constexpr char KEY_VALUE_SPRITER = ':';

  // The pieces are trimmed. One that was empty is left out; one that was blank is not.
  static std::vector<std::string> ParseList(std::string_view strList, char listSpriter = LIST_SPRITER);
  // Nothing is trimmed. A piece that is no pair, or repeats a key, is logged and left out.
  static OrderedMap<std::string, std::string> ParseMap(std::string_view strMap,
                                                       char keyValueSpriter = KEY_VALUE_SPRITER,
                                                       char mapSpriter = MAP_SPRITER);

  static void describe(Class<UtilsM>& c);
};

}  // namespace kest
