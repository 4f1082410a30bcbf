#include "lua/runtime/binding.h"

#include <algorithm>

#include "base/type_info.h"
#include "lua/runtime/values.h"

// Every C function here that serves a class is a closure with the class as its first upvalue. The second is a Method,
// or the class's member table: a function for each operation and a Field's address for each field, by name.

namespace kest::lua {
namespace {

constexpr std::string_view kIndexer = "Item";
constexpr std::size_t kBusyLookups = 200;
constexpr int kSecondUpvalue = lua_upvalueindex(2);

template <class T>
const T& pointer_at(lua_State* thread, int index) {
  return *static_cast<const T*>(lua_touserdata(thread, index));
}

void push_pointer(lua_State* thread, const void* pointer) { lua_pushlightuserdata(thread, const_cast<void*>(pointer)); }

const TypeInfo& served_class(lua_State* thread) { return pointer_at<TypeInfo>(thread, lua_upvalueindex(1)); }

// For error texts.
std::string_view key_at(lua_State* thread, int index) {
  return lua_type(thread, index) == LUA_TSTRING ? text_at(thread, index) : kIndexer;
}

// Operations.

int call_with_stack(lua_State* thread, const Method& method) {
  StackArguments storage;
  const Arguments arguments = storage.take(thread);
  // The usual call has one form and all its arguments, and goes straight to the function.
  const Operation& operation = method.overloads.size() == 1 ? method.overloads.front() : method.resolve(arguments);
  const bool complete = arguments.size() == operation.parameters.size();
  const Value result = complete ? operation.invoke(operation.function, arguments) : operation.call(arguments);
  if (operation.returns_nothing) return 0;
  if (operation.returns_several) return push_all(thread, **result.get_if<Value::List>());
  push(thread, result);
  return 1;
}

int call_method(lua_State* thread) {
  const auto& method = pointer_at<Method>(thread, kSecondUpvalue);
  const auto owner = [thread]() -> const std::string& { return served_class(thread).name; };
  return raising(thread, owner, method.name, [&] { return call_with_stack(thread, method); });
}

// Lua passes the operand twice.
int call_unary_operator(lua_State* thread) {
  lua_settop(thread, 1);
  return call_method(thread);
}

// Things of two classes are unequal; without an operation `__eq`, a record equals only itself.
int compare(lua_State* thread) {
  const auto ref_at = [&](int index) {
    const Box* box = Box::at(thread, index);
    return box ? box->content().get_if<Ref>() : nullptr;
  };
  const Ref* left = ref_at(1);
  const Ref* right = ref_at(2);
  const bool comparable = left && right && left->type == right->type && left->alive() && right->alive();
  if (comparable && lua_touserdata(thread, kSecondUpvalue)) return call_method(thread);
  lua_pushboolean(thread, comparable && left->address == right->address);
  return 1;
}

void push_method(lua_State* thread, const TypeInfo& type, const Method* method, lua_CFunction caller) {
  push_pointer(thread, &type);
  push_pointer(thread, method);
  lua_pushcclosure(thread, caller, 2);
}

int to_text(lua_State* thread) {
  return raising(thread, served_class(thread).name, "to_string", [&] {
    push_text(thread, read(thread, 1).to_string());
    return 1;
  });
}

int construct(lua_State* thread) {
  const TypeInfo& type = served_class(thread);
  return raising(thread, type.name, "", [&] {
    lua_remove(thread, 1);
    StackArguments arguments;
    push(thread, type.construct(arguments.take(thread)));
    return 1;
  });
}

// Names below `Kest`.

int index_scope(lua_State* thread);

// A table that stands for the part of dotted type names before `prefix`'s end.
void push_scope(lua_State* thread, std::string_view prefix) {
  lua_newtable(thread);
  lua_newtable(thread);
  push_text(thread, prefix);
  lua_pushcclosure(thread, &index_scope, 1);
  lua_setfield(thread, -2, "__index");
  lua_setmetatable(thread, -2);
}

bool push_named(lua_State* thread, const std::string& name) {
  const std::string prefix = name + ".";
  if (const TypeInfo* type = find_type(name)) {
    push_class(thread, *type);
  } else if (std::ranges::any_of(all_types(), [&](const TypeInfo* each) { return each->name.starts_with(prefix); })) {
    push_scope(thread, prefix);
  } else {
    return false;
  }
  return true;
}

int index_scope(lua_State* thread) {
  const std::string name = std::string(text_at(thread, lua_upvalueindex(1))) + luaL_checkstring(thread, 2);
  return raising(thread, "Kest", name, [&] {
    luaL_checktype(thread, 1, LUA_TTABLE);
    if (!push_named(thread, name)) throw IndexError("no such class");
    lua_pushvalue(thread, 2);
    lua_pushvalue(thread, -2);
    lua_rawset(thread, 1);
    return 1;
  });
}

int is_alive(lua_State* thread) {
  const Box* box = Box::at(thread, 1);
  const Ref* ref = box ? box->content().get_if<Ref>() : nullptr;
  lua_pushboolean(thread, ref && ref->alive());
  return 1;
}

// Members. The stack holds the instance or the class, the key, and for an assignment the value.

bool is_class(const Value& value) { return value.is<const TypeInfo*>(); }

// Takes what the member table gave off the stack.
const Field* pop_field(lua_State* thread, const Value& self) {
  const auto* field = static_cast<const Field*>(lua_touserdata(thread, -1));
  lua_pop(thread, 1);
  if (field && !field->is_static && is_class(self)) throw StateError("it belongs to an instance, not to the class");
  return field;
}

int call_indexer(lua_State* thread, const TypeInfo& type, const Value& self) {
  const Method* indexer = type.find_method(kIndexer);
  if (!indexer) throw IndexError("no such member");
  if (is_class(self)) lua_remove(thread, 1);
  return call_with_stack(thread, *indexer);
}

int read_member(lua_State* thread) {
  const TypeInfo& type = served_class(thread);
  const std::string_view key = key_at(thread, 2);
  return raising(thread, type.name, key, [&] {
    const Value self = read(thread, 1);
    if (const Field* field = pop_field(thread, self)) {
      push(thread, field->get(self));
      return 1;
    }
    if (is_class(self) && push_named(thread, type.name + "." + std::string(key))) return 1;
    return call_indexer(thread, type, self);
  });
}

int index_member(lua_State* thread);

// The third upvalue is the box that the table at index 1 serves.
int index_busy_box(lua_State* thread) {
  lua_copy(thread, lua_upvalueindex(3), 1);
  return index_member(thread);
}

// Pushes a table with the entries of the one at `index`: all, or only the functions.
void push_copy(lua_State* thread, int index, bool functions_only) {
  lua_newtable(thread);
  for (lua_pushnil(thread); lua_next(thread, index); lua_pop(thread, 1)) {
    if (functions_only && !lua_isfunction(thread, -1)) continue;
    lua_pushvalue(thread, -2);
    lua_pushvalue(thread, -2);
    lua_rawset(thread, -5);
  }
}

// Fields make `__index` a C function, and calling it costs half as much as the operation's own call. A table is
// faster, but what it passes its misses to must know the box. So a box that is used a lot gets such a table of its own.
void give_operation_table(lua_State* thread) {
  const int top = lua_gettop(thread);
  lua_getmetatable(thread, 1);
  push_copy(thread, top + 1, false);
  push_copy(thread, kSecondUpvalue, true);
  lua_newtable(thread);
  for (const int index : {lua_upvalueindex(1), kSecondUpvalue, 1}) lua_pushvalue(thread, index);
  lua_pushcclosure(thread, &index_busy_box, 3);
  lua_setfield(thread, -2, "__index");
  lua_setmetatable(thread, -2);
  lua_setfield(thread, -2, "__index");
  lua_setmetatable(thread, 1);
  lua_settop(thread, top);
}

int index_member(lua_State* thread) {
  lua_pushvalue(thread, 2);
  const int found = lua_rawget(thread, kSecondUpvalue);
  if (found != LUA_TFUNCTION && found != LUA_TNUMBER) return read_member(thread);
  if (Box* box = Box::at(thread, 1); box && ++box->operation_lookups == kBusyLookups) give_operation_table(thread);
  return 1;
}

int assign_member(lua_State* thread) {
  const TypeInfo& type = served_class(thread);
  return raising(thread, type.name, key_at(thread, 2), [&] {
    const Value self = read(thread, 1);
    lua_pushvalue(thread, 2);
    const int found = lua_rawget(thread, kSecondUpvalue);
    const Field* field = pop_field(thread, self);
    if (found == LUA_TNIL) return call_indexer(thread, type, self);
    if (!field) throw StateError("it is not a field");
    field->set(self, read(thread, 3));
    return 0;
  });
}

// A class's own members hide those of its bases.
void add_members(lua_State* thread, const TypeInfo& served, const TypeInfo& type) {
  if (type.base) add_members(thread, served, *type.base);
  for (const Method& method : type.methods) {
    push_method(thread, served, &method, &call_method);
    lua_setfield(thread, -2, method.name.c_str());
  }
  for (const Field& field : type.fields) {
    push_pointer(thread, &field);
    lua_setfield(thread, -2, field.name.c_str());
  }
}

// Of a class with an indexer, these names are keys for its instances: `func_para.pkg[func_para.WAIT_TO_FIGHT]`.
void drop_static_fields(lua_State* thread, const TypeInfo& type) {
  for (const Field& field : type.fields) {
    if (!field.is_static) continue;
    lua_pushnil(thread);
    lua_setfield(thread, -2, field.name.c_str());
  }
}

void add_enumerators(lua_State* thread, const EnumInfo& enumeration) {
  for (const auto& [name, value] : enumeration.enumerators()) {
    lua_pushinteger(thread, value);
    lua_setfield(thread, -2, name.c_str());
  }
}

int list_enumerators(lua_State* thread) {
  lua_getglobal(thread, "next");
  lua_newtable(thread);
  add_enumerators(thread, *served_class(thread).enumeration);
  return 2;
}

// The upvalues are an array of keys and values in turn, and how much of it has been given.
int next_entry(lua_State* thread) {
  const lua_Integer given = lua_tointeger(thread, kSecondUpvalue);
  lua_pushinteger(thread, given + 2);
  lua_replace(thread, kSecondUpvalue);
  lua_rawgeti(thread, lua_upvalueindex(1), given + 1);
  lua_rawgeti(thread, lua_upvalueindex(1), given + 2);
  return 2;
}

// The second upvalue is an operation that gives a map. It is walked in its own order, which a Lua table would lose.
int list_entries(lua_State* thread) {
  const auto& method = pointer_at<Method>(thread, kSecondUpvalue);
  return raising(thread, served_class(thread).name, method.name, [&] {
    const Value self = read(thread, 1);
    ValueList in_turn;
    for (const auto& [key, value] : method.call({&self, 1}).entries()) in_turn.insert(in_turn.end(), {key, value});
    push(thread, Value(std::move(in_turn)));
    lua_pushinteger(thread, 0);
    lua_pushcclosure(thread, &next_entry, 2);
    return 1;
  });
}

// Metatables.

// Pushes one with what a class and its instances have in common, and leaves the member table above it.
void begin_metatable(lua_State* thread, const TypeInfo& type) {
  Box::new_metatable(thread, type.name);
  lua_newtable(thread);
  add_members(thread, type, type);
  if (type.enumeration) add_enumerators(thread, *type.enumeration);
}

void add_metamethod(lua_State* thread, const TypeInfo& type, const char* name, lua_CFunction function) {
  push_pointer(thread, &type);
  lua_pushvalue(thread, -2);
  lua_pushcclosure(thread, function, 2);
  lua_setfield(thread, -3, name);
}

void end_metatable(lua_State* thread, const TypeInfo& type) {
  add_metamethod(thread, type, "__index", &index_member);
  add_metamethod(thread, type, "__newindex", &assign_member);
  add_metamethod(thread, type, "__tostring", &to_text);
  lua_pop(thread, 1);
}

void add_operators(lua_State* thread, const TypeInfo& type) {
  const auto add = [&](const char* name, lua_CFunction caller) {
    const Method* method = type.find_method(name);
    if (!method && caller != &compare) return;
    push_method(thread, type, method, caller);
    lua_setfield(thread, -2, name);
  };
  add("__eq", &compare);
  for (const char* name : {"__unm", "__len", "__bnot"}) add(name, &call_unary_operator);
  for (const char* name : {"__add", "__sub", "__mul", "__div", "__idiv", "__mod", "__pow", "__band", "__bor", "__bxor",
                           "__shl", "__shr", "__lt", "__le", "__concat", "__call"}) {
    add(name, &call_method);
  }
  if (const Method* entries = type.find_method("entries")) {
    push_method(thread, type, entries, &list_entries);
    lua_setfield(thread, -2, "__pairs");
  }
}

// What `build` pushes, kept in the Lua registry under `key`.
void push_cached(lua_State* thread, const void* key, auto build) {
  if (lua_rawgetp(thread, LUA_REGISTRYINDEX, key) != LUA_TNIL) return;
  lua_pop(thread, 1);
  build();
  lua_pushvalue(thread, -1);
  lua_rawsetp(thread, LUA_REGISTRYINDEX, key);
}

}  // namespace

void open_binding(lua_State* thread) {
  push_scope(thread, "");
  lua_pushcfunction(thread, &is_alive);
  lua_setfield(thread, -2, "is_alive");
  lua_setglobal(thread, "Kest");
}

void push_class(lua_State* thread, const TypeInfo& type) {
  push_cached(thread, &type, [&] {
    begin_metatable(thread, type);
    add_metamethod(thread, type, "__call", &construct);
    if (type.enumeration) add_metamethod(thread, type, "__pairs", &list_enumerators);
    end_metatable(thread, type);
    Box::create(thread, &type);
  });
}

void push_instance_metatable(lua_State* thread, const TypeInfo& type) {
  push_cached(thread, &type.methods, [&] {
    begin_metatable(thread, type);
    if (type.find_method(kIndexer)) drop_static_fields(thread, type);
    end_metatable(thread, type);
    add_operators(thread, type);
  });
}

}  // namespace kest::lua
