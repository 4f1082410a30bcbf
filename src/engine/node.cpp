/*
 * Keeps a tree of nodes and their components consistent while it is built, moved, switched on and
 * off and torn down. A link has two halves, the owner's list and the child's raw parent_, and both
 * must change together. World places are not stored but worked out by climbing the parents.
 * Activity is stored: mark_activity recomputes it downwards, and only then does refresh_components
 * let the components react. Destruction also takes two passes: announce_destruction while the tree
 * still hangs together, then bury, which takes it apart from the leaves up.
 */
#include "engine/node.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/assets/instantiate.h"
#include "engine/console.h"
#include "engine/scene.h"

namespace kest::engine {
namespace {

// A scale of 0 has no inverse; the coordinate then counts as 0.
Vector3 unscale(Vector3 v, Vector3 by) {
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

bool is_of(const Component& component, const TypeInfo& type) {
  const TypeInfo* actual = find_type(typeid(component));
  return actual && actual->is_a(type);
}

Component* component_of(const Node& node, const TypeInfo* type) { return node.find_component(require(type)); }

std::vector<Component*> components_below(Node& node, const TypeInfo* type, bool include_inactive) {
  const TypeInfo& wanted = require(type);
  auto all = node.all_in_children<Component>(include_inactive);
  std::erase_if(all, [&](const Component* each) { return !is_of(*each, wanted); });
  return all;
}

Component& add_component_of(Node& node, const TypeInfo* type) {
  auto component = create_object<Component>(require(type).name);
  if (!component) throw ArgumentError(type->name + " is not a component that can be added");
  return node.add_component(std::move(component));
}

}  // namespace

Node::~Node() {
  // A child may outlive its parent if someone else shares it, and its raw parent_ would then
  // dangle.
  for (const auto& child : children_) child->parent_ = nullptr;
  for (const auto& component : components_) component->end_life();
}

Node& Node::create(std::string name, Node* parent) {
  return Scene::current().add(std::make_shared<Node>(std::move(name)), parent);
}

void Node::destroy(float delay) {
  if (in_scene_ && !dying_) Scene::current().destroy_later(*this, delay);
}

void Node::set_active(bool active) {
  active_self_ = active;
  update_activity();
}

void Node::set_position(Vector3 position) {
  local_position = parent_ ? parent_->inverse_transform_point(position) : position;
}

void Node::set_rotation(Quaternion rotation) {
  local_rotation = parent_ ? parent_->rotation().inverse() * rotation : rotation;
}

Vector3 Node::transform_point(Vector3 local) const {
  // Scale, then turn, then move, then the same again in each parent. Unturned, with scale 2 and
  // position 10, a local x of 3 becomes 3 * 2 + 10 = 16.
  const Vector3 in_parent = local_position + local_rotation * scale(local, local_scale);
  return parent_ ? parent_->transform_point(in_parent) : in_parent;
}

Vector3 Node::inverse_transform_point(Vector3 world) const {
  // Undoes transform_point in the opposite order, so the outermost parent comes off first: 16
  // gives (16 - 10) / 2 = 3.
  const Vector3 in_parent = parent_ ? parent_->inverse_transform_point(world) : world;
  return unscale(local_rotation.inverse() * (in_parent - local_position), local_scale);
}

void Node::set_parent(Node* parent, bool keep_world_place) {
  if (parent == parent_ || dying_) return;
  if (parent && parent->is_below(*this)) throw ArgumentError(path() + " cannot be moved below itself");
  // A null parent asks for a place among the scene's roots, which only a node in the scene can
  // have; so siblings() below is not null.
  if (parent ? parent->in_scene_ != in_scene_ : !in_scene_) throw StateError(path() + " cannot cross the scene's edge");
  // Read before detach clears parent_, since all three depend on the old parents.
  const Vector3 old_position = position();
  const Quaternion old_rotation = rotation();
  const Vector3 old_scale = world_scale();
  auto self = detach();
  parent_ = parent;
  siblings()->push_back(std::move(self));
  if (keep_world_place) {
    set_position(old_position);
    set_rotation(old_rotation);
    local_scale = parent ? unscale(old_scale, parent->world_scale()) : old_scale;
  }
  update_activity();
}

Node& Node::add_child(std::shared_ptr<Node> child) {
  Node& added = require(child);
  if (!alive()) throw NullError(name + " has been destroyed");
  // The last test refuses the top of the very tree that this node is in, which would close a loop.
  if (added.parent_ || added.in_scene_ || is_below(added)) throw StateError(added.name + " has a place already");
  added.parent_ = this;
  children_.push_back(std::move(child));
  // Activity depends on in_scene_, so the whole subtree must enter before it is marked.
  if (in_scene_) {
    added.enter_scene();
    added.update_activity();
  }
  return added;
}

// Null for a parentless node outside the scene, which no list owns.
std::vector<std::shared_ptr<Node>>* Node::siblings() const {
  if (parent_) return &parent_->children_;
  return in_scene_ ? &Scene::current().roots_ : nullptr;
}

std::shared_ptr<Node> Node::detach() {
  // Taken before the erase, which may drop the last other owner. in_scene_ stays as it was, so for
  // a node in the scene siblings() then means the roots.
  auto self = share(*this);
  if (auto* list = siblings()) std::erase(*list, self);
  parent_ = nullptr;
  return self;
}

int Node::sibling_index() const {
  const auto* list = siblings();
  return list ? static_cast<int>(std::ranges::find(*list, this, &std::shared_ptr<Node>::get) - list->begin()) : 0;
}

void Node::set_sibling_index(int index) {
  auto* list = siblings();
  if (!list) return;
  auto self = share(*this);
  std::erase(*list, self);
  // The index counts without the node itself: in a, b, c, moving a to 2 gives b, c, a, and 9 is
  // clamped to the same 2.
  list->insert(list->begin() + clamp(index, 0, static_cast<int>(list->size())), std::move(self));
}

Node* Node::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // Siblings may share a name, so the search goes on: with two children a, "a/b" is found below
    // the second if the first has no b.
    if (Node* found = slash == path.npos ? child.get() : child->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Node*> Node::subtree(bool include_inactive) {
  std::vector<Node*> nodes = {this};
  for (const auto& child : children_) {
    if (!include_inactive && !child->active_self_) continue;
    const auto below = child->subtree(include_inactive);
    nodes.insert(nodes.end(), below.begin(), below.end());
  }
  return nodes;
}

Component* Node::find_component(const TypeInfo& type) const {
  const auto found = std::ranges::find_if(components_, [&](const auto& each) { return is_of(*each, type); });
  return found == components_.end() ? nullptr : found->get();
}

void Node::send_message(std::string_view operation, const Value& argument) const {
  // Works on a copy, as an operation may add or remove components; the copy also keeps each one
  // alive through its call.
  for (const auto& component : std::vector(components_)) {
    const Component& receiver = *component;
    const TypeInfo* type = find_type(typeid(receiver));
    const Method* method = type ? type->find_method(operation) : nullptr;
    if (method) guarded([&] { method->call(to_values(receiver, argument)); });
  }
}

Component& Node::add_component(std::shared_ptr<Component> component) {
  Component& added = require(component);
  if (!alive()) throw NullError(name + " has been destroyed");
  if (added.node_ || added.dying_) throw StateError("the component belongs to a node already");
  added.node_ = this;
  components_.push_back(std::move(component));
  if (in_scene_) added.enter_scene();
  added.refresh();
  return added;
}

void Node::enter_scene() {
  in_scene_ = true;
  for (const auto& component : components_) component->enter_scene();
  for (const auto& child : children_) child->enter_scene();
}

// The whole subtree is marked before any component hears of it.
void Node::update_activity() {
  const bool before = active_in_hierarchy_;
  mark_activity();
  if (active_in_hierarchy_ != before) refresh_components();
}

void Node::mark_activity() {
  const bool active = in_scene_ && active_self_ && !dying_ && (!parent_ || parent_->active_in_hierarchy_);
  // Children depend on what is above them only through this flag, so if it has not changed, the
  // walk can stop here.
  if (std::exchange(active_in_hierarchy_, active) == active) return;
  for (const auto& child : children_) child->mark_activity();
}

void Node::refresh_components() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
  for (std::size_t i = 0; i < children_.size();) {
    Node* child = children_[i].get();
    child->refresh_components();
    // A callback that moved children about sends the walk back to the first; a second refresh changes nothing.
    i = i < children_.size() && children_[i].get() == child ? i + 1 : 0;
  }
}

// Parents hear first, and may still move children to safety.
void Node::announce_destruction() {
  // With dying_ set first, the update switches an active subtree off, so its components are
  // refreshed as inactive before they hear of the destruction.
  dying_ = true;
  update_activity();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->announce_destruction();
  // The copy keeps the children alive during callbacks, and the test skips those moved elsewhere
  // meanwhile. Once a child's own dying_ is set, set_parent ignores it.
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this) child->announce_destruction();
  }
}

