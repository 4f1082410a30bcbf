// What the device says about itself. The facts are read from the system at first use, and can be overwritten: by the
// window once it knows the graphics device, and by tests.
#pragma once

#include <cstdint>
#include <string>

#include "base/enum.h"
#include "base/fields.h"
#include "base/object.h"
#include "engine/device_language.h"

namespace kest::engine {

KEST_ENUM(Reachability, std::int32_t, None, Carrier, LocalNetwork);

// The language of a locale name such as "zh_TW.UTF-8".
DeviceLanguage language_of_locale(std::string_view locale);

class Device : public Object {
 public:
  Device();
  static Device& current();

  std::string unique_id;
  std::string model;
  std::string operating_system;
  DeviceLanguage language = DeviceLanguage::English;
  Reachability reachability = Reachability::LocalNetwork;

  int memory_mb = 0;
  std::string processor_type;
  int processor_count = 0;
  int processor_mhz = 0;

  std::string gpu_name = "none";
  std::string gpu_type = "none";
  std::string gpu_vendor;
  std::string gpu_version;
  int gpu_id = 0;
  int gpu_vendor_id = 0;

  KEST_FIELDS(unique_id, model, operating_system, language, reachability, memory_mb, processor_type, processor_count,
              processor_mhz, gpu_name, gpu_type, gpu_vendor, gpu_version, gpu_id, gpu_vendor_id);

  static void describe(Class<Device>& c);
};

}  // namespace kest::engine

namespace kest {

using engine::DeviceLanguage;

}  // namespace kest
