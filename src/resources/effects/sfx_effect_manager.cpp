/*
 * Each `create` overload ends in `create_go_sfx`, which fills a pooled `SfxEffect`, starts its
 * load and puts it into `effects_`. The callers get only an id, and the other methods find the
 * record through the map. `Update` runs the effects first and then carries out the deletions that
 * were queued. Whether an effect was given a running instance decides if it takes part in the
 * battle-wide speed changes and removals.
 */
#include "resources/effects/sfx_effect_manager.h"

#include "base/describe.h"
#include "battle/unit/unit_controller.h"
#include "core/instances/running_instance_base.h"
#include "core/kest_log.h"
#include "skills/model/parameters.h"
#include "tables/presentation_tables.h"

namespace kest {

std::uint64_t SfxEffectManager::create_go_sfx(std::int32_t type_id, Target go, const Callback& on_load,
                                              const Callback& on_finish, Host running_instance, bool is_unscale) {
  // The order matters. An idle instance is loaded inside `init_obj_sfx`, so the time mode, the
  // running instance and the bind target have to be set before it. The load callback may then run
  // before `add_sfx`, when `get_sfx` does not find the id yet, so a callback must work with the
  // reference it is given.
  const auto sfx = ReferencePool::Acquire<SfxEffect>();
  sfx->is_unscale = is_unscale;
  sfx->set_running_instance(std::move(running_instance));
  sfx->set_sfx_bind_go(std::move(go));
  sfx->init_obj_sfx(type_id, on_load, on_finish);
  add_sfx(sfx->id, sfx);
  return sfx->id;
}

std::uint64_t SfxEffectManager::create_battle_sfx(Host running_instance, std::int32_t type_id, Target go,
                                                  const Callback& on_load, const Callback& on_finish) {
  return create_go_sfx(type_id, std::move(go), on_load, on_finish, std::move(running_instance), false);
}

std::uint64_t SfxEffectManager::create_battle_sfx(Host running_instance, std::string_view effect_name, Target go,
                                                  const Callback& on_load, const Callback& on_finish) {
  // Checked before the table lookup, so an empty name takes no record from the pool.
  if (effect_name.empty()) return 0;
  const std::int32_t type_id = setting::sfx_info::get_id(effect_name);
  return create_battle_sfx(std::move(running_instance), type_id, std::move(go), on_load, on_finish);
}

std::uint64_t SfxEffectManager::create_battle_sfx(Host running_instance, std::string_view effect_name, Target go,
                                                  Vector3 position, Quaternion rotation) {
  // Placement goes through the load callback because a rotation set before the instance has loaded
  // would be lost. The lambda captures by value, since the load may end after this call has
  // returned.
  return create_battle_sfx(std::move(running_instance), effect_name, std::move(go), [=](SfxEffect& sfx) {
    sfx.set_position(position);
    sfx.set_rotation(rotation);
  });
}

std::uint64_t SfxEffectManager::create_battle_sfx(Host running_instance, const EffectParameter& effect_parameter,
                                                  UnitController& unit_controller, const Callback& on_load,
                                                  const Callback& on_finish) {
  // The attach point is looked up even for an empty effect name, because that check is made in the
  // overload called here.
  return create_battle_sfx(std::move(running_instance), effect_parameter.visualEffectName,
                           unit_controller.attachPoints.Get(effect_parameter.attachTo), on_load, on_finish);
}

std::uint64_t SfxEffectManager::create_ui_sfx(std::int32_t type_id, Target go, const Callback& on_load,
                                              const Callback& on_finish, bool is_unscale) {
  // Passing no running instance keeps these effects out of `remove_all_battle_sfx` and
  // `play_change_speed`.
  return create_go_sfx(type_id, std::move(go), on_load, on_finish, nullptr, is_unscale);
}

std::uint64_t SfxEffectManager::create_ui_sfx(std::string_view effect_name, Target go, const Callback& on_load,
                                              const Callback& on_finish, bool is_unscale) {
  if (effect_name.empty()) return 0;
  return create_ui_sfx(setting::sfx_info::get_id(effect_name), std::move(go), on_load, on_finish, is_unscale);
}

std::uint64_t SfxEffectManager::create_common_sfx(std::string_view effect_name, Target go, const Callback& on_load,
                                                  const Callback& on_finish) {
  return create_ui_sfx(effect_name, std::move(go), on_load, on_finish, false);
}

void SfxEffectManager::add_sfx(std::uint64_t id, const std::shared_ptr<SfxEffect>& sfx) {
  if (!effects_.add(id, sfx)) KestLog::err_format("[ObjManager](add_sfx)obj: {0} already exsited!!!", id);
}

void SfxEffectManager::do_remove_obj(const SfxEffect& sfx) {
  // `id_of` gives no key for an effect that the map does not hold, and then nothing is removed.
  if (const auto id = effects_.id_of(sfx, sfx.id)) effects_.remove(*id);
}

// An effect that is not in the map yet is queued when it gets there.
void SfxEffectManager::add_to_frame_end_delete(SfxEffect& sfx) {
  // A second request for the same effect stops here, so its deletion is neither started nor queued
  // twice.
  if (sfx.is_deleteing()) return;
  sfx.start_delete_self();
  if (const auto id = effects_.id_of(sfx, sfx.id)) effects_.remove_later(*id);
}

void SfxEffectManager::add_to_frame_end_delete(std::uint64_t id) {
  if (const auto sfx = get_sfx(id)) add_to_frame_end_delete(*sfx);
}

void SfxEffectManager::remove_all_sfx() {
  // The condition accepts every effect, battle or UI. A scene change comes through here too.
  effects_.delete_now([](const ComponentRoot&) { return true; });
}

void SfxEffectManager::remove_all_battle_sfx() {
  // The cast holds because `add_sfx` is the only way into the map and takes nothing but
  // `SfxEffect`. UI effects stay.
  effects_.delete_now([](const ComponentRoot& sfx) { return static_cast<const SfxEffect&>(sfx).is_battle_sfx(); });
}

void SfxEffectManager::play_change_speed(float speed) {
  for (const auto& [id, entity] : effects_.entries()) {
    auto& sfx = static_cast<SfxEffect&>(*entity);
    // Effects on their way out keep their old speed. The value is not stored here, so this call
    // does not reach an effect that is created later.
    if (!sfx.is_deleteing() && sfx.is_battle_sfx()) sfx.play_change_speed(speed);
  }
}

void SfxEffectManager::Update() {
  // Queued deletions wait until the pass is over, so an effect that finishes in its own `update`
  // keeps its entry while the loop is still running. One queued between two frames goes at the end
  // of the next `Update`.
  effects_.for_each([](ComponentRoot& sfx) { sfx.update(); });
  effects_.process_delete();
}

void SfxEffectManager::describe(Class<SfxEffectManager>& c) {
  using Self = SfxEffectManager;
  using Name = std::string_view;
  using Call = const Callback&;
  KEST_OPERATIONS(c, create_go_sfx, get_sfx, add_sfx, remove_obj, do_remove_obj, remove_all_sfx, remove_all_battle_sfx,
                  before_change_scene, play_change_speed, Update);
  // A pointer to a member function carries no default arguments, so they are given again for each
  // overload. Here they stand for `go`, `on_load` and `on_finish`, which makes `go` optional too,
  // unlike in the C++ declaration.
  c.operation("create_battle_sfx", overload<Host, std::int32_t, Target, Call, Call>(&Self::create_battle_sfx))
      .defaults(nullptr, nullptr, nullptr);
  c.operation("create_battle_sfx", overload<Host, Name, Target, Call, Call>(&Self::create_battle_sfx))
      .defaults(nullptr, nullptr, nullptr);
  c.operation("create_battle_sfx", overload<Host, Name, Target, Vector3, Quaternion>(&Self::create_battle_sfx));
  // The C++ overload takes a reference and needs a parameter to exist. This wrapper also accepts
  // an absent one and gives 0 for it, the same answer as for an empty name.
  c.operation("create_battle_sfx", [](Self& self, Host host, const std::optional<EffectParameter>& effect,
                                      UnitController& unit, Call on_load, Call on_finish) {
     return effect ? self.create_battle_sfx(std::move(host), *effect, unit, on_load, on_finish) : 0;
   }).defaults(nullptr, nullptr);
  c.operation("create_ui_sfx", overload<std::int32_t, Target, Call, Call, bool>(&Self::create_ui_sfx))
      .defaults(nullptr, nullptr, nullptr, false);
  c.operation("create_ui_sfx", overload<Name, Target, Call, Call, bool>(&Self::create_ui_sfx))
      .defaults(nullptr, nullptr, nullptr, false);
  c.operation("create_common_sfx", &Self::create_common_sfx).defaults(nullptr, nullptr, nullptr);
  c.operation("add_to_frame_end_delete", overload<SfxEffect&>(&Self::add_to_frame_end_delete));
  c.operation("add_to_frame_end_delete", overload<std::uint64_t>(&Self::add_to_frame_end_delete));
}

}  // namespace kest
