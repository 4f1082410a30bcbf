#include "lua/table.h"

#include "lua/runtime/script_values.h"

namespace kest::lua {

ValueList Function::call_for_results(Arguments arguments) const {
  const auto script = std::dynamic_pointer_cast<ScriptFunction>(callable());
  return script ? script->call_for_results(arguments) : ValueList{call(arguments)};
}

void Table::set_metatable(const Table& metatable) const {
  cast<LuaTable>(require(table_)).set_metatable(metatable.table_);
}

Value Table::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  Value found = get(path.substr(0, dot));
  if (dot == path.npos) return found;
  return found.is<Value::Table>() ? found.as<Table>().find(path.substr(dot + 1)) : Value();
}

Table Table::table(std::string_view path) const {
  const Value found = find(path);
  return found.is<Value::Table>() ? found.as<Table>() : Table();
}

Function Table::function(std::string_view path) const {
  const Value found = find(path);
  return found.is<Value::Function>() ? found.as<Function>() : Function();
}

Function Table::required_function(std::string_view path) const {
  Function found = function(path);
  if (!found) throw NullError("the scripts have no function " + std::string(path));
  return found;
}

}  // namespace kest::lua
