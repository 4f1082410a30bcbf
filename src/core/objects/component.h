// A pooled part of an entity, owned by the ComponentRoot in whose slot it lies. Not to be confused with
// engine::Component, which a scene node carries.
#pragma once

#include <cstdint>

#include "base/object.h"
#include "core/pools/reference_pool.h"

namespace kest {

class ComponentRoot;

class Component : public Object, public IReference {
 public:
  Component();

  // The last value given to either of the two switches below.
  bool is_update = false;

  // The slot in the owner; -1 outside one.
  std::int32_t get_id() const { return id_; }
  void set_id(std::int32_t id) { id_ = id; }
  ComponentRoot* get_owner() const { return owner_.get(); }
  // Null without an owner; a CastError for one of another class.
  template <class T>
  T* get_owner() const {
    return owner_ ? &cast<T>(*owner_) : nullptr;
  }

  void Clear() override {}
  void on_out_pool() override {}
  virtual void init_component() {}
  virtual void init(std::int32_t id, ComponentRoot& owner);
  virtual void after_create() {}
  virtual void update() {}
  virtual void fix_update() {}
  virtual void auto_update(bool on);
  virtual void auto_fix_update(bool on);
  // Resets the component for its next use.
  virtual void delete_self();
  // 0 in one frame out of `frame_period`.
  virtual std::int32_t get_update_frame(std::uint8_t frame_period) const;

  static void describe(Class<Component>& c);

 private:
  std::int32_t id_ = -1;
  Handle<ComponentRoot> owner_;
  std::uint32_t serial_;  // spreads the components of one period over the frames, alike in every run
};

}  // namespace kest
