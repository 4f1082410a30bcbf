// The base of the keys of the global event bus:
//
//   struct OnConnected : Event<void(int id)> {};
#pragma once

#include "base/delegate.h"

namespace kest {

template <class Signature>
struct Event;

template <class R, class... Args>
struct Event<R(Args...)> {
  using Listener = Delegate<R(Args...)>;

  static std::array<Value, sizeof...(Args)> box(Args... args) { return to_values(args...); }

  // A listener of the event's own signature gets the arguments as they are; any other gets them as Values.
  static Value deliver(const AnyDelegate& listener, Args... args) {
    Callable& callee = *listener.callable();
    if (!callee.signature() || *callee.signature() != typeid(R(Args...))) return callee.call(box(args...));
    return detail::result_of([&] { return static_cast<detail::TypedCallable<R, Args...>&>(callee).invoke(args...); });
  }
};

}  // namespace kest
