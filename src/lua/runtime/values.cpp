#include "lua/runtime/values.h"

#include "base/delegate.h"
#include "base/type_info.h"
#include "lua/runtime/binding.h"
#include "lua/runtime/script_values.h"

namespace kest::lua {
namespace {

// The address of each is a key in the Lua registry.
char boxes_by_life;  // weak; a box shares its object's Life, so that address is not reused while the entry exists
char delegate_metatable;

int call_delegate(lua_State* thread) {
  return raising(thread, "native function", "", [&] {
    const auto callable = Box::at(thread, lua_upvalueindex(1))->content().as<AnyDelegate>();
    StackArguments arguments;
    push(thread, callable.call(arguments.take(thread)));
    return 1;
  });
}

Value read_function(lua_State* thread, int index) {
  if (lua_tocfunction(thread, index) != &call_delegate) {
    return Value::Function(std::make_shared<ScriptFunction>(thread, index));
  }
  luaL_checkstack(thread, 1, nullptr);
  lua_getupvalue(thread, index, 1);
  Value delegate = read(thread, -1);
  lua_pop(thread, 1);
  return delegate;
}

void push_object(lua_State* thread, const Ref& ref) {
  lua_rawgetp(thread, LUA_REGISTRYINDEX, &boxes_by_life);
  lua_rawgetp(thread, -1, ref.life.get());
  if (Box* box = Box::at(thread, -1); !box) {
    lua_pop(thread, 1);
    push_instance_metatable(thread, *ref.type);
    Box::create(thread, ref);
    lua_pushvalue(thread, -1);
    lua_rawsetp(thread, -3, ref.life.get());
  } else if (const Ref* known = box->content().get_if<Ref>(); known->type != ref.type && ref.type->is_a(*known->type)) {
    // An object of an unregistered class, first seen as one of its bases.
    box->replace(ref);
    push_instance_metatable(thread, *ref.type);
    lua_setmetatable(thread, -2);
  }
  lua_remove(thread, -2);
}

struct Pusher {
  lua_State* thread;

  void operator()(std::monostate) const { lua_pushnil(thread); }
  void operator()(bool flag) const { lua_pushboolean(thread, flag); }
  void operator()(std::integral auto number) const { lua_pushinteger(thread, static_cast<lua_Integer>(number)); }
  void operator()(std::floating_point auto number) const { lua_pushnumber(thread, number); }
  void operator()(const std::string& text) const { push_text(thread, text); }
  void operator()(const TypeInfo* type) const { push_class(thread, *type); }

  void operator()(const Value::List& list) const {
    lua_createtable(thread, static_cast<int>(list->size()), 0);
    lua_Integer place = 0;
    for (const Value& item : *list) {
      push(thread, item);
      lua_rawseti(thread, -2, ++place);
    }
  }

  void operator()(const Value::Map& map) const {
    lua_createtable(thread, 0, static_cast<int>(map->size()));
    for (const auto& [key, value] : *map) {
      push(thread, key);
      push(thread, value);
      lua_rawset(thread, -3);
    }
  }

  void operator()(const Ref& ref) const {
    if (ref.life) return push_object(thread, ref);
    // Only a constant, which lasts for the run, may be handed over without a share in it.
    if (!ref.owner && !ref.read_only) throw CastError("a borrowed " + ref.type->name + " cannot be handed to a script");
    push_instance_metatable(thread, *ref.type);
    Box::create(thread, ref);
  }

  void operator()(const Value::Function& function) const {
    const auto* script = dynamic_cast<const ScriptFunction*>(function.get());
    if (script && script->reference().belongs_to(thread)) return script->reference().push(thread);
    lua_rawgetp(thread, LUA_REGISTRYINDEX, &delegate_metatable);
    Box::create(thread, function);
    lua_pushcclosure(thread, &call_delegate, 1);
  }

  void operator()(const Value::Table& table) const {
    const Reference& reference = cast<const LuaTable>(*table).reference();
    if (!reference.belongs_to(thread)) throw CastError("the table belongs to another Lua environment");
    reference.push(thread);
  }
};

}  // namespace

void open_values(lua_State* thread) {
  lua_newtable(thread);
  lua_newtable(thread);
  lua_pushliteral(thread, "v");
  lua_setfield(thread, -2, "__mode");
  lua_setmetatable(thread, -2);
  lua_rawsetp(thread, LUA_REGISTRYINDEX, &boxes_by_life);

  Box::new_metatable(thread, "Delegate");
  lua_rawsetp(thread, LUA_REGISTRYINDEX, &delegate_metatable);
}

void push(lua_State* thread, const Value& value) {
  constexpr int kWorkingRoom = 10;
  luaL_checkstack(thread, kWorkingRoom, nullptr);
  std::visit(Pusher{thread}, value.storage());
}

int push_all(lua_State* thread, Arguments values) {
  for (const Value& value : values) push(thread, value);
  return static_cast<int>(values.size());
}

Value read(lua_State* thread, int index) {
  switch (lua_type(thread, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(thread, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(thread, index)) return static_cast<std::int64_t>(lua_tointeger(thread, index));
      return lua_tonumber(thread, index);
    case LUA_TSTRING:
      return text_at(thread, index);
    case LUA_TTABLE:
      return Value::Table(std::make_shared<LuaTable>(thread, index));
    case LUA_TFUNCTION:
      return read_function(thread, index);
    default:
      if (const Box* box = Box::at(thread, index)) return box->content();
      throw CastError(std::string("a Lua ") + luaL_typename(thread, index) + " cannot leave the scripts");
  }
}

ValueList read_all(lua_State* thread, int first) {
  ValueList values;
  for (int index = first; index <= lua_gettop(thread); ++index) values.push_back(read(thread, index));
  return values;
}

void release_destroyed_objects(lua_State* thread) {
  // Freed after the walk, since a destructor may reach the scripts.
  std::vector<std::shared_ptr<void>> released;
  lua_rawgetp(thread, LUA_REGISTRYINDEX, &boxes_by_life);
  for (lua_pushnil(thread); lua_next(thread, -2); lua_pop(thread, 1)) {
    Box& box = *Box::at(thread, -1);
    const Ref* ref = box.content().get_if<Ref>();
    if (!ref || ref->alive() || !ref->owner) continue;
    released.push_back(ref->owner);
    box.replace(Ref{ref->type, ref->address, nullptr, ref->life});
  }
  lua_pop(thread, 1);
}

}  // namespace kest::lua
