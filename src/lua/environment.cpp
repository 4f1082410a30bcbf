#include "lua/environment.h"

#include <lualib.h>

#include "base/describe.h"
#include "engine/console.h"
#include "lua/runtime/binding.h"
#include "lua/runtime/values.h"

namespace kest::lua {
namespace {

// Pushes the chunk as a function.
void compile(lua_State* thread, std::string_view code, std::string_view chunk_name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (code.starts_with(kByteOrderMark)) code.remove_prefix(kByteOrderMark.size());
  const std::string label = "@" + std::string(chunk_name);
  if (luaL_loadbuffer(thread, code.data(), code.size(), label.c_str()) != LUA_OK) lua_error(thread);
}

int print(lua_State* thread) {
  return raising(thread, "print", "", [&] {
    std::string line;
    for (int index = 1, count = lua_gettop(thread); index <= count; ++index) {
      luaL_tolstring(thread, index, nullptr);
      line.append(index > 1 ? "\t" : "").append(text_at(thread, -1));
      lua_pop(thread, 1);
    }
    engine::Console::log(line);
    return 0;
  });
}

// One entry of `package.searchers`; its upvalue is the Loader.
int search(lua_State* thread) {
  const char* name = luaL_checkstring(thread, 1);
  return raising(thread, "require", "", [&] {
    const auto& loader = *static_cast<const Environment::Loader*>(lua_touserdata(thread, lua_upvalueindex(1)));
    const std::optional<Module> module = loader(name);
    if (!module) return 0;
    compile(thread, module->code, module->chunk_name);
    push_text(thread, module->chunk_name);
    return 2;
  });
}

void push_searchers(lua_State* thread) {
  luaL_getsubtable(thread, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua_getfield(thread, -1, LUA_LOADLIBNAME);
  lua_getfield(thread, -1, "searchers");
  luaL_checktype(thread, -1, LUA_TTABLE);
}

// The first searcher, for `package.preload`, stays; the others look through the machine's folders.
void remove_file_searchers(lua_State* thread) {
  push_searchers(thread);
  for (lua_Integer place = luaL_len(thread, -1); place > 1; --place) {
    lua_pushnil(thread);
    lua_rawseti(thread, -2, place);
  }
}

}  // namespace

Environment::Environment() : state_(std::make_shared<State>()) {
  state_->protect([](lua_State* thread) {
    luaL_openlibs(thread);
    remove_file_searchers(thread);
    lua_register(thread, "print", &print);
    open_values(thread);
    open_binding(thread);
  });
}

Environment::~Environment() { close(); }

void Environment::close() { std::shared_ptr(state_)->close(); }

void Environment::add_loader(Loader loader) {
  state_->protect([&](lua_State* thread) {
    push_searchers(thread);
    lua_pushlightuserdata(thread, &loaders_.emplace_back(std::move(loader)));
    lua_pushcclosure(thread, &search, 1);
    lua_rawseti(thread, -2, luaL_len(thread, -2) + 1);
  });
}

ValueList Environment::run(std::string_view code, std::string_view chunk_name) {
  ValueList results;
  state_->protect([&](lua_State* thread) {
    compile(thread, code, chunk_name);
    lua_call(thread, 0, LUA_MULTRET);
    results = read_all(thread, 1);
  });
  return results;
}

Table Environment::globals() {
  Table table;
  state_->protect([&](lua_State* thread) {
    lua_pushglobaltable(thread);
    table = read(thread, 1).as<Table>();
  });
  return table;
}

Table Environment::new_table() {
  Table table;
  state_->protect([&](lua_State* thread) {
    lua_newtable(thread);
    table = read(thread, 1).as<Table>();
  });
  return table;
}

void Environment::tick() {
  state_->protect([](lua_State* thread) {
    release_destroyed_objects(thread);
    lua_gc(thread, LUA_GCSTEP, 0);
  });
}

void Environment::collect_garbage() {
  state_->protect([](lua_State* thread) {
    release_destroyed_objects(thread);
    lua_gc(thread, LUA_GCCOLLECT);
    // After a whole collection this Lua would wait for as much again as it freed before collecting the young; one
    // step of young collection sets the next one where it belongs.
    lua_gc(thread, LUA_GCSTEP, 0);
  });
}

int Environment::memory_kilobytes() const {
  int kilobytes = 0;
  state_->protect([&](lua_State* thread) { kilobytes = lua_gc(thread, LUA_GCCOUNT); });
  return kilobytes;
}

void Environment::describe(Class<Environment>& c) {
  KEST_OPERATIONS(c, tick, collect_garbage);
  KEST_GETTERS(c, memory_kilobytes);
}

}  // namespace kest::lua
