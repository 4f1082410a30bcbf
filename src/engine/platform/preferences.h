// Small values that outlast the run, kept in "preferences.json" in the data folder. What is set can be read at once,
// and reaches the file with the next `save` or when the engine shuts down. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/object.h"

namespace kest::engine {

class Preferences {
 public:
  // A key that is absent, or holds another kind of value, gives the fallback.
  static std::int32_t get_int(std::string_view key, std::int32_t fallback = 0);
  static float get_float(std::string_view key, float fallback = 0);
  static std::string get_string(std::string_view key, std::string_view fallback = {});

  static void set_int(std::string_view key, std::int32_t value);
  static void set_float(std::string_view key, float value);
  static void set_string(std::string_view key, std::string_view value);

  static bool has_key(std::string_view key);
  static void delete_key(std::string_view key);
  static void delete_all();

  // Replaces the file in one step. False, with an error logged, if it could not be written.
  static bool save();

  static void describe(Class<Preferences>& c);
};

}  // namespace kest::engine
