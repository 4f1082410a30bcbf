/*
 * Keeps a camera target group filled with the fighters of one host, turns it with the line between
 * the two sides, and plays a short slow-motion zoom once a winner is judged. Fighters arrive
 * through the initial event or, if they were ready earlier, through `serve`, which ties the
 * controller to its host and fight manager. Before `serve`, arrivals and verdicts have no effect.
 * Each arrival restarts a two-update countdown held in `transposer_state_`, and its end sets the
 * damping and closes the transition.
 */
#include "battle/camera/target_group_controller.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "base/scope_exit.h"
#include "battle/camps.h"
#include "battle/fight_manager.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "host/lua/lua_ui_manager.h"

namespace kest {
namespace {

// The group looks this many degrees past the line from the own fighter to the enemy.
constexpr float kViewYaw = -20;

// The finish: the frame tightens on each fighter in turn, holds, and opens again. Times are real seconds.
constexpr float kFinishTimeScale = 0.1f;
// Negative, so a member's radius drops below the 0 with which it joined; the finish ends by going
// back to that 0.
constexpr float kTightRadius = -10;
constexpr float kTightenTime = 0.2f;
constexpr float kHoldTime = 0.4f;
constexpr float kOpenTime = 1;

// Works through the members one after another, since each tween is awaited before the next starts:
// two fighters at 0.2 seconds take 0.4. The vector comes by value so that the coroutine keeps the
// members alive while it is suspended, even if the group drops them meanwhile.
Routine tween_radii(std::vector<std::shared_ptr<engine::GroupMember>> members, float to, float duration) {
  for (const auto& member : members) {
    co_await engine::tween(member->radius, to, duration, engine::TweenClock::Real,
                           [member](float radius) { member->radius = radius; });
  }
}

}  // namespace

void TargetGroupController::on_create() {
  targetGroup = required_component<engine::TargetGroup>(node());
  EventMng::add_listener<OnInitial>({this, &TargetGroupController::on_unit_init});
  EventMng::add_listener<OnFightEnd>({this, &TargetGroupController::on_fight_end});
  EventMng::add_listener<OnClientJudgeWin>({this, &TargetGroupController::on_client_judge_win});
}

void TargetGroupController::on_destroy() {
  EventMng::rm_listener<OnInitial>({this, &TargetGroupController::on_unit_init});
  EventMng::rm_listener<OnFightEnd>({this, &TargetGroupController::on_fight_end});
  EventMng::rm_listener<OnClientJudgeWin>({this, &TargetGroupController::on_client_judge_win});
}

void TargetGroupController::serve(BattleRunningInstanceBase& host) {
  running_instance = host;
  // Both handles must be set before the loop, because `on_unit_init` turns away a fighter whose
  // manager is not `fight_manager`. Fighters that are not initialized yet are skipped here and
  // come through the event.
  fight_manager = host.fight_manager;
  // Fighters whose models were quicker than the scene.
  for (const Handle<UnitController>& unit : fight_manager->fighters()) {
    if (unit && unit->initialized) on_unit_init(*unit);
  }
}

void TargetGroupController::on_unit_init(UnitController& unit) {
  // The listener is not bound to one host, so fighters of another fight are dropped here, as is
  // one that comes before `serve`.
  if (!fight_manager || unit.fightManager != fight_manager) return;
  targetGroup->add_member(unit.node(), 1, 0);
  unit.event_manager().Register(XEvent::OnUnitClear, {this, &TargetGroupController::OnUnitClear});
  transposer_state_ = eTransposerState::FirstFrame;
}

void TargetGroupController::OnUnitClear(UnitController& unit) { targetGroup->remove_member(unit.node()); }

void TargetGroupController::on_fight_end(BattleRunningInstanceBase& ended) {
  if (running_instance == &ended) targetGroup->members.clear();
}

void TargetGroupController::on_update() {
  if (!IsPreQTEState) InternalUpdate();
}

void TargetGroupController::InternalUpdate() {
  // While either side is empty the countdown below stands still too, so the camera settles only
  // once both sides have a fighter.
  if (!fight_manager || fight_manager->playerFighters.empty() || fight_manager->enemyFighters.empty()) return;
  const UnitController* own = fight_manager->own_side.get();
  const UnitController* enemy = fight_manager->enemy_side.get();
  if (own && enemy) {
    node().set_rotation(Quaternion::euler(0, kViewYaw, 0) *
                        Quaternion::look_rotation(enemy->position() - own->position()));
  }
  // One step per update: the first leads to SecondFrame, the second to End and the settled camera.
  // A fighter that joins in between sets the state back, and the two updates start over.
  if (transposer_state_ == eTransposerState::FirstFrame) {
    transposer_state_ = eTransposerState::SecondFrame;
  } else if (transposer_state_ == eTransposerState::SecondFrame) {
    transposer_state_ = eTransposerState::End;
    settle_camera();
  }
}

void TargetGroupController::settle_camera() const {
  running_instance->SetTransposerDamping(10, 10, 10, 10);
  engine::GroupFraming& framing = *running_instance->group_composer;
  framing.horizontal_damping = 0.1f;
  framing.vertical_damping = 0.5f;
  framing.frame_damping = 1;
  LuaUIManager::Instance()->end_transition(false);
  LuaUIManager::Instance()->fade_out_common_transition();
}

void TargetGroupController::on_client_judge_win(bool /*is_enemy_win*/) {
  if (!is_live() || !running_instance || is_virtual_training(running_instance->instance_id)) return;
  start_routine(slow_motion_finish());
}

Routine TargetGroupController::slow_motion_finish() {
  engine::Time::set_scale(kFinishTimeScale);
  // Also when the scene goes before the finish is over.
  const ScopeExit restore([] { engine::Time::set_scale(1); });
  // A copy, since `on_fight_end` may clear the group's own list during the awaits. With two
  // fighters the finish takes 0.4 + 0.4 + 2 = 2.8 real seconds.
  const std::vector members = targetGroup->members;
  co_await tween_radii(members, kTightRadius, kTightenTime);
  co_await real_seconds(kHoldTime);
  co_await tween_radii(members, 0, kOpenTime);
}

void TargetGroupController::describe(Class<TargetGroupController>& c) {
  KEST_MEMBERS(c, OriginLeft, OriginRight, IsPreQTEState);
  KEST_READ_ONLY(c, targetGroup, running_instance, fight_manager);
  KEST_OPERATIONS(c, on_unit_init, OnUnitClear, on_fight_end, on_client_judge_win, InternalUpdate);
}

}  // namespace kest
