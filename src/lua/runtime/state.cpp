#include "lua/runtime/state.h"

#include <new>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace kest::lua {
namespace {

struct ProtectedCall {
  void (*run)(void* body, lua_State* thread);
  void* body;
  std::exception_ptr failure;
};

int run_call(lua_State* thread) {
  auto& call = *static_cast<ProtectedCall*>(lua_touserdata(thread, 1));
  lua_settop(thread, 0);
  try {
    call.run(call.body, thread);
  } catch (const std::exception&) {
    call.failure = std::current_exception();
  }
  return 0;
}

// An error that has been through C++ and back keeps its first traceback, which is the longest.
int add_traceback(lua_State* thread) {
  const char* message = luaL_tolstring(thread, 1, nullptr);
  if (!contains(message, "\nstack traceback:")) luaL_traceback(thread, thread, message, 1);
  return 1;
}

// The growth, in percent of what lived after the last whole collection, after which the young are collected.
constexpr int kYoungGrowth = 5;

}  // namespace

State::State() : main_thread_(luaL_newstate()) {
  if (!main_thread_) throw std::bad_alloc();
  *static_cast<State**>(lua_getextraspace(main_thread_)) = this;
  // Most of what scripts make lives for a frame. The default collector lets that grow to as much again as all that
  // lives before it starts, and the allocator keeps the pages of each new highest peak, so a long run would grow.
  lua_gc(main_thread_, LUA_GCGEN, kYoungGrowth, 0);
}

void State::close() {
  close_wanted_ = true;
  if (main_thread_ && calls_in_progress_ == 0) lua_close(std::exchange(main_thread_, nullptr));
}

// Always on the main thread: while a coroutine runs, that one waits inside a C function and its stack is free to use.
void State::run_protected(void (*run)(void*, lua_State*), void* body) {
  if (close_wanted_) throw StateError("the Lua environment has been closed");
  lua_State* thread = main_thread_;
  if (!lua_checkstack(thread, 3)) throw ScriptError("the Lua stack is full");

  const int top = lua_gettop(thread);
  ++calls_in_progress_;
  const ScopeExit leave([&, keep_alive = shared_from_this()] {
    lua_settop(thread, top);
    --calls_in_progress_;
    if (close_wanted_) close();
  });

  ProtectedCall call{run, body, nullptr};
  lua_pushcfunction(thread, &add_traceback);
  lua_pushcfunction(thread, &run_call);
  lua_pushlightuserdata(thread, &call);
  if (lua_pcall(thread, 1, 0, top + 1) != LUA_OK) {
    throw ScriptError(lua_type(thread, -1) == LUA_TSTRING ? std::string(text_at(thread, -1)) : "unknown error");
  }
  if (call.failure) std::rethrow_exception(call.failure);
}

Reference::Reference(lua_State* thread, int index)
    : state_(State::of(thread).shared_from_this()), identity_(lua_topointer(thread, index)) {
  luaL_checkstack(thread, 2, nullptr);
  lua_pushvalue(thread, index);
  slot_ = luaL_ref(thread, LUA_REGISTRYINDEX);
}

// Giving a slot back only overwrites existing entries, so it raises no error.
Reference::~Reference() {
  lua_State* thread = state_->main_thread();
  if (thread && lua_checkstack(thread, 2)) luaL_unref(thread, LUA_REGISTRYINDEX, slot_);
}

void push_error(lua_State* thread, std::string_view owner, std::string_view member, std::string_view reason) {
  lua_settop(thread, 0);
  luaL_where(thread, 1);
  push_text(thread, owner);
  push_text(thread, member.empty() ? "" : ".");
  push_text(thread, member);
  push_text(thread, ": ");
  push_text(thread, reason);
  lua_concat(thread, 6);
}

}  // namespace kest::lua
