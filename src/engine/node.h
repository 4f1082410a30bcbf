// One object of the scene graph: a name, a place relative to its parent, a layer, components and children.
// The Scene owns the roots and each node its children; everyone else holds a Handle<Node>.
// A tree outside the scene (a template, or one being built) is never active, so its components hear nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "engine/component.h"

namespace kest {
class TypeInfo;
}

namespace kest::engine {

class Node final : public Object {
 public:
  // A node outside the scene.
  explicit Node(std::string name = {}) : name(std::move(name)) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  // A new node in the scene, or below `parent`.
  static Node& create(std::string name, Node* parent = nullptr);
  // With its children, at the end of the frame in which `delay` seconds of game time have passed.
  void destroy(float delay = 0);

  std::string name;
  int layer = 0;
  Vector3 local_position;
  Quaternion local_rotation;
  Vector3 local_scale = Vector3::one;
  bool survives_scene_load = false;  // counts on a root only
  KEST_FIELDS(name, layer, local_position, local_rotation, local_scale, survives_scene_load);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  // The place in the world.
  Vector3 position() const { return parent_ ? parent_->transform_point(local_position) : local_position; }
  Quaternion rotation() const { return parent_ ? parent_->rotation() * local_rotation : local_rotation; }
  // Ignores the skew that a turned child of an unevenly scaled parent has.
  Vector3 world_scale() const { return parent_ ? scale(parent_->world_scale(), local_scale) : local_scale; }
  void set_position(Vector3 position);
  void set_rotation(Quaternion rotation);
  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  void look_at(Vector3 point) { set_rotation(Quaternion::look_rotation(point - position())); }
  Vector3 transform_point(Vector3 local) const;
  Vector3 inverse_transform_point(Vector3 world) const;

  Node* parent() const { return parent_; }
  // The top of its tree, which is the node itself if it has no parent.
  Node& root() { return parent_ ? parent_->root() : *this; }
  const Node& root() const { return parent_ ? parent_->root() : *this; }
  // Null makes it a root. Both must be on the same side of the scene's edge, and no node may get below itself.
  void set_parent(Node* parent, bool keep_world_place = true);
  // Takes a tree that is outside the scene and has no parent.
  Node& add_child(std::shared_ptr<Node> child);
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *checked_at(children_, index); }
  int sibling_index() const;
  void set_sibling_index(int index);
  // Also true for the node itself.
  bool is_below(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->is_below(ancestor)); }
  // The descendant at "a/b/c", active or not; null if there is none.
  Node* find(std::string_view path) const;
  // The names from the root down, joined by "/".
  std::string path() const { return parent_ ? parent_->path() + "/" + name : name; }
  // This node and those below it, depth first: all, or those that `active_self` leaves switched on.
  std::vector<Node*> subtree(bool include_inactive = false);

  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(add_component(std::make_shared<T>(std::forward<Args>(args)...)));
  }
  Component& add_component(std::shared_ptr<Component> component);
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // The first component of a class or interface, or null.
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // The same for a registered class, which scripts and documents name.
  Component* find_component(const TypeInfo& type) const;
  // Calls the operation of that name, with `argument`, on each component whose registered class describes one.
  // A failure is logged and ends that call alone.
  void send_message(std::string_view operation, const Value& argument) const;
  template <class T>
  T& get_or_add() {
    T* found = get<T>();
    return found ? *found : add<T>();
  }
  template <class T>
  T* get_in_parents() const {
    T* found = get<T>();
    return found || !parent_ ? found : parent_->get_in_parents<T>();
  }
  // In the order of `subtree`.
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    T* found = get<T>();
    for (auto next = children_.begin(); !found && next != children_.end(); ++next) {
      if (include_inactive || (*next)->active_self_) found = (*next)->template get_in_children<T>(include_inactive);
    }
    return found;
  }
  template <class T>
  std::vector<T*> all_in_children(bool include_inactive = false) {
    std::vector<T*> all;
    for (const Node* node : subtree(include_inactive)) {
      for (const auto& component : node->components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    }
    return all;
  }

  static void describe(Class<Node>& c);

 private:
  friend class Scene;
  std::vector<std::shared_ptr<Node>>* siblings() const;
  std::shared_ptr<Node> detach();
  void enter_scene();
  void update_activity();
  void mark_activity();
  void refresh_components();
  void announce_destruction();
  void bury();

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool in_scene_ = false;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool dying_ = false;
};

}  // namespace kest::engine
