#include "engine/platform/network_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/scope_exit.h"

namespace kest::engine {
namespace {

std::string address_text(int family, const void* address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(family, address, text.data(), text.size());
  return text.data();
}

// The loopback interface reports zeros.
std::string hardware_text(const sockaddr_ll& link) {
  const std::span bytes(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
  std::string text;
  for (const int byte : bytes) text += format_text("{0:X2}", byte);
  return text.find_first_not_of('0') == text.npos ? "" : text;
}

void add_address(NetworkInterface& interface, const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    interface.ipv4_addresses.push_back(address_text(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr));
  } else if (address->sa_family == AF_INET6) {
    const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(address);
    interface.ipv6_addresses.push_back(address_text(AF_INET6, &ipv6->sin6_addr));
  } else if (address->sa_family == AF_PACKET) {
    interface.hardware_address = hardware_text(*reinterpret_cast<const sockaddr_ll*>(address));
  }
}

}  // namespace

std::vector<NetworkInterface> network_interfaces() {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return {};
  const ScopeExit release([&] { freeifaddrs(entries); });

  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    const auto known = std::ranges::find(interfaces, entry->ifa_name, &NetworkInterface::name);
    NetworkInterface& interface = known != interfaces.end() ? *known : interfaces.emplace_back();
    interface.name = entry->ifa_name;
    if (entry->ifa_addr) add_address(interface, entry->ifa_addr);
  }
  return interfaces;
}

}  // namespace kest::engine
