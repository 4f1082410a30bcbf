#include "engine/platform/preferences.h"

#include <cmath>

#include "base/describe.h"
#include "base/files.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace kest::engine {
namespace {

// The file is one JSON object. A whole number is an int; a number with a point is a float.
class PreferenceStore : public Service {
 public:
  PreferenceStore() {
    if (Application::has_folders()) load(Application::persistent_data_path() + "/preferences.json");
  }
  ~PreferenceStore() override { save(); }

  template <class Stored>
  const Stored* get(std::string_view key) const {
    const Value* value = values_.get(key);
    return value ? value->get_if<Stored>() : nullptr;
  }
  bool contains(std::string_view key) const { return values_.contains(key); }

  OrderedMap<std::string, Value>& edit() {
    changed_ = true;
    return values_;
  }

  bool save() {
    if (!changed_ || file_.empty()) return true;
    changed_ = !guarded([this] { write_file(file_, to_json(to_value(values_), 2) + "\n"); });
    return !changed_;
  }

 private:
  void load(const std::filesystem::path& file) {
    file_ = file;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
      const Value document = parse_json(read_file(file));
      if (!document.is<Value::Map>()) throw FormatError("it is not a JSON object");
      values_ = document.as<decltype(values_)>();
    } catch (const Error& failure) {
      // Out of the way of the next save, so that it can still be mended by hand.
      const std::string aside = file.string() + ".damaged";
      std::filesystem::rename(file, aside, ignored);
      Console::error(file.string() + " is damaged, and has been moved to " + aside + ": " + failure.what());
    }
  }

  std::filesystem::path file_;
  OrderedMap<std::string, Value> values_;
  bool changed_ = false;
};

PreferenceStore& store() { return service<PreferenceStore>(); }

}  // namespace

std::int32_t Preferences::get_int(std::string_view key, std::int32_t fallback) {
  const auto* value = store().get<std::int64_t>(key);
  return value && std::in_range<std::int32_t>(*value) ? static_cast<std::int32_t>(*value) : fallback;
}

float Preferences::get_float(std::string_view key, float fallback) {
  const auto* value = store().get<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) {
  const auto* value = store().get<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::set_int(std::string_view key, std::int32_t value) { store().edit().set(key, std::int64_t{value}); }

void Preferences::set_float(std::string_view key, float value) {
  if (!std::isfinite(value)) throw ArgumentError("a preference must be a finite number");
  store().edit().set(key, double{value});
}

void Preferences::set_string(std::string_view key, std::string_view value) {
  store().edit().set(key, repair_utf8(value));
}

bool Preferences::has_key(std::string_view key) { return store().contains(key); }
void Preferences::delete_key(std::string_view key) { store().edit().erase(key); }
void Preferences::delete_all() { store().edit().clear(); }
bool Preferences::save() { return store().save(); }

void Preferences::describe(Class<Preferences>& c) {
  KEST_OPERATIONS(c, set_int, set_float, set_string, has_key, delete_key, delete_all, save);
  c.operation("get_int", &get_int).defaults(0);
  c.operation("get_float", &get_float).defaults(0.0f);
  c.operation("get_string", &get_string).defaults("");
}

}  // namespace kest::engine
