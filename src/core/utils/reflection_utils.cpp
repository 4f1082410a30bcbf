/*
 * Reaches the members of described classes by name. The overloads without a type take it from the
 * target's Ref and pass on to those with one, which search through `find_member` and let the Field
 * they find do the reading or writing. A ReflectionHandle goes straight to `find_of_kind` instead:
 * it looks for fields only, logs nothing, and remembers each result, misses included.
 */
#include "core/utils/reflection_utils.h"

#include "base/describe.h"
#include "core/utils/utils.h"

namespace kest {
namespace {

const TypeInfo* class_of(const Value& target) {
  // The result of `get_if` is dereferenced without a check below, so this test has to come first.
  if (!target.is<Ref>()) throw_mismatch("object", target);
  return target.get_if<Ref>()->type;
}

// Needs kPublic and the bit for the field's kind: 24 (kPublic + kStatic) selects static members
// only, and 4 (kInstance alone) selects none. kNonPublic is not looked at.
bool is_selected(const Field& field, int flags) {
  return (flags & ReflectionUtils::kPublic) &&
         (flags & (field.is_static ? ReflectionUtils::kStatic : ReflectionUtils::kInstance));
}

// Goes from the class up through its bases, so the nearest match hides those further up. A
// namesake of the other kind, or one the flags leave out, does not end the search.
const Field* find_of_kind(const TypeInfo* type, std::string_view name, bool property, int flags) {
  for (; type; type = type->base) {
    for (const Field& field : type->fields) {
      if (field.name == name && field.is_property() == property && is_selected(field, flags)) return &field;
    }
  }
  return nullptr;
}

const Field* find_member(const TypeInfo& type, std::string_view name, int flags) {
  // Properties are tried through the whole chain of bases before fields, so a base's property wins
  // over a derived class's own field.
  for (const bool property : {true, false}) {
    if (const Field* found = find_of_kind(&type, name, property, flags)) return found;
  }
  const std::string full_name = type.name_space.empty() ? type.name : type.name_space + "." + type.name;
  Utils::log_format()("Could not find member \"{0}\" matching type {1}!", name, full_name);
  return nullptr;
}

}  // namespace

Value ReflectionUtils::get_value(const Value& target, std::string_view member, int flags) {
  return get_value(target, class_of(target), member, flags);
}

Value ReflectionUtils::get_value(const Value& target, const TypeInfo* type, std::string_view member, int flags) {
  const Field* found = find_member(require(type), member, flags);
  return found ? found->get(target) : Value();
}

void ReflectionUtils::set_value(const Value& target, std::string_view member, const Value& val, int flags) {
  set_value(target, class_of(target), member, val, flags);
}

void ReflectionUtils::set_value(const Value& target, const TypeInfo* type, std::string_view member, const Value& val,
                                int flags) {
  if (const Field* found = find_member(require(type), member, flags)) found->set(target, val);
}

std::vector<const TypeInfo*> ReflectionUtils::get_types(std::string_view nameSpace) {
  std::vector<const TypeInfo*> types;
  for (const TypeInfo* type : all_types()) {
    if (type->name_space == nameSpace) types.push_back(type);
  }
  return types;
}

Value ReflectionUtils::ReflectionHandle::get_field_value(const Value& object, const std::string& field) {
  const auto [entry, is_new] = field_dic_.try_emplace(field);
  // A new entry starts as null and stays null on a miss, so a missing name is not searched for
  // again.
  if (is_new) entry->second = find_of_kind(type_, field, false, k_AllFlags);
  return entry->second ? entry->second->get(object) : Value();
}

void ReflectionUtils::ReflectionHandle::describe(Class<ReflectionHandle>& c) {
  c.constructor<const TypeInfo*>();
  KEST_OPERATIONS(c, get_field_value);
}

void ReflectionUtils::describe(Class<ReflectionUtils>& c) {
  using Any = const Value&;
  using Name = std::string_view;
  register_class<ReflectionHandle>();
  KEST_MEMBERS(c, k_AllFlags);
  KEST_OPERATIONS(c, get_types);
  c.operation("get_value", overload<Any, Name, int>(&get_value)).defaults(k_AllFlags);
  c.operation("get_value", overload<Any, const TypeInfo*, Name, int>(&get_value)).defaults(k_AllFlags);
  c.operation("set_value", overload<Any, Name, Any, int>(&set_value)).defaults(k_AllFlags);
  c.operation("set_value", overload<Any, const TypeInfo*, Name, Any, int>(&set_value)).defaults(k_AllFlags);
}

}  // namespace kest
