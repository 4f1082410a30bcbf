#include "net/classes.h"

#include "base/describe.h"
#include "net/archive/ar.h"
#include "net/protocal_parse.h"
#include "net/protocol/message.h"
#include "net/skill_info.h"

namespace kest {

void register_net_classes() {
  register_classes<void, Protocal, Ar, SkillInfo, protocal::IntDegree, protocal::TMsg, ProtocalConst>();
  Class<protocal::TMsg>().operation("to_string", &protocal::TMsg::to_string);
  Class<ProtocalConst> constants;
  KEST_MEMBERS(constants, SEND, version);
  ProtocalParse::register_messages();
}

}  // namespace kest
