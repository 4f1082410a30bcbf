// The core system that turns the server's scene pushes into instances and scene objects, and unpacks snapshots.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "net/client_net.h"

namespace kest {

namespace protocal {
struct ST_INSTANCE_CREATE;
struct ST_ROBOT_TRAINING_DROP;
struct ST_ROBOT_TRAINING_DROP_PICK;
}  // namespace protocal

class SceneMsg final : public TCoreSystem<SceneMsg>, public IInitializable, public IProtocalHandlers {
 public:
  void Init() override;
  void Release() override {}
  Handlers protocal_handlers() override;

  static void send_ping();
  // These finish and send the message that the caller has started with `Mirelnet::flush_before_send`.
  static void send_active_player_rune(std::int32_t rune_cursor, std::uint8_t active_index);
  static void send_player_transform_change(std::int32_t model_index);
  static void send_player_transform_enhance(std::int32_t model_index) { send_player_transform_change(model_index); }

  // Scripts may call these, but the servers have no use for them.
  static void send_player_buy_energy() {}
  static void send_client_err_log(const std::string& /*text*/) {}
  static void send_client_device_log(const std::vector<std::string>& /*keys*/,
                                     const std::vector<std::string>& /*values*/) {}
  static void send_client_interval_log(const std::vector<std::string>& /*keys*/,
                                       const std::vector<std::string>& /*values*/) {}
  void add_eneny_obj() {}

  static void describe(Class<SceneMsg>& c);

 private:
  using PropertyMap = OrderedMap<std::int32_t, Value>;

  // Reads a counted list of properties into `map`, over those that it has.
  static void read_bag(PropertyMap& map);

  void on_snapshot();
  void on_add_obj();
  void on_remove_obj();
  void on_set_pos();
  void on_replace();
  void on_training_units() {}
  void on_training_props_update();

  void on_instance_create(const protocal::ST_INSTANCE_CREATE& message);
  void on_instance_destroy(const Value& message);
  // Only the scripts act on these.
  void on_time_ctrl_consume(const Value& /*message*/) {}
  void on_time_ctrl_refresh(const Value& /*message*/) {}

  // In scene_msg_hosts.cpp.
  void on_newbie_units();
  void on_spirit_skill_preview();
  void on_robot_training_units();
  void on_robot_training_unit();
  void on_robot_training_drop(const protocal::ST_ROBOT_TRAINING_DROP& message);
  void on_robot_training_drop_pick(const protocal::ST_ROBOT_TRAINING_DROP_PICK& message);

  PropertyMap _temp_map;  // the unit read last
};

}  // namespace kest
