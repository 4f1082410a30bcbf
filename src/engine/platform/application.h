// The running program as the game sees it: where its content and data lie, and how it ends.
//
// On a phone the package is an archive whose files are addressed as "jar:file://DATA_PATH!/assets/NAME". On a desktop
// it is a folder, and the same address means PACKAGE/assets/NAME.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"

namespace kest::engine {

class Application {
 public:
  // The program calls this before anything reads a path.
  static void set_folders(std::string_view package, std::string_view data);
  static bool has_folders();

  // Each is absolute, with no separator at its end.
  static std::string package_folder();
  static std::string data_path();              // PACKAGE/assets
  static std::string persistent_data_path();   // the writable data folder
  static std::string streaming_assets_path();  // the "jar:file://" address of the packaged files
  // The file that a plain path, a "file://" address or a package address names.
  static std::string resolve(std::string_view path_or_url);

  // Of the program; the game's own version is in its launch configuration.
  static std::string version();
  static inline bool is_development_build = false;
  // Frames per second; 0 or less leaves the rate to the program.
  static inline int target_frame_rate = -1;

  // The program ends after this frame, with status 0.
  static void Quit();
  // Start-up cannot go on: logs "cannot start: " and the reason, and the program ends after this frame with status 1.
  // Only the first failure is reported.
  static void fail(std::string_view reason);
  static bool has_failed() { return exit_status() == 1; }
  // Set once the program is to end.
  static std::optional<int> exit_status();

  // Hands an address such as "https://…" to the desktop. False, with an error logged, if that is not possible.
  static bool open_url(const std::string& url);
  // The program that gets the address as its one argument; if empty, the address is only logged.
  static inline std::string url_opener;

  static void describe(Class<Application>& c);
};

}  // namespace kest::engine
