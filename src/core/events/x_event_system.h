// The event bus of one scene object, which owns it and gets it from the ReferencePool.
//
//   bus.Register(XEvent::OnTakeDamage, {this, &Block::on_take_damage});   // (float damage, ISkillImpacter& from)
//   bus.Post(XEvent::OnTakeDamage, damage, impacter);
//
// A listener takes an object as T&, T*, Handle<T> or shared_ptr<T>, whichever way it was posted. One that fails, or
// whose parameters are not the post's, is logged and skipped. Changes asked for during a post apply when the
// outermost post ends, removals first.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/delegate.h"
#include "core/events/x_event.h"
#include "core/pools/reference_pool.h"

namespace kest {

// A callback of any parameters: a Delegate, {object, method}, a lambda or a script function.
class XListener : public AnyDelegate {
 public:
  explicit XListener(AnyDelegate script_function) : AnyDelegate(std::move(script_function)) {}
  template <class... Args>
  XListener(const Delegate<void(Args...)>& listener) : AnyDelegate(listener), parameter_count_(sizeof...(Args)) {}
  template <class Target, class... Args>
  XListener(std::type_identity_t<Target>* target, void (Target::*method)(Args...))
      : XListener(Delegate<void(Args...)>(target, method)) {}
  template <class Lambda>
    requires requires(Lambda lambda) { std::function(lambda); } && (!std::derived_from<Lambda, AnyDelegate>)
  XListener(Lambda lambda) : XListener(from(std::function(std::move(lambda)))) {}

  bool is_script() const { return callable()->signature() == nullptr; }
  bool takes(std::size_t count) const { return is_script() || count == parameter_count_.value_or(count); }

 private:
  template <class... Args>
  static Delegate<void(Args...)> from(std::function<void(Args...)> function) {
    return function;
  }

  std::optional<std::size_t> parameter_count_;
};

class XEventSystem : public Object, public IReference {
 public:
  // Registering a listener again, or removing one that is not there, changes nothing.
  void Register(XEvent evt, const XListener& callback);
  void Unregister(XEvent evt, const XListener& callback);

  template <class... Args>
  void Post(XEvent evt, Args&&... args) {
    if (!GetEventList(evt)) return;
    // A script may keep what it is given, so it gets copies of records.
    const auto copies = [&] { return ValueList{to_value(args)...}; };
    walk(evt, std::array<Value, sizeof...(Args)>{lend(args)...}, std::cref(copies));
  }

  // Null if the event has no listener.
  const std::vector<XListener>* GetEventList(XEvent evt) const;

  // Drops the listeners and the pending changes. A post that is under way calls nobody else.
  void Clear() override;

  static void describe(Class<XEventSystem>& c);

 private:
  struct Change {
    XEvent evt;
    XListener listener;
  };

  template <class T>
  static Value lend(T& argument) {
    if constexpr (HasFields<std::remove_const_t<T>> && !detail::ObjectLike<T>) {
      return borrow(argument);
    } else {
      return to_value(argument);
    }
  }

  void walk(XEvent evt, Arguments arguments, const std::function<ValueList()>& copies);
  void apply_pending();

  std::array<std::vector<XListener>, static_cast<std::size_t>(XEvent::OnUnitClear) + 1> eventDic;
  int walks_ = 0;
  unsigned clear_count_ = 0;
  std::vector<Change> dels;
  std::vector<Change> adds;
};

}  // namespace kest
