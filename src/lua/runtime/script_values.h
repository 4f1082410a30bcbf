// A Lua function and a Lua table, as a Value holds them.
#pragma once

#include "base/value.h"
#include "lua/runtime/state.h"

namespace kest::lua {

class ScriptFunction final : public Callable {
 public:
  ScriptFunction(lua_State* thread, int index) : reference_(thread, index) {}

  Value call(Arguments arguments) override;
  ValueList call_for_results(Arguments arguments) const;
  bool same_as(const Callable& other) const override;
  // Runs the function as a Lua coroutine, one stretch between yields at each step.
  std::unique_ptr<ScriptRoutine> as_routine() const override;
  const Reference& reference() const { return reference_; }

 private:
  Reference reference_;
};

// `get` and `set` honour metatables; the two listings do not.
class LuaTable final : public ScriptTable {
 public:
  LuaTable(lua_State* thread, int index) : reference_(thread, index) {}

  Value get(const Value& key) const override;
  void set(const Value& key, const Value& value) override;
  ValueList items() const override;
  // Numbers in rising order, then texts in rising order, then other keys: Lua's own order differs from run to run.
  ValueMap entries() const override;
  const void* identity() const override { return reference_.identity(); }
  void set_metatable(const Value& metatable) const;
  const Reference& reference() const { return reference_; }

 private:
  Reference reference_;
};

}  // namespace kest::lua
