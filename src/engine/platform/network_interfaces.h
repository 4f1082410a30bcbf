// The device's network interfaces, in the system's order.
#pragma once

#include <string>
#include <vector>

namespace kest::engine {

struct NetworkInterface {
  std::string name;
  std::string hardware_address;  // upper-case hexadecimal digits; empty if it has none
  std::vector<std::string> ipv4_addresses;
  std::vector<std::string> ipv6_addresses;
};

// Empty if the system does not tell.
std::vector<NetworkInterface> network_interfaces();

}  // namespace kest::engine
