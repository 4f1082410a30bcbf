// The core system that creates visual effects from the effect table, owns them by id and deletes them between its
// passes. Each `create` gives the effect's id, or 0 for an empty name. The effect is bound to `go`, if there is one.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/objects/entity_map.h"
#include "core/systems/core_system.h"
#include "resources/effects/sfx_effect.h"

namespace kest {

class UnitController;
struct EffectParameter;

class SfxEffectManager final : public TCoreSystem<SfxEffectManager>, public IUpdateable {
 public:
  using Callback = sfx_effect_callback;
  using Host = Handle<RunningInstanceBase>;
  using Target = Handle<engine::Node>;

  std::uint64_t create_go_sfx(std::int32_t type_id, Target go, const Callback& on_load, const Callback& on_finish,
                              Host running_instance, bool is_unscale);

  // Battle effects follow `play_change_speed` and go with the fight.
  std::uint64_t create_battle_sfx(Host running_instance, std::int32_t type_id, Target go, const Callback& on_load = {},
                                  const Callback& on_finish = {});
  std::uint64_t create_battle_sfx(Host running_instance, std::string_view effect_name, Target go,
                                  const Callback& on_load = {}, const Callback& on_finish = {});
  std::uint64_t create_battle_sfx(Host running_instance, std::string_view effect_name, Target go, Vector3 position,
                                  Quaternion rotation);
  // On the fighter's bone that the parameter names.
  std::uint64_t create_battle_sfx(Host running_instance, const EffectParameter& effect_parameter,
                                  UnitController& unit_controller, const Callback& on_load = {},
                                  const Callback& on_finish = {});

  std::uint64_t create_ui_sfx(std::int32_t type_id, Target go, const Callback& on_load = {},
                              const Callback& on_finish = {}, bool is_unscale = false);
  std::uint64_t create_ui_sfx(std::string_view effect_name, Target go, const Callback& on_load = {},
                              const Callback& on_finish = {}, bool is_unscale = false);
  std::uint64_t create_common_sfx(std::string_view effect_name, Target go, const Callback& on_load = {},
                                  const Callback& on_finish = {});

  // An effect that has finished is still found until the end of that frame's `Update`.
  Handle<SfxEffect> get_sfx(std::uint64_t id) const { return static_cast<SfxEffect*>(effects_.get(id)); }
  void add_sfx(std::uint64_t id, const std::shared_ptr<SfxEffect>& sfx);
  std::size_t count() const { return effects_.entries().size(); }

  // None of these calls the finish callback, and all ignore an unknown id.
  void remove_obj(std::uint64_t id) { effects_.remove(id); }
  void do_remove_obj(const SfxEffect& sfx);
  void add_to_frame_end_delete(SfxEffect& sfx);
  void add_to_frame_end_delete(std::uint64_t id);
  void remove_all_sfx();
  void remove_all_battle_sfx();
  void before_change_scene() { remove_all_sfx(); }

  // Reaches every battle effect, whoever made it.
  void play_change_speed(float speed);

  void Update() override;

  static void describe(Class<SfxEffectManager>& c);

 private:
  EntityMap effects_;
};

}  // namespace kest
