/*
 * Links each attach point to a field of the record and a node name through one table, which `Init`
 * uses to fill the fields and `Get` to read them.
 */
#include "resources/attach_points.h"

#include <array>

#include "base/describe.h"
#include "engine/console.h"

namespace kest {
namespace {

// The member pointer lets one loop write to differently named fields.
struct Bone {
  Handle<engine::Node> AttachPointParameter::* field;
  std::string_view name;
};

// In the order of AttachPointEnum.
constexpr auto kBones = std::to_array<Bone>({
    {&AttachPointParameter::origin, "Root"},
    {&AttachPointParameter::overhead, "Bip001 HeadNub"},
    {&AttachPointParameter::head, "Head"},
    {&AttachPointParameter::chest, "Chest"},
    {&AttachPointParameter::pelvis, "Hips"},
    {&AttachPointParameter::lefthand, "Left_Hand01"},
    {&AttachPointParameter::righthand, "Right_Hand01"},
    {&AttachPointParameter::leftfoot, "Left_Foot"},
    {&AttachPointParameter::rightfoot, "Right_Foot"},
});

}  // namespace

void AttachPointParameter::Init(engine::Node& trRoot) {
  // Each bone is a search of its own from the root, and a missing one overwrites an earlier value
  // with null.
  for (const Bone& bone : kBones) this->*bone.field = get_child(trRoot, bone.name);
}

engine::Node* AttachPointParameter::get_child(engine::Node& trRoot, std::string_view name) {
  for (engine::Node* node : trRoot.subtree()) {
    if (node->name == name) return node;
  }
  return nullptr;
}

engine::Node* AttachPointParameter::Get(AttachPointEnum attachPoint) const {
  // The value is the table index, so 4 gives the pelvis, though the record declares its fields in
  // another order. A negative value turns into a huge index and fails the range check.
  const auto index = static_cast<std::size_t>(attachPoint);
  if (index < kBones.size()) return (this->*kBones[index].field).get();
  engine::Console::error("AttachPoint returned a null");
  return nullptr;
}

void AttachPointParameter::describe(Class<AttachPointParameter>& c) { KEST_OPERATIONS(c, Init, get_child, Get); }

}  // namespace kest
