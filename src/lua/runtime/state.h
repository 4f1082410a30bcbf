// The interpreter, and the two gates between it and C++. Only src/lua includes this folder.
//
// This Lua raises errors as C++ exceptions of its own, which `catch (const std::exception&)` does not see, and it takes
// any other exception for one of them. So C++ enters Lua only through `State::protect`, and a C function that Lua calls
// runs whatever may throw inside `raising`.
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>

namespace kest::lua {

// Shared by the Environment and by every Reference, so it outlasts the interpreter.
class State : public std::enable_shared_from_this<State> {
 public:
  State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  static State& of(lua_State* thread) { return **static_cast<State**>(lua_getextraspace(thread)); }
  // Null once closed.
  lua_State* main_thread() const { return main_thread_; }
  // Waits for the calls in progress to return.
  void close();

  // Runs `body(thread)` on an empty stack, which it need not tidy. A Lua error becomes a ScriptError.
  template <class Body>
  void protect(Body body) {
    run_protected([](void* erased, lua_State* thread) { (*static_cast<Body*>(erased))(thread); }, &body);
  }

 private:
  void run_protected(void (*run)(void* body, lua_State* thread), void* body);

  lua_State* main_thread_;
  int calls_in_progress_ = 0;
  bool close_wanted_ = false;
};

// Keeps one Lua value from being collected.
class Reference {
 public:
  Reference(lua_State* thread, int index);
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  ~Reference();

  State& state() const { return *state_; }
  const void* identity() const { return identity_; }
  bool belongs_to(lua_State* thread) const { return state_.get() == &State::of(thread); }
  void push(lua_State* thread) const { lua_rawgeti(thread, LUA_REGISTRYINDEX, slot_); }

 private:
  std::shared_ptr<State> state_;
  const void* identity_;
  int slot_;
};

// Pushes "script:line: owner.member: reason".
void push_error(lua_State* thread, std::string_view owner, std::string_view member, std::string_view reason);

// Gives what `body` gives, the count of results. An exception becomes a Lua error that names `owner` and `member`.
// The owner is a name, or a function that finds it, for a name that only a failure needs.
template <class Owner, class Body>
int raising(lua_State* thread, const Owner& owner, std::string_view member, Body body) {
  try {
    return body();
  } catch (const std::exception& failure) {
    if constexpr (std::is_invocable_v<const Owner&>) {
      push_error(thread, owner(), member, failure.what());
    } else {
      push_error(thread, owner, member, failure.what());
    }
  }
  return lua_error(thread);
}

inline void push_text(lua_State* thread, std::string_view text) { lua_pushlstring(thread, text.data(), text.size()); }

// The value must be a string.
inline std::string_view text_at(lua_State* thread, int index) {
  std::size_t size = 0;
  const char* text = lua_tolstring(thread, index, &size);
  return {text, size};
}

}  // namespace kest::lua
