/*
 * Ties a component to an owner and a slot in `init` and unties it in `delete_self`. The hook
 * switches go through the owner, so they need a component that lies in a slot.
 */
#include "core/objects/component.h"

#include "base/describe.h"
#include "core/objects/component_root.h"
#include "engine/time.h"

namespace kest {
namespace {

// Counts constructions, so a reused component keeps its number.
std::uint32_t next_serial = 0;

}  // namespace

Component::Component() : serial_(next_serial++) {}

void Component::init(std::int32_t id, ComponentRoot& owner) {
  id_ = id;
  owner_ = owner;
}

void Component::auto_update(bool on) { owner_->auto_update_COM(id_, on); }

void Component::auto_fix_update(bool on) { owner_->auto_fix_update_COM(id_, on); }

void Component::delete_self() {
  owner_.reset();
  id_ = -1;
  is_update = false;
}

std::int32_t Component::get_update_frame(std::uint8_t frame_period) const {
  if (frame_period == 0) throw ArgumentError("a frame period must be at least 1");
  // With serial 7 and period 4, frame 20 gives 27 % 4 = 3 and frame 21 gives 0.
  return static_cast<std::int32_t>((serial_ + engine::Time::frame()) % frame_period);
}

void Component::describe(Class<Component>& c) {
  KEST_MEMBERS(c, is_update);
  KEST_OPERATIONS(c, get_id, set_id, init_component, init, after_create, update, fix_update, auto_update,
                  auto_fix_update, delete_self, get_update_frame, Clear, on_out_pool);
  c.operation("get_owner", [](const Component& self) { return self.get_owner(); });
}

}  // namespace kest
