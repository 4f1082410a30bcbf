// A developer's recorder of the ids that are started in the send archive or handed to a raw reader.
#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"

namespace kest {

class NetManager final : public Object {
 public:
  static NetManager& instance();

  void StartCheck() { is_open_manager = true; }
  bool GetIsOpenNetManager() const { return is_open_manager; }
  void AddProtocal(std::uint16_t pro_) { protocal_list.push_back(pro_); }
  // Turns the recorder off, prints the ids in order and forgets them.
  void StopCheck();
  // Adds the id while the recorder is on.
  void record(std::uint16_t id);

  static void describe(Class<NetManager>& c);

 private:
  bool is_open_manager = false;
  std::vector<std::uint16_t> protocal_list;
};

}  // namespace kest
