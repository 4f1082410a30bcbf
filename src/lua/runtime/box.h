// A Box is the userdata in which a script holds something native: an object, a record, a class or a delegate.
#pragma once

#include "base/value.h"
#include "lua/runtime/state.h"

namespace kest::lua {

class Box {
 public:
  // Pushes a new box with the metatable that is on top of the stack, which it replaces.
  static Box& create(lua_State* thread, Value content);
  // Pushes the start of a box's metatable.
  static void new_metatable(lua_State* thread, std::string_view name);

  // Null if something else is there.
  static Box* at(lua_State* thread, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(thread, index));
    return box && lua_rawlen(thread, index) == sizeof(Box) && box->mark_ == &kMark ? box : nullptr;
  }

  const Value& content() const { return *content_; }
  void replace(Value content) {
    if (!is_lent()) own_ = std::move(content);
  }

  // Copying a reference to an object touches two atomic counters, which costs as much as the rest of a call. So a call
  // moves its first argument out of the box and back; meanwhile `content` refers to the argument.
  bool can_lend() const { return !is_lent() && own_.is<Ref>(); }
  void lend(Value* empty_place) { content_ = std::construct_at(empty_place, std::move(ref_in(own_))); }
  void take_back() {
    ref_in(own_) = std::move(ref_in(*content_));
    content_ = &own_;
  }

  std::size_t operation_lookups = 0;

 private:
  static constexpr char kMark = 0;

  explicit Box(Value content) : own_(std::move(content)) {}
  bool is_lent() const { return content_ != &own_; }
  static Ref& ref_in(Value& value) { return const_cast<Ref&>(*value.get_if<Ref>()); }

  const char* mark_ = &kMark;
  Value own_;
  Value* content_ = &own_;
};

}  // namespace kest::lua
