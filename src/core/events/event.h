// The base of the keys of the global event bus:
//
//   struct OnConnected : Event<void(int id)> {};
#pragma once

#include "base/delegate.h"

namespace kest {

// True for a native listener of the event's own `signature`, false for one that takes Values, as a script function
// does. A native listener of any other signature is not a listener of the event: a NullError, before it runs.
bool is_native_listener(const Callable& listener, const std::type_info& signature);

template <class Signature>
struct Event;

template <class R, class... Args>
struct Event<R(Args...)> {
  using Listener = Delegate<R(Args...)>;

  static std::array<Value, sizeof...(Args)> box(Args... args) { return to_values(args...); }

  // A listener of the event's own signature gets the arguments as they are; a script function gets them as Values.
  static Value deliver(const AnyDelegate& listener, Args... args) {
    Callable& callee = *listener.callable();
    if (!is_native_listener(callee, typeid(R(Args...)))) return callee.call(box(args...));
    return detail::result_of([&] { return static_cast<detail::TypedCallable<R, Args...>&>(callee).invoke(args...); });
  }
};

}  // namespace kest
