// The last launch stage, and the launcher's way to the game code: by name, through the type registry.
// A name that is not found gives nothing; for a class, a property or a field that is also logged.
#pragma once

#include <string_view>

#include "base/value.h"
#include "launch/enter_stage.h"

namespace kest {

namespace engine {
class Component;
class Node;
}  // namespace engine

class AssemblyLoader : public EnterStage {
 public:
  // The game code is linked in, so there is nothing to load.
  void init() override { is_inited_ = true; }
  bool keepWaiting() const override { return !is_inited_; }

  // "Name", or "Namespace.Name".
  static const TypeInfo* get_type(std::string_view type_name);
  static engine::Component* add_component(engine::Node& go, std::string_view type_name);
  static Value invoke(const Value& obj, std::string_view method, const ValueList& param);
  static Value invoke_static(std::string_view type_name, std::string_view method, const ValueList& param);
  // The class's "Instance", if that is a scene component.
  static engine::Component* get_singleton(std::string_view type_name);
  // Of a static property; `instance` is not used.
  static Value get_property_value(std::string_view type_name, std::string_view property_name, const Value& instance);
  static void set_component_value(engine::Component& component, std::string_view field_name, const Value& value);
  // The field's own type decides whether the items become a list or an array.
  static void set_component_lst_value(engine::Component& component, std::string_view field_name, ValueList value);
  static void set_component_array_value(engine::Component& component, std::string_view field_name, ValueList value);

  static void describe(Class<AssemblyLoader>& c);

 private:
  static inline bool is_inited_ = false;
};

}  // namespace kest
