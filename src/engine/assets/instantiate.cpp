/*
 * Copies a tree in two passes: the first makes all nodes and components and notes which copy
 * stands for which original, the second copies the components' fields and swaps references through
 * those notes. The instantiate functions rename such a copy and add it to the current scene.
 * load_scene clones the content of the asset, so that the asset itself stays unchanged, and puts
 * the copied roots in place of the old ones.
 */
#include "engine/assets/instantiate.h"

#include <optional>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/scene.h"

namespace kest::engine {
namespace {

class Cloner {
 public:
  std::shared_ptr<Node> clone(const Node& original) {
    auto copy = copy_nodes(original);
    // The notes must be complete before the first field is copied, since a component may refer to
    // a node that comes later in the tree.
    for (const auto& [from, to] : components_) copy_fields(to_value(*from), to_value(*to));
    return copy;
  }

 private:
  std::shared_ptr<Node> copy_nodes(const Node& original) {
    auto copy = std::make_shared<Node>();
    Node::kest_fields<Node>([&](std::string_view, auto member) { (*copy).*member = original.*member; });
    // Takes the node's own flag, not the state that results from its parents.
    copy->set_active(original.active_self());
    copies_[&original] = copy.get();
    for (const auto& component : original.components()) copy_component(*component, *copy);
    for (const auto& child : original.children()) copy->add_child(copy_nodes(*child));
    return copy;
  }

  void copy_component(const Component& original, Node& holder) {
    const TypeInfo* type = find_type(typeid(original));
    // A copy starts as a default object, so a single component that cannot be made this way fails
    // the whole clone.
    if (!type || !type->make_default) throw NotSupportedError(type_name(typeid(original)) + " cannot be cloned");
    Component& copy = holder.add_component(type->make_default().as<std::shared_ptr<Component>>());
    copy.set_enabled(original.enabled());
    copies_[&original] = &copy;
    components_.emplace_back(&original, &copy);
  }

  void copy_fields(const Value& from, const Value& to) const {
    for (const Field* field : from.get_if<Ref>()->type->data_fields()) {
      if (!field->writable()) continue;
      const Value value = field->get(from);
      // An empty result means that the value is taken over unchanged, which is how assets stay
      // shared.
      if (!value.is<Value::Function>()) field->set(to, remapped(value).value_or(value));
    }
  }

  // Nothing if the value refers to no part of the tree and can be taken as it is.
  std::optional<Value> remapped(const Value& value) const {
    if (const auto* ref = value.get_if<Ref>()) return ref->life ? remapped_object(*ref) : remapped_record(value);
    if (const auto* list = value.get_if<Value::List>()) {
      ValueList items = **list;
      bool changed = false;
      // The operator |= does not stop early. With || the items after the first changed one would
      // keep pointing into the original.
      for (Value& item : items) changed |= remap(item);
      if (changed) return Value(std::move(items));
    }
    if (const auto* map = value.get_if<Value::Map>()) {
      ValueMap entries = **map;
      bool changed = false;
      for (auto& entry : entries) changed |= remap(entry.second);
      if (changed) return Value(std::move(entries));
    }
    return std::nullopt;
  }

  bool remap(Value& value) const {
    const auto other = remapped(value);
    if (other) value = *other;
    return other.has_value();
  }

  std::optional<Value> remapped_object(const Ref& ref) const {
    // A reference to a dead object becomes nil in the copy. That is a change, unlike the empty
    // result for an object outside the tree.
    if (!ref.alive()) return Value();
    const auto found = copies_.find(static_cast<const Object*>(ref.address));
    return found == copies_.end() ? std::nullopt : std::optional(to_value(*found->second));
  }

  std::optional<Value> remapped_record(const Value& record) const {
    const TypeInfo& type = *record.get_if<Ref>()->type;
    // Such a record cannot be rebuilt, so it is taken as it is.
    if (!type.make_default) return std::nullopt;
    for (const Field* field : type.data_fields()) {
      // One field that points into the tree is enough to rebuild the record; copy_fields then
      // handles all its fields, including nested records.
      if (!remapped(field->get(record))) continue;
      Value copy = type.make_default();
      copy_fields(record, copy);
      return copy;
    }
    return std::nullopt;
  }

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

std::shared_ptr<Node> instance_of(const Node& original) {
  auto copy = clone_tree(original);
  copy->name += "(Clone)";
  copy->survives_scene_load = false;
  return copy;
}

}  // namespace

std::shared_ptr<Node> clone_tree(const Node& original) { return Cloner().clone(original); }

Node& instantiate(const Node& original, Node* parent) { return Scene::current().add(instance_of(original), parent); }

Node& instantiate(const Node& original, Vector3 position, Quaternion rotation, Node* parent) {
  auto copy = instance_of(original);
  // The position is in the world, but the node stores it relative to its parent: under an
  // unrotated, unscaled parent at (10, 0, 0), the position (12, 0, 0) becomes (2, 0, 0).
  copy->local_position = parent ? parent->inverse_transform_point(position) : position;
  copy->local_rotation = parent ? parent->rotation().inverse() * rotation : rotation;
  return Scene::current().add(std::move(copy), parent);
}

void load_scene(const SceneAsset& scene) {
  // The copied holder goes at once, which sets its children free.
  const auto roots = clone_tree(require(scene.content))->children();
  // The clone is finished by now, so an error in it leaves the current scene as it was.
  Scene::current().unload();
  Scene::current().name = scene.name;
  Scene::current().add_together(roots);
}

}  // namespace kest::engine
