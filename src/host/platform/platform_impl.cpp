#include "host/platform/platform_impl.h"

#include "base/lasting.h"
#include "core/kest_log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/network_interfaces.h"
#include "host/platform/android_activity.h"

namespace kest {

std::string PlatformImpl::get_device_id() { return engine::Device::current().unique_id; }

std::string PlatformImpl::get_mac_address() {
  const auto interfaces = engine::network_interfaces();
  KestLog::log_format("network interfaces: {0}", interfaces.size());
  for (const auto& interface : interfaces) {
    if (interface.name == "en0" || !interface.hardware_address.empty()) return interface.hardware_address;
  }
  return {};
}

std::string PlatformImpl::get_network_type() {
  switch (engine::Device::current().reachability) {
    case engine::Reachability::None:
      return "0";
    case engine::Reachability::LocalNetwork:
      return "1";
    case engine::Reachability::Carrier:
      return "4";
  }
  return {};
}

void PlatformImpl::quit_game() { engine::Application::Quit(); }

PlatformImpl& PlatformSystem::platform_() { return lasting<AndroidActivity>(); }

}  // namespace kest
