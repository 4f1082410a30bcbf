// The host of robot training: an endless fight at one of several training positions. Tapping the screen speeds up
// the own fighters, and tapping a reward box picks the boxes up. The server hears of the acceleration every 5 s.
#pragma once

#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/hosts/battle_running_instance.h"

namespace kest::engine {
struct Gesture;
}

namespace kest {

namespace setting {
struct RobotClickRow;
}

class BattleRobotRunningInstance final : public BattleRunningInstanceBase {
 public:
  using BattleRunningInstanceBase::BattleRunningInstanceBase;

  // What the scripts' speed gauge shows.
  struct Chunk {
    float progress = 0;  // within the tier, 0..1
    float speed = 0;
    std::string desc;
    bool is_show = false;
    std::string reward_desc;
    KEST_FIELDS(progress, speed, desc, is_show, reward_desc);
  };
  // A point and a facing in degrees.
  using Placement = std::tuple<Vector3, float>;

  static constexpr float timescale_max = 10;
  static constexpr std::int32_t robotbox_model_id = 1107;

  std::int32_t base_reward_value = 0;
  std::int32_t property2 = 0;  // percent
  std::int32_t cur_pos = 0;
  float robot_base_speed = 0;  // the own fighters' time scale without taps
  float time_scale = 0;        // kept for the scripts
  std::vector<Handle<Obj>> box_list;
  Chunk chunk;

  std::string layer_name() const override { return "Robot"; }
  std::string additive_layer_name() const override { return "RobotBox"; }
  void on_init() override;
  void OnLoadCallback(Obj& obj) override;
  void OnEnter(std::int32_t cam_priority) override;
  void OnExit(std::uint64_t enter_instance_id) override;
  void OnAttach() override;
  void OnDestroy() override;
  void Update() override;
  void adapt_time_scale(UnitController& unit) override;

  Placement RandomEnemy() const;
  Placement RandomOwn(Vector3 enemy_pos) const;
  static Vector3 RandomBoxPos(Vector3 enemy_pos);
  void RandomBox(std::uint8_t count, Vector3 enemy_pos);
  void remove_all_box();
  void send_pick_drop_request() const;

  bool is_at(std::uint32_t pos) const { return std::cmp_equal(pos, cur_pos); }
  // Goes to another position: ends the fight, and asks the server for that position's fighters.
  void sync_pos(std::int32_t pos);
  // These two act only on the position that is shown.
  void leave_battle(std::int32_t pos);
  void clear_box(std::uint32_t pos);

  void update_training_data(float count);
  // Looks up the tier, if the tap count has left it.
  void refresh_data();
  void on_touch_start(const engine::Gesture& gesture);

  static void describe(Class<BattleRobotRunningInstance>& c);

 private:
  void listen_to_taps(bool listen);
  float acceleration() const;
  // Only upwards, or only downwards.
  void steer_own_fighters(bool faster) const;
  bool is_box_at(Vector2 screen_point) const;
  void show_gauge();
  void hide_gauge();
  void report_acceleration();

  float _click_count = 0;  // decays
  std::int32_t _robot_click_max = 0;
  std::shared_ptr<const setting::RobotClickRow> cur_click_data;  // the tier; null while the table is empty
  float _click_min = std::numeric_limits<float>::max();          // the tier's bounds, at first holding no count
  float _click_max = std::numeric_limits<float>::lowest();
  float _last_acce = -1;  // that `chunk.desc` names
  float _last_training_data = -1;
  float _net_speed_time = 0;  // real seconds since the last report
};

}  // namespace kest
