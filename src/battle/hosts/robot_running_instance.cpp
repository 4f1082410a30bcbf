/*
 * Turns taps into training speed. Each tap raises a count that Update lets decay; the count
 * selects a tier from the settings table, and the tier's acceleration sets the time scale of the
 * own fighters, the gauge and the regular report to the server. Taps are heard only between
 * OnEnter and OnExit, OnAttach or OnDestroy. The rest places fighters and boxes around the host's
 * core position, and clears fight and boxes when the position changes.
 */
#include "battle/hosts/robot_running_instance.h"

#include <algorithm>

#include "base/describe.h"
#include "base/format.h"
#include "base/read_only.h"
#include "battle/fight_manager.h"
#include "battle/unit/unit_controller.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "engine/camera/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/time.h"
#include "host/lua/lua_ui_manager.h"
#include "host/widgets/touch_input_bridge.h"
#include "net/protocol/instance_messages.h"
#include "skills/stats/stats.h"
#include "tables/settings_extension.h"

namespace kest {
namespace {

constexpr float kReportSeconds = 5;
constexpr float kTapReach = 100;
constexpr float kGroundSearchRadius = 30;
constexpr float kEnemyAngle = 270;
constexpr int kOwnDistance = 2;
constexpr float kBoxScale = 0.3f;

float parameter(std::string_view name) { return SettingsExtension::get_func_para_float(setting::func_para::pkg, name); }

// Seven of the eight compass directions: never 315 degrees.
Vector3 in_random_direction(int metres) {
  const auto yaw = static_cast<float>(engine::Random::range(0, 7) * 45);
  return Quaternion::euler(0, yaw, 0) * (Vector3::forward * static_cast<float>(metres));
}

Vector3 on_ground(Vector3 candidate, Vector3 fallback) {
  // Random points may lie off the mesh, so the nearest walkable point within 30 units is taken; if
  // there is none, the caller's fallback is used as it is.
  if (const auto point = engine::Navigation::nearest_point(candidate, kGroundSearchRadius)) return *point;
  engine::Console::error("[SceneMsg](on_robot_training_unit) no hit");
  return fallback;
}

void dress_box(Obj& box) {
  const int layer = engine::Layers::index("RobotBox");
  // The whole model goes onto the layer, since `is_box_at` casts its ray against that layer alone.
  for (engine::Node* node : require(box.get_model()).subtree(true)) node->layer = layer;
  box.set_scale(kBoxScale, kBoxScale, kBoxScale);
}

}  // namespace

void BattleRobotRunningInstance::on_init() {
  BattleRunningInstanceBase::on_init();
  _robot_click_max = truncate_to_int(parameter(setting::func_para::ROBOT_TRAIN_CLICK_MAX));
  robot_base_speed = parameter(setting::func_para::ROBOT_TRAIN_BASE_SPEED);
}

void BattleRobotRunningInstance::OnLoadCallback(Obj& obj) {
  BattleRunningInstanceBase::OnLoadCallback(obj);
  if (is_destroyed()) return;
  // The host makes itself the current instance as soon as it has loaded.
  RunningInstanceManager::Instance()->ChangeToInstance(instance_id);
  update_training_data(0);
}

void BattleRobotRunningInstance::OnEnter(std::int32_t cam_priority) {
  BattleRunningInstanceBase::OnEnter(cam_priority);
  // Asked after the base call, which may have changed either answer.
  listen_to_taps(is_current() && !is_destroyed());
}

void BattleRobotRunningInstance::OnExit(std::uint64_t enter_instance_id) {
  listen_to_taps(false);
  BattleRunningInstanceBase::OnExit(enter_instance_id);
}

void BattleRobotRunningInstance::OnAttach() {
  listen_to_taps(false);
  BattleRunningInstanceBase::OnAttach();
}

void BattleRobotRunningInstance::OnDestroy() {
  listen_to_taps(false);
  // Guarded, so that an error while removing boxes cannot keep the base from ending the fight.
  engine::guarded([this] { remove_all_box(); });
  BattleRunningInstanceBase::OnDestroy();
}

void BattleRobotRunningInstance::listen_to_taps(bool listen) {
  const Delegate listener(this, &BattleRobotRunningInstance::on_touch_start);
  // Removing first keeps the listener registered once at most, however often OnEnter runs;
  // otherwise one tap would count several times.
  TouchInputBridge::OnTouchStart().remove(listener);
  if (listen) TouchInputBridge::OnTouchStart().add(listener);
}

// --- Speed

void BattleRobotRunningInstance::adapt_time_scale(UnitController& unit) {
  // Enemies keep their own time scale; taps speed up only the player's side.
  if (unit.IsEnemy()) return;
  FloatStats& speed = *unit.timeScale;
  speed.minValue = robot_base_speed;
  speed.maxValue = timescale_max;
  speed.isModifierGreaterZero = true;
  speed.set_BaseValue(robot_base_speed);
  // A model that has trained before still has its factor, and so takes up the present tier's speed at once.
  if (cur_click_data) speed.Add(robot_base_speed * (cur_click_data->acce * unit.robot_acce_factor), *this);
}

void BattleRobotRunningInstance::refresh_data() {
  // The bounds are half-open. They start out reversed, so the first call always looks up a tier.
  if (_click_count >= _click_min && _click_count < _click_max) return;
  const auto [tier, next] = SettingsExtension::get_robot_click(_click_count);
  // No row for this count: the previous tier and its bounds stay.
  if (!tier) return;
  cur_click_data = tier;
  _click_min = static_cast<float>(tier->click);
  // The last tier includes the highest count.
  _click_max = next ? static_cast<float>(next->click) : static_cast<float>(_robot_click_max) + 0.1f;
  // With tiers starting at 10 and 30 and a limit of 50, a count of 12 gives the bounds 10 to 30,
  // and one of 30 gives 30 to 50.1, which still holds a full count of 50.
  LuaUIManager::Instance()->refresh_robot_desc(tier);
}

float BattleRobotRunningInstance::acceleration() const {
  // A count of 0 means no bonus, even if the lowest tier has an acceleration of its own.
  return cur_click_data && _click_count > 0 ? cur_click_data->acce : 0;
}

void BattleRobotRunningInstance::steer_own_fighters(bool faster) const {
  // The size is read anew each round, so the loop stays within bounds even if a change of speed
  // alters the list.
  for (std::size_t i = 0; i < fight_manager->playerFighters.size(); ++i) {
    const UnitController* unit = fight_manager->playerFighters[i].get();
    if (!unit) continue;
    const float target = robot_base_speed * (1 + acceleration() * unit->robot_acce_factor);
    // Adds just the difference to the present value. With base speed 1, acceleration 0.5 and
    // factor 0.8 the target is 1.4; a unit at 1.1 gets 0.3. Taps call this for increases only and
    // Update for decreases only, so neither undoes the other's direction.
    const float missing = target - unit->timeScale->value;
    if (faster ? missing > 0 : missing < 0) unit->timeScale->Add(missing, *this);
  }
}

void BattleRobotRunningInstance::on_touch_start(const engine::Gesture& gesture) {
  // Capped at the configured limit, so endless tapping cannot store up extra time before the decay
  // shows.
  _click_count = std::min(_click_count + 1, static_cast<float>(_robot_click_max));
  refresh_data();
  if (fight_manager->playerFighters.empty()) return;
  steer_own_fighters(true);
  if (is_box_at(gesture.position)) send_pick_drop_request();
}

void BattleRobotRunningInstance::Update() {
  // Without an enemy everything rests: the count does not decay, and no report is sent.
  if (fight_manager->enemyFighters.empty()) return;
  refresh_data();
  if (!cur_click_data) return;
  // Decay runs in real time, unaffected by time scales: at a `dcce` of 2, half a second takes 5
  // down to 4.
  _click_count = std::max(0.0f, _click_count - cur_click_data->dcce * engine::Time::real_delta());
  if (_click_count > 0) {
    show_gauge();
  } else if (chunk.is_show) {
    hide_gauge();
  }
  steer_own_fighters(false);
  report_acceleration();
}

void BattleRobotRunningInstance::show_gauge() {
  const float acce = acceleration();
  const auto reward = static_cast<float>(base_reward_value);
  chunk.is_show = true;
  // Between the bounds 10 and 30 a count of 15 gives 0.25.
  chunk.progress = (_click_count - _click_min) / (_click_max - _click_min);
  // The text is rebuilt only when the acceleration has changed; 0.25 reads as +25%.
  if (std::exchange(_last_acce, acce) != acce) chunk.desc = format_text("训练速度 +{0}%", round_to_int(acce * 100));
  // The bonus grows with both factors: a reward of 200, an acceleration of 0.5 and a `property2`
  // of 20 give 200 + 20 = 220.
  _last_training_data = reward + acce * static_cast<float>(property2) / 100 * reward;
  LuaUIManager::Instance()->refresh_robot_speed(chunk);
}

void BattleRobotRunningInstance::hide_gauge() {
  chunk.is_show = false;
  chunk.desc.clear();
  // Makes the next `show_gauge` see a change and write the text that was just cleared.
  _last_acce = -1;
  _last_training_data = static_cast<float>(base_reward_value);
  LuaUIManager::Instance()->refresh_robot_speed(chunk);
}

void BattleRobotRunningInstance::report_acceleration() {
  _net_speed_time += engine::Time::real_delta();
  if (_net_speed_time < kReportSeconds) return;
  // Restarts from zero, so the time beyond 5 seconds is not carried over. An acceleration of 0 is
  // reported too.
  _net_speed_time = 0;
  protocal::PT_ROBOT_TRAINING_ACCEL::SEND(acceleration());
}

// --- Placement and boxes

BattleRobotRunningInstance::Placement BattleRobotRunningInstance::RandomEnemy() const {
  // The integer range leaves out its upper end, so the distance is 1 to 5.
  return {GetCorePos() + in_random_direction(engine::Random::range(1, 6)), kEnemyAngle};
}

BattleRobotRunningInstance::Placement BattleRobotRunningInstance::RandomOwn(Vector3 enemy_pos) const {
  // The own fighter stands 2 units from the enemy, or just left of the core position if no ground
  // is found, and is turned to face the enemy.
  const Vector3 position = on_ground(enemy_pos + in_random_direction(kOwnDistance), GetCorePos() + Vector3::left);
  return {position, Quaternion::look_rotation(enemy_pos - position).euler_angles().y};
}

Vector3 BattleRobotRunningInstance::RandomBoxPos(Vector3 enemy_pos) {
  // Distances run from -3 to 2: a negative one reverses the direction, and 0 puts the box at the
  // enemy's own position.
  return on_ground(enemy_pos + in_random_direction(engine::Random::range(-3, 3)), enemy_pos).flat();
}

void BattleRobotRunningInstance::RandomBox(std::uint8_t count, Vector3 enemy_pos) {
  for (int made = 0; made < count; ++made) {
    const Handle<Obj> box = ObjManager::Instance()->create_client_obj(robotbox_model_id, &dress_box);
    box->set_position(RandomBoxPos(enemy_pos));
    box_list.push_back(box);
  }
  // The button shows all boxes present, including those of earlier calls.
  LuaUIManager::Instance()->set_robot_box_btn_count(static_cast<int>(box_list.size()));
}

void BattleRobotRunningInstance::remove_all_box() {
  // The list is emptied before the first removal, so code that runs during it finds no
  // half-removed boxes. Boxes that are already gone are skipped.
  for (const Handle<Obj>& box : std::exchange(box_list, {})) {
    if (box) ObjManager::Instance()->remove_obj(box->get_server_id());
  }
  LuaUIManager::Instance()->set_robot_box_btn_count(0);
}

void BattleRobotRunningInstance::clear_box(std::uint32_t pos) {
  if (is_at(pos)) remove_all_box();
}

bool BattleRobotRunningInstance::is_box_at(Vector2 screen_point) const {
  if (!output_camera()) return false;
  const Ray ray = output_camera()->screen_point_to_ray(screen_point);
  return engine::Physics::raycast(ray, kTapReach, engine::Layers::mask({additive_layer_name()})).has_value();
}

void BattleRobotRunningInstance::send_pick_drop_request() const {
  protocal::PT_ROBOT_TRAINING_DROP_PICK::SEND(static_cast<std::uint32_t>(cur_pos));
}

// --- Positions

void BattleRobotRunningInstance::sync_pos(std::int32_t pos) {
  // The new position is stored first, and a repeat of the current one does nothing, so a running
  // fight is not restarted. The old fight and its boxes are cleared before the request, so that
  // they cannot mix with the fighters it brings.
  if (std::exchange(cur_pos, pos) == pos) return;
  fight_manager->FightEnd();
  fight_manager->OnRelease();
  remove_all_box();
  update_training_data(0);
  protocal::PT_ROBOT_TRAINING_UNITS::SEND(static_cast<std::uint8_t>(pos));
}

void BattleRobotRunningInstance::leave_battle(std::int32_t pos) {
  if (pos != cur_pos) return;
  fight_manager->leave_battle(false);
  remove_all_box();
  update_training_data(0);
}

void BattleRobotRunningInstance::update_training_data(float count) {
  // The scripts hear only of a change to zero or less; a positive count is merely stored, and a
  // repeated 0 stays silent. As the stored value starts at -1, the first 0 does get through.
  if (std::exchange(_last_training_data, count) != count && count <= 0) {
    LuaUIManager::Instance()->set_train_data_state("");
  }
}

void BattleRobotRunningInstance::describe(Class<BattleRobotRunningInstance>& c) {
  c.factory(&make_instance<BattleRobotRunningInstance>).defaults(nullptr, false);
  KEST_MEMBERS(c, timescale_max, robotbox_model_id, base_reward_value, property2, cur_pos, robot_base_speed,
               time_scale);
  KEST_READ_ONLY(c, box_list, chunk, cur_click_data);
  KEST_OPERATIONS(c, RandomEnemy, RandomOwn, RandomBoxPos, RandomBox, remove_all_box, send_pick_drop_request, sync_pos,
                  leave_battle, clear_box, update_training_data, refresh_data, on_touch_start);
}

}  // namespace kest
