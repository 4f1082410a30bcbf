// Values onto the Lua stack and off it. All of this may raise Lua errors as well as throw.
#pragma once

#include "base/value.h"
#include "lua/runtime/box.h"

namespace kest::lua {

void open_values(lua_State* thread);

void push(lua_State* thread, const Value& value);
// Gives their count.
int push_all(lua_State* thread, Arguments values);
Value read(lua_State* thread, int index);
// From `first` to the top.
ValueList read_all(lua_State* thread, int first);

// A destroyed object may hold a script function that holds the object's box. Neither side's memory management sees
// such a ring, so this opens it: the boxes of destroyed objects stop keeping them in memory.
void release_destroyed_objects(lua_State* thread);

// The arguments of a call from Lua, without an allocation for the usual few.
class StackArguments {
 public:
  StackArguments() {}  // NOLINT(modernize-use-equals-default): leaves `few_` unconstructed
  StackArguments(const StackArguments&) = delete;
  StackArguments& operator=(const StackArguments&) = delete;
  ~StackArguments() {
    if (lender_) lender_->take_back();
    // Numbers and an emptied reference own nothing, and the destructor's call would show in the time of a short call.
    for (int i = lender_ ? 1 : 0; i < count_; ++i) {
      if (!few_[i].is<double>() && !few_[i].is<std::int64_t>()) std::destroy_at(&few_[i]);
    }
  }

  // The whole stack. Once only.
  Arguments take(lua_State* thread) {
    const int count = lua_gettop(thread);
    if (count > kFew) return many_ = read_all(thread, 1);
    if (Box* box = Box::at(thread, 1); box && box->can_lend()) {
      box->lend(&few_[count_++]);
      lender_ = box;
    }
    for (; count_ < count; ++count_) new (&few_[count_]) Value(read(thread, count_ + 1));
    return {few_, static_cast<std::size_t>(count)};
  }

 private:
  static constexpr int kFew = 6;

  union {
    Value few_[kFew];
  };
  int count_ = 0;
  Box* lender_ = nullptr;
  ValueList many_;
};

}  // namespace kest::lua
