#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace kest {

// The data asset with the login servers' addresses.
class NetWorkConfig final : public engine::Asset {
 public:
  // "host:port", one for each `InitConf::Login_Server_Type`.
  std::vector<std::string> loginserver_ip_port_;
  KEST_FIELDS(loginserver_ip_port_);
};

// The same list with names. Content may hold one; the client does not read it.
class My_NetWorkConfig final : public engine::Asset {
 public:
  struct thepair {
    std::string name;
    std::string ip_port;
    KEST_FIELDS(name, ip_port);
  };

  std::vector<thepair> loginserver_ip_port_;
  KEST_FIELDS(loginserver_ip_port_);
};

}  // namespace kest
