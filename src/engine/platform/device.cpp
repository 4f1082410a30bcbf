#include "engine/platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "base/describe.h"
#include "base/lasting.h"
#include "base/math.h"
#include "base/md5.h"
#include "base/text.h"

namespace kest::engine {
namespace {

// In the order of DeviceLanguage.
constexpr std::array<std::string_view, 40> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

std::string_view locale_name() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return "C";
}

// What follows the colon in the file's first line that begins with `label`; the whole line if it has no colon.
std::string system_fact(const char* file, std::string_view label = {}) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(label)) return std::string(trim(line.substr(line.find(':') + 1)));
  }
  return {};
}

}  // namespace

DeviceLanguage language_of_locale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "C" || code == "POSIX") return DeviceLanguage::English;
  if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG")) return DeviceLanguage::ChineseSimplified;
  if (locale.starts_with("zh_")) return DeviceLanguage::ChineseTraditional;
  const auto* found = std::ranges::find(kLanguageCodes, code);
  return found == kLanguageCodes.end() ? DeviceLanguage::Unknown
                                       : static_cast<DeviceLanguage>(found - kLanguageCodes.begin());
}

Device::Device() {
  utsname system{};
  uname(&system);
  // The machine's own id is not for others to see.
  unique_id = md5_hex("kest " + system_fact("/etc/machine-id") + system.nodename);
  model = std::string("Desktop ") + system.machine;
  operating_system = std::string(system.sysname) + " " + system.release;
  language = language_of_locale(locale_name());
  memory_mb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  processor_type = system_fact("/proc/cpuinfo", "model name");
  processor_count = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  processor_mhz = round_to_int(parse_number<double>(system_fact("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

Device& Device::current() { return lasting<Device>(); }

void Device::describe(Class<Device>& c) { KEST_GETTERS(c, current); }

}  // namespace kest::engine