void Node::bury() {
  // Keeps the node alive to the end, and must come while in_scene_ is still true, or a root would
  // not be found in the scene's list. Each child buried next takes itself out of children_, which
  // ends that loop.
  const auto self = detach();
  while (!children_.empty()) children_.back()->bury();
  for (const auto& component : components_) component->end_life();
  in_scene_ = false;
  end_life();
  components_.clear();
}

void Node::describe(Class<Node>& c) {
  KEST_GETTERS(c, active_self, active_in_hierarchy, parent, child_count, world_scale, forward, right, up, path);
  KEST_OPERATIONS(c, set_active, look_at, transform_point, inverse_transform_point, find, is_below);
  c.property("position", &Node::position, &Node::set_position);
  c.property("rotation", &Node::rotation, &Node::set_rotation);
  c.property("sibling_index", &Node::sibling_index, &Node::set_sibling_index);
  c.property("children", &Node::children);
  c.operation("create", &Node::create).defaults(nullptr);
  c.operation("instantiate", overload<const Node&, Node*>(&instantiate)).defaults(nullptr);
  c.operation("destroy", &Node::destroy).defaults(0.0f);
  c.operation("set_parent", &Node::set_parent).defaults(true);
  c.operation("add", &add_component_of);
  c.operation("get", &component_of);
  c.operation("all_in_children", &components_below).defaults(false);
}

}  // namespace kest::engine
