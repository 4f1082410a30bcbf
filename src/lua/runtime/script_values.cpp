#include "lua/runtime/script_values.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "base/convert.h"
#include "base/errors.h"
#include "lua/runtime/values.h"

namespace kest::lua {
namespace {

// Runs `body` with the referenced value at index 1.
void with_value(const Reference& reference, auto body) {
  reference.state().protect([&](lua_State* thread) {
    reference.push(thread);
    body(thread);
  });
}

std::tuple<int, double, std::int64_t, std::string_view> sort_key(const ValueMap::value_type& entry) {
  const Value& key = entry.first;
  if (is_number(key)) return {0, key.as<double>(), key.is<std::int64_t>() ? key.as<std::int64_t>() : 0, {}};
  if (key.is<std::string>()) return {1, 0, 0, key.as<std::string_view>()};
  return {2, 0, 0, {}};
}

}  // namespace

Value ScriptFunction::call(Arguments arguments) {
  Value result;
  with_value(reference_, [&](lua_State* thread) {
    lua_call(thread, push_all(thread, arguments), 1);
    result = read(thread, 1);
  });
  return result;
}

ValueList ScriptFunction::call_for_results(Arguments arguments) const {
  ValueList results;
  with_value(reference_, [&](lua_State* thread) {
    lua_call(thread, push_all(thread, arguments), LUA_MULTRET);
    results = read_all(thread, 1);
  });
  return results;
}

namespace {

// What the coroutine yields first is what it waits for; it has ended when it returns.
class LuaCoroutine final : public ScriptRoutine {
 public:
  explicit LuaCoroutine(const Reference& body) : thread_(make_thread(body)) {}

  std::optional<Value> resume() override {
    std::optional<Value> wait;
    with_value(*thread_, [&](lua_State* caller) {
      lua_State* coroutine = lua_tothread(caller, 1);
      int results = 0;
      const int status = lua_resume(coroutine, caller, 0, &results);
      if (status == LUA_YIELD) {
        wait = results > 0 ? read(coroutine, lua_absindex(coroutine, -results)) : Value();
        lua_pop(coroutine, results);
      } else if (status != LUA_OK) {
        luaL_traceback(caller, coroutine, lua_tostring(coroutine, -1), 0);
        throw ScriptError(std::string(text_at(caller, -1)));
      }
    });
    return wait;
  }

 private:
  static std::unique_ptr<Reference> make_thread(const Reference& body) {
    std::unique_ptr<Reference> made;
    with_value(body, [&](lua_State* caller) {
      lua_State* coroutine = lua_newthread(caller);
      lua_pushvalue(caller, 1);
      lua_xmove(caller, coroutine, 1);
      made = std::make_unique<Reference>(caller, -1);
    });
    return made;
  }

  std::unique_ptr<Reference> thread_;
};

}  // namespace

std::unique_ptr<ScriptRoutine> ScriptFunction::as_routine() const { return std::make_unique<LuaCoroutine>(reference_); }

bool ScriptFunction::same_as(const Callable& other) const {
  const auto* script = dynamic_cast<const ScriptFunction*>(&other);
  return script && &script->reference_.state() == &reference_.state() &&
         script->reference_.identity() == reference_.identity();
}

Value LuaTable::get(const Value& key) const {
  Value found;
  with_value(reference_, [&](lua_State* thread) {
    push(thread, key);
    lua_gettable(thread, 1);
    found = read(thread, 2);
  });
  return found;
}

void LuaTable::set(const Value& key, const Value& value) {
  with_value(reference_, [&](lua_State* thread) {
    push(thread, key);
    push(thread, value);
    lua_settable(thread, 1);
  });
}

ValueList LuaTable::items() const {
  ValueList items;
  with_value(reference_, [&](lua_State* thread) {
    const auto count = static_cast<lua_Integer>(lua_rawlen(thread, 1));
    for (lua_Integer place = 1; place <= count; ++place) {
      lua_rawgeti(thread, 1, place);
      items.push_back(read(thread, 2));
      lua_pop(thread, 1);
    }
  });
  return items;
}

ValueMap LuaTable::entries() const {
  ValueMap entries;
  with_value(reference_, [&](lua_State* thread) {
    for (lua_pushnil(thread); lua_next(thread, 1); lua_pop(thread, 1)) {
      entries.emplace_back(read(thread, 2), read(thread, 3));
    }
  });
  std::ranges::sort(entries, {}, &sort_key);
  return entries;
}

void LuaTable::set_metatable(const Value& metatable) const {
  with_value(reference_, [&](lua_State* thread) {
    push(thread, metatable.as<Value::Table>());
    lua_setmetatable(thread, 1);
  });
}

}  // namespace kest::lua
