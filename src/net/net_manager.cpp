/*
 * Collects message ids while the recorder is on. The record method drops an id when the recorder
 * is off, while AddProtocal stores it either way.
 */
#include "net/net_manager.h"

#include "base/describe.h"
#include "base/format.h"
#include "base/lasting.h"
#include "engine/console.h"
#include "net/transport/channel_message.h"

namespace kest {

NetManager& NetManager::instance() { return lasting<NetManager>(); }

void NetManager::StopCheck() {
  is_open_manager = false;
  // The member list is emptied before the first line is printed.
  for (const std::uint16_t id : std::exchange(protocal_list, {})) {
    engine::Console::log(format_text("Protocal: ------------ {0} ------------", protocal_name(id)));
  }
}

void NetManager::record(std::uint16_t id) {
  if (is_open_manager) AddProtocal(id);
}

void NetManager::describe(Class<NetManager>& c) {
  KEST_GETTERS(c, instance);
  KEST_MEMBERS(c, is_open_manager, protocal_list);
  KEST_OPERATIONS(c, StartCheck, GetIsOpenNetManager, AddProtocal, StopCheck);
}

}  // namespace kest
