/*
 * Keeps a list of listeners for each event and calls them in the order of registration. A post
 * goes through walk, which hands one listener at a time to deliver. While walks_ is above zero the
 * lists must not change, so changes gather in adds and dels until the outermost walk ends. Clear
 * is the exception: it acts at once, and the raised clear_count_ tells running walks to stop.
 */
#include "core/events/x_event_system.h"

#include <algorithm>

#include "base/describe.h"
#include "base/scope_exit.h"
#include "engine/console.h"

namespace kest {
namespace {

void deliver(const XListener& listener, Arguments arguments, const std::function<ValueList()>& copies) {
  try {
    if (!listener.takes(arguments.size())) throw CastError("the listener's parameters are not those of the event");
    // Script listeners get a fresh set of copies for each call, while C++ listeners share the lent
    // arguments.
    listener.is_script() ? listener.call(copies()) : listener.call(arguments);
  } catch (const std::exception& failure) {
    std::string line = failure.what();
    if (arguments.size() == 1) {
      line += ", method name : " +
              (listener.is_script() ? "script function" : type_name(*listener.callable()->signature()));
    }
    engine::Console::error(line);
  }
}

}  // namespace

void XEventSystem::Register(XEvent evt, const XListener& callback) {
  auto& listeners = checked_at(eventDic, static_cast<int>(evt));
  if (!callback) throw ArgumentError("the event listener is missing");
  if (walks_ > 0) return adds.push_back({evt, callback});
  // Expired listeners are swept out only here, and only for the event being registered.
  std::erase_if(listeners, [](const XListener& listener) { return listener.callable()->expired(); });
  if (std::count(listeners.begin(), listeners.end(), callback) == 0) listeners.push_back(callback);
}

void XEventSystem::Unregister(XEvent evt, const XListener& callback) {
  auto& listeners = checked_at(eventDic, static_cast<int>(evt));
  if (walks_ > 0) return dels.push_back({evt, callback});
  std::erase(listeners, callback);
}

const std::vector<XListener>* XEventSystem::GetEventList(XEvent evt) const {
  const auto& listeners = checked_at(eventDic, static_cast<int>(evt));
  return listeners.empty() ? nullptr : &listeners;
}

void XEventSystem::Clear() {
  ++clear_count_;
  walks_ = 0;
  for (auto& listeners : eventDic) listeners.clear();
  dels.clear();
  adds.clear();
}

void XEventSystem::walk(XEvent evt, Arguments arguments, const std::function<ValueList()>& copies) {
  // A listener may drop the last owner of the bus. This pointer is declared before the scope exit,
  // so it is released after it and the bus outlives the clean-up.
  const auto keep_through_walk = weak_from_this().lock();
  const auto& listeners = checked_at(eventDic, static_cast<int>(evt));
  const unsigned clears_before = clear_count_;
  ++walks_;
  // However the walk is left. A clear has ended every walk already, and the bus may serve its next owner.
  const ScopeExit done([this, clears_before] {
    // After a clear, walks_ is already 0 and counting down would give -1. In a nested post the
    // count goes from 2 to 1, so pending changes wait for the outer one.
    if (clear_count_ == clears_before && --walks_ == 0) apply_pending();
  });
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    // The listener is copied because a Clear made during the call would destroy the one in the
    // list.
    deliver(XListener(listeners[i]), arguments, copies);
    if (clear_count_ != clears_before) return;
  }
}

void XEventSystem::apply_pending() {
  // By now walks_ is 0, so these calls change the lists directly instead of queueing again.
  for (const auto& [evt, listener] : std::exchange(dels, {})) Unregister(evt, listener);
  for (const auto& [evt, listener] : std::exchange(adds, {})) Register(evt, listener);
}

void XEventSystem::describe(Class<XEventSystem>& c) {
  KEST_OPERATIONS(c, Clear, on_out_pool);
  c.operation("Register",
              [](XEventSystem& bus, XEvent evt, AnyDelegate callback) { bus.Register(evt, XListener(callback)); });
  c.operation("Unregister",
              [](XEventSystem& bus, XEvent evt, AnyDelegate callback) { bus.Unregister(evt, XListener(callback)); });
  c.operation("Post", [](XEventSystem& bus, XEvent evt, Arguments arguments) {
    bus.walk(evt, arguments, [&] { return ValueList(arguments.begin(), arguments.end()); });
  });
  c.operation("GetEventList", [](const XEventSystem& bus, XEvent evt) {
    const auto* listeners = bus.GetEventList(evt);
    return listeners ? to_value(std::vector<AnyDelegate>(listeners->begin(), listeners->end())) : Value();
  });
}

}  // namespace kest
