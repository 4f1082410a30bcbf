// The global event bus. A dispatch calls the key's listeners before it returns, on the main thread. A key is an event
// type (core/events/events.h) or, in a table of its own, a number.
//
//   EventMng::add_listener<OnConnected>({this, &BfServer::on_server_connected});
//   EventMng::dispatch<OnConnected>(3);
#pragma once

#include "core/events/event_data.h"
#include "core/events/events.h"

namespace kest {

class EventMng {
 public:
  // Slots for the scripts, which only `check_type` calls.
  static inline AnyDelegate on_table_loaded;
  static inline AnyDelegate delegate_;

  template <class E>
  static Handle<EventCfg> add_listener(const typename E::Listener& listener) {
    return add_listener(&type_of<E>(), listener);
  }
  template <class E>
  static void rm_listener(const typename E::Listener& listener) {
    rm_listener(&type_of<E>(), listener);
  }
  template <class E, class... Args>
  static void dispatch(Args&&... args) {
    const auto deliver = [&](const AnyDelegate& listener) { return E::deliver(listener, args...); };
    walk(type_of<E>(), std::cref(deliver));
  }
  // With the next pass of the EventSystem.
  template <class E, class... Args>
  static void dispatch_lazy(Args&&... args) {
    queue(type_of<E>(), E::box(args...));
  }

  static Handle<EventCfg> add_listener(const TypeInfo* event, const AnyDelegate& listener);
  static void rm_listener(const TypeInfo* event, const AnyDelegate& listener);
  static void dispatch(const TypeInfo* event, Arguments arguments);

  // The first subscriber of a number decides which parameters it has.
  template <class E>
  static Handle<EventCfg> add_listener(int evt_id, const typename E::Listener& listener) {
    return add_numbered(evt_id, listener, EventInvoker::get_invoker(type_of<E>()));
  }
  template <class E>
  static void rm_listener(int evt_id, const typename E::Listener& listener) {
    rm_numbered(evt_id, listener);
  }
  static void dispatch_event(int evt_id, Arguments arguments);

  // Drops the listeners of the event types; those of the numbers stay.
  static void reset();
  // Of all the event types together. For finding leaks.
  static std::size_t listener_count();

  static void check_type(const TypeInfo* type);
  static void log(std::string_view format, Arguments arguments);
  static void err(std::string_view format, Arguments arguments);

  static void describe(Class<EventMng>& c);

 private:
  static void walk(const TypeInfo& event, const EventData::Delivery& deliver);
  static void queue(const TypeInfo& event, Arguments arguments);
  static Handle<EventCfg> add_numbered(int evt_id, const AnyDelegate& listener, event_invoker invoker);
  static void rm_numbered(int evt_id, const AnyDelegate& listener);
};

// A script gives an event's arguments as one array, or one after the other.
ValueList event_arguments(Arguments given);

}  // namespace kest
