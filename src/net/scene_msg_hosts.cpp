// SceneMsg: the pushes that feed the tutorial, the skill preview and robot training.
#include <algorithm>

#include "battle/fight_manager.h"
#include "battle/flows/battle_preview_flow.h"
#include "battle/hosts/attribute_buffer.h"
#include "battle/hosts/preview_running_instance.h"
#include "battle/hosts/robot_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "core/instances/running_instance_manager.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "core/scene_manager.h"
#include "engine/time.h"
#include "host/lua/lua_ui_manager.h"
#include "net/mirelnet.h"
#include "net/protocol/instance_messages.h"
#include "net/rts_msg.h"
#include "net/scene_msg.h"
#include "tables/fight_tables.h"

namespace kest {
namespace {

using RobotHost = BattleRobotRunningInstance;

// Of an own robot that has no enemy to face.
constexpr float kLoneRobotAngle = 90;

// Null if the current instance is of another kind.
template <class Host>
std::shared_ptr<Host> current() {
  // Casting a null pointer gives null again, so one check by the caller covers both a missing
  // instance and one of another kind.
  return std::dynamic_pointer_cast<Host>(RunningInstanceManager::Instance()->GetCurrentInstance());
}

template <class T>
T property_in(const FightManager::BornMap& unit, int id) {
  if (const Value* value = unit.get(id)) return value->as<T>();
  // The exception leaves the handler in the middle of its message: the units after this one are
  // not read, and those created before it remain.
  throw ArgumentError(format_text("a training unit lacks property {0}", id));
}

// The player may have moved on since the server sent it.
bool is_at_shown_position(const FightManager::BornMap& unit, const RobotHost& host) {
  // A unit that lacks its position throws here and does not count as a mismatch.
  return property_in<int>(unit, Const::PROPERTY_ID_ROBOT_POS) == host.cur_pos;
}

}  // namespace

void SceneMsg::on_newbie_units() {
  const auto buffer = std::make_shared<AttributeBuffer>();
  // The new buffer replaces the old one before anything is read, so attributes from an earlier
  // push do not mix with these. A count of 0 leaves an empty buffer in place.
  SceneManager::Instance()->attribute_buffer = buffer;
  const int count = Mirelnet::read_ubyte();
  KestLog::log_format("on_newbie_units {0}", count);
  for (int unit = 0; unit < count; ++unit) {
    for (int pairs = Mirelnet::read_ushort(); pairs > 0; --pairs) {
      const std::int32_t index = Mirelnet::read_ushort();
      // Attributes are filed under the unit's place in the message, from 0, and not under an
      // object id.
      buffer->add_attribute(unit, index, RTSMsg::get_value_by_prop_idx(index));
    }
  }
}

void SceneMsg::on_spirit_skill_preview() {
  // The change comes first because current() below expects the preview instance to be the current
  // one already.
  RunningInstanceManager::Instance()->ChangeToInstance(static_cast<std::uint64_t>(Const::EINSTANCE::PREVIEW));
  if (!SceneManager::in_main_city()) return;
  engine::Time::set_scale(1);
  const auto host = current<BattlePreviewRunningInstance>();
  if (!host) return;

  const std::string skill_id = Mirelnet::read_string();
  // The flow gets its skill before the units are created and the panel opens.
  cast<BattlePreviewFlow>(require(host->fight_manager->flow)).preview_skill = setting::skill_preview::pkg[skill_id];
  const int count = Mirelnet::read_ubyte();
  KestLog::log_format("on_spirit_skill_preview {0}", count);
  for (int unit = 0; unit < count; ++unit) {
    // Not cleared: a server may send only what differs from the unit before.
    read_bag(_temp_map);
    // If one unit came as {1: 10, 2: 20} and the next sends only {2: 30}, the next is created from
    // {1: 10, 2: 30}.
    host->fight_manager->create_preview_fight_obj(_temp_map, *host, skill_id);
  }
  LuaUIManager::Instance()->open_ui(BattlePreviewRunningInstance::kPanelId);
}

void SceneMsg::on_robot_training_units() {
  if (!SceneManager::in_main_city()) return;
  engine::Time::set_scale(1);
  const auto host = current<RobotHost>();
  if (!host) return;

  const int count = Mirelnet::read_ubyte();
  KestLog::log_format("on_robot_training_units {0}", count);
  // Own units are placed by the enemy read last before them, and by the core position until there
  // is one. In the order own, enemy, own, the first is placed by the core and the last by that
  // enemy.
  Vector3 enemy_point = host->GetCorePos();
  for (int unit = 0; unit < count; ++unit) {
    // Each unit must be complete here. Without the clearing, a property missing from this unit
    // would be taken from the one before, and property_in would not notice.
    _temp_map.clear();
    read_bag(_temp_map);
    // Ends the whole message and not just this unit: later units and the box count stay unread,
    // while units already created remain.
    if (!is_at_shown_position(_temp_map, *host)) return;
    const auto owner = property_in<std::uint64_t>(_temp_map, Const::PROPERTY_ID_OWNER);
    const bool is_own = owner == ObjManager::Instance()->player_id;
    const auto [position, angle] = is_own ? host->RandomOwn(enemy_point) : host->RandomEnemy();
    if (!is_own) enemy_point = position;
    host->fight_manager->create_robot_fight_obj(_temp_map, *host, position, angle);
  }
  // The box count follows the last unit. Boxes go by the last enemy's position, or by the core if
  // there was no enemy; a count of 0 makes no call.
  if (const std::uint8_t boxes = Mirelnet::read_ubyte()) host->RandomBox(boxes, enemy_point);
}

void SceneMsg::on_robot_training_unit() {
  const auto host = current<RobotHost>();
  if (!SceneManager::in_main_city() || !host) return;
  const Handle<UnitController> enemy = host->fight_manager->enemy_side;
  // No owner is looked at here: the unit is placed as an own one, by the enemy that is already
  // there, or else at the core with a fixed angle.
  const auto [position, angle] =
      enemy ? host->RandomOwn(enemy->position()) : RobotHost::Placement(host->GetCorePos(), kLoneRobotAngle);
  _temp_map.clear();
  read_bag(_temp_map);
  if (is_at_shown_position(_temp_map, *host)) {
    host->fight_manager->create_robot_fight_obj(_temp_map, *host, position, angle);
  }
}

void SceneMsg::on_robot_training_drop(const protocal::ST_ROBOT_TRAINING_DROP& message) {
  const auto host = current<RobotHost>();
  if (!host) return;
  const Handle<UnitController> enemy = host->fight_manager->enemy_side;
  // Only the first drop at the position now shown gets boxes in the scene. The panel below
  // receives the whole list, whatever its positions.
  const auto here = std::ranges::find_if(message.list, [&](const auto& drop) { return host->is_at(drop.pos); });
  if (here != message.list.end()) host->RandomBox(here->cnt, enemy ? enemy->position() : host->GetCorePos());
  LuaUIManager::Instance()->add_robot_boxs(message.list);
}

void SceneMsg::on_robot_training_drop_pick(const protocal::ST_ROBOT_TRAINING_DROP_PICK& message) {
  const auto host = current<RobotHost>();
  if (!host) return;
  // Scene and panel both find the box by its position, and both must be cleared to stay in step.
  host->clear_box(message.pos);
  LuaUIManager::Instance()->clear_robot_box(message.pos);
}

}  // namespace kest
