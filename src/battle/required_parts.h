// Looks up what a battle scene, a fighter model or a bar template must carry, with an error that says what is missing.
#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace kest {

inline engine::Node& required_child(const engine::Node& parent, std::string_view path) {
  if (engine::Node* child = parent.find(path)) return *child;
  throw NullError(parent.name + " has no child " + std::string(path));
}

template <class T>
T& required_component(const engine::Node& node) {
  if (T* component = node.get<T>()) return *component;
  throw NullError(node.name + " has no " + type_name(typeid(T)));
}

// On the node or below it.
template <class T>
T& required_in_children(const engine::Node& node, bool include_inactive = false) {
  if (T* component = node.get_in_children<T>(include_inactive)) return *component;
  throw NullError(node.name + " has no " + type_name(typeid(T)) + " on or below it");
}

}  // namespace kest
