// One weapon model in a fighter's hand. It is a pooled record, owned by the fighter's UnitWeaponController. The model
// comes from the model pool, at once or some frames later; what is asked meanwhile is done when it arrives.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "core/objects/root.h"
#include "core/pools/reference_pool.h"
#include "engine/node.h"

namespace kest::engine {
class Animator;
class Material;
class MeshRenderer;
}  // namespace kest::engine

namespace kest {

namespace setting {
struct ModelInfoRow;
struct WeaponRow;
}  // namespace setting

class PooledPrefabResource;

class Weapon final : public Root, public IReference {
 public:
  using Callback = Delegate<void(Weapon&)>;

  std::uint64_t UUID = 0;  // another one for each use of the record

  // An ArgumentError if the weapon or its model has no row. The callback runs when the model is there, which may be
  // inside this call; never if the weapon has been destroyed by then.
  static std::shared_ptr<Weapon> CreateWeapon(const std::string& weapon_id, const Callback& load_callback);
  static void Destroy(Weapon& weapon) { ReferencePool::Release(weapon); }
  // Whether that weapon was destroyed before its model had arrived.
  static bool IsWeaponDestroy(std::uint64_t uuid) { return destroyed_unloaded_.contains(uuid); }

  const std::string& GetWeaponType() const;
  std::shared_ptr<const setting::ModelInfoRow> GetModelTData() const { return model_row_; }
  // Null until it has arrived.
  engine::Node* model() const;

  // The state "default" stands in for one that the model lacks.
  void play_anim(std::string_view anim_name);
  void SetHangPoint(engine::Node& hang_point) const;
  // Draws the weapon with a tinted copy of `mat`, until `RestoreWeaponMat`.
  void SetMatColorBrightness(Color color, float brightness, const engine::Material& mat);
  void RestoreWeaponMat();

  void Clear() override;
  void on_out_pool() override { clear_delete_marks(); }

  static void describe(Class<Weapon>& c);

 private:
  void LoadGoFromPool(const Callback& load_callback);
  static Routine LoadGoAsync(Handle<Weapon> weapon, std::shared_ptr<PooledPrefabResource> ppr, Callback load_callback);
  void do_load_model_succ(std::shared_ptr<PooledPrefabResource> ppr, const Callback& load_callback);
  void SetMat() const;

  static inline std::uint64_t next_uuid_ = 0;
  static inline std::set<std::uint64_t> destroyed_unloaded_;

  std::shared_ptr<const setting::WeaponRow> weapon_row_;
  std::shared_ptr<const setting::ModelInfoRow> model_row_;
  std::shared_ptr<PooledPrefabResource> ppr_;  // null until the model has arrived
  Handle<engine::Animator> animator_;
  std::string waiting_anim_;
  Handle<engine::MeshRenderer> renderer_;
  std::vector<std::shared_ptr<engine::Material>> own_materials_;
  std::shared_ptr<engine::Material> tint_;  // null while the weapon is not tinted
};

}  // namespace kest
