/*
 * Lets the launcher reach game classes by name: it finds types, adds components, calls methods,
 * and reads or writes values. Lookups of a class by name go through get_type, which logs a miss
 * and returns null, and the callers turn that into an empty result. Calls on an object and writes
 * to a component take the type from the reference instead. The setters for lists and arrays both
 * end in set_component_value.
 */
#include "launch/assembly_loader.h"

#include "base/describe.h"
#include "base/format.h"
#include "engine/console.h"
#include "engine/node.h"

namespace kest {

using engine::Component;
using engine::Console;

namespace {

// The namespace "ui" and the name "Shop" give "ui.Shop"; without a namespace there is no leading
// dot.
std::string full_name(const TypeInfo& type) {
  return type.name_space.empty() ? type.name : type.name_space + "." + type.name;
}

}  // namespace

const TypeInfo* AssemblyLoader::get_type(std::string_view type_name) {
  // The first match in the registry's order wins. If two namespaces share a short name, the caller
  // needs the full one to choose between them.
  for (const TypeInfo* type : all_types()) {
    if (type->name == type_name || full_name(*type) == type_name) return type;
  }
  Console::error(format_text("[AssemblyLoader][add_component]not found valid  type {0}", type_name));
  return nullptr;
}

Component* AssemblyLoader::add_component(engine::Node& go, std::string_view type_name) {
  const TypeInfo* type = get_type(type_name);
  // Passes on the registered short name, whichever form the caller used. A null from the lookup or
  // from the creation leaves the node as it was.
  auto component = type ? create_object<Component>(type->name) : nullptr;
  // The object is moved into the node, so the caller gets a plain pointer that owns nothing.
  return component ? &go.add_component(std::move(component)) : nullptr;
}

Value AssemblyLoader::invoke(const Value& obj, std::string_view method, const ValueList& param) {
  // The method is searched in the type the reference carries, so `obj` has to hold a reference.
  const Method* found = require(obj.get_if<Ref>()).type->find_method(method);
  if (!found) return {};
  // A method called on an object takes that object as its first argument: two parameters make a
  // list of three.
  ValueList arguments{obj};
  arguments.insert(arguments.end(), param.begin(), param.end());
  return found->call(arguments);
}

Value AssemblyLoader::invoke_static(std::string_view type_name, std::string_view method, const ValueList& param) {
  const TypeInfo* type = get_type(type_name);
  const Method* found = type ? type->find_method(method) : nullptr;
  // Nothing is put in front of `param` here, so it has to hold the method's complete arguments.
  return found ? found->call(param) : Value();
}

Component* AssemblyLoader::get_singleton(std::string_view type_name) {
  // Goes through the property lookup, so a missing class or a missing "Instance" is logged there.
  return detail::pointer_in<Component>(get_property_value(type_name, "Instance", {}));
}

Value AssemblyLoader::get_property_value(std::string_view type_name, std::string_view property_name,
                                         const Value& /*instance*/) {
  const TypeInfo* type = get_type(type_name);
  if (!type) return {};
  // The getter receives an empty value in place of an object, so this suits properties that need
  // none.
  if (const Field* property = type->find_field(property_name)) return property->get({});
  Console::error(format_text("[AssemblyLoader][add_component]not found property named {0} for type {1}", property_name,
                             type_name));
  return {};
}

void AssemblyLoader::set_component_value(Component& component, std::string_view field_name, const Value& value) {
  // Wrapping the component gives both the type to search and the object that the field's setter
  // needs.
  const Value self = to_value(component);
  const TypeInfo& type = *require(self.get_if<Ref>()).type;
  // Returns on a hit, so the error below is logged for a missing field alone.
  if (const Field* field = type.find_field(field_name)) return field->set(self, value);
  Console::error(format_text("[AssemblyLoader][set_component_value]not found field info {0} for type {1}", field_name,
                             full_name(type)));
}

void AssemblyLoader::set_component_lst_value(Component& component, std::string_view field_name, ValueList value) {
  // The items travel as one value, moved and not copied, and the field's setter receives them
  // together.
  set_component_value(component, field_name, Value(std::move(value)));
}

void AssemblyLoader::set_component_array_value(Component& component, std::string_view field_name, ValueList value) {
  set_component_lst_value(component, field_name, std::move(value));
}

void AssemblyLoader::describe(Class<AssemblyLoader>& c) {
  KEST_OPERATIONS(c, get_type, add_component, invoke, invoke_static, get_singleton, get_property_value,
                  set_component_value, set_component_lst_value, set_component_array_value);
}

}  // namespace kest
