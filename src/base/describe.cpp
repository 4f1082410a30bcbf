/*
 * Files overloads of one name under a single Method, and makes getters into fields whose type
 * stays void unless a setter gives one.
 */
#include "base/describe.h"

#include <algorithm>

namespace kest::detail {

Operation& add_operation(std::vector<Method>& methods, std::string_view name, Operation operation) {
  const auto found = std::ranges::find(methods, name, &Method::name);
  Method& method = found != methods.end() ? *found : methods.emplace_back(Method{std::string(name), {}});
  return method.overloads.emplace_back(std::move(operation));
}

Field property_field(std::string_view name, Operation getter) {
  Field field;
  field.name = name;
  field.type = &typeid(void);
  // A getter that needs an object has it as a parameter.
  field.is_static = getter.parameters.empty();
  field.getter = std::move(getter);
  return field;
}

}  // namespace kest::detail
