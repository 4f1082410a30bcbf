// A pooled entity that owns components in numbered slots and runs their per-frame and physics-step hooks.
// Its manager calls the two passes. A slot id outside the slots is an IndexError.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/objects/component.h"
#include "core/objects/root.h"

namespace kest {

class ComponentRoot : public Root, public IReference {
 public:
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  Component* get_COM(std::int32_t id) const { return checked_at(components_, id).get(); }
  bool has_COM(std::int32_t id) const { return get_COM(id) != nullptr; }
  // Null also when the slot holds another class.
  template <class T>
  T* COM(std::int32_t id) const {
    return dynamic_cast<T*>(get_COM(id));
  }
  // The first component of a class, or null.
  template <class T>
  T* find_COM() const {
    for (const auto& com : components_) {
      if (auto* found = dynamic_cast<T*>(com.get())) return found;
    }
    return nullptr;
  }

  // What was in the slot goes back to the pool. A component can lie in only one slot.
  bool register_COM(std::int32_t id, std::shared_ptr<Component> com, bool is_update, bool is_fix_update);
  bool unregister_COM(std::int32_t id);
  virtual void unregister_all_COM(bool back_pool);

  // Switch a component's hook. Asked for during a pass, the change waits for the end of a pass of its own kind.
  bool auto_update_COM(std::int32_t id, bool on) { return switch_hook(updates_, id, on); }
  bool auto_fix_update_COM(std::int32_t id, bool on) { return switch_hook(fix_updates_, id, on); }

  // The hook that was switched on last runs first.
  virtual void update() { run_pass(updates_, &Component::update); }
  virtual void fix_update() { run_pass(fix_updates_, &Component::fix_update); }
  // The component in this slot runs in one frame out of so many.
  virtual std::uint8_t get_frame_period(std::int32_t /*id*/) const { return 1; }

  // Only an entity whose model had arrived is used again: otherwise a load may still refer to it.
  virtual bool is_model_load_succ() const { return false; }

  void delete_self(bool back_pool) override;
  void Clear() override {}
  void on_out_pool() override { clear_delete_marks(); }

  static void describe(Class<ComponentRoot>& c);

 protected:
  explicit ComponentRoot(std::size_t slot_count) : components_(slot_count) {}

  bool is_update_frame(const Component& com) const;

 private:
  struct Hooks {
    std::vector<std::int32_t> slots;
    std::vector<std::pair<std::int32_t, bool>> pending;
  };

  bool switch_hook(Hooks& hooks, std::int32_t id, bool on);
  void run_pass(Hooks& hooks, void (Component::*hook)());

  std::vector<std::shared_ptr<Component>> components_;
  Hooks updates_;
  Hooks fix_updates_;
  bool _lock_update_list = false;  // a pass of either kind is walking
};

}  // namespace kest
