/*
 * Routes each dispatch to the listener set of its key, in one table for event types and one for
 * numbers. Dispatches from templates go through walk and keep their native arguments; those with
 * Values go through trigger and the set's invoker. Adding a listener creates the set, while
 * removing or dispatching merely looks it up, so a key without listeners costs nothing.
 */
#include "core/events/event_mng.h"

#include <unordered_map>

#include "base/describe.h"
#include "base/lasting.h"
#include "core/events/event_system.h"
#include "core/kest_log.h"

namespace kest {
namespace {

// A walk shares its set, which a listener may take out of the table.
template <class Key>
struct EventTable {
  std::unordered_map<Key, std::shared_ptr<EventData>> sets;

  std::shared_ptr<EventData> find(Key key) const {
    const auto found = sets.find(key);
    return found == sets.end() ? nullptr : found->second;
  }
  // The invoker counts only when the set is created; for a key already present it is ignored.
  EventData& open(Key key, event_invoker invoker) {
    auto& set = sets[key];
    if (!set) set = std::make_shared<EventData>(invoker);
    return *set;
  }
};

auto& events() { return lasting<EventTable<const TypeInfo*>>(); }
auto& type_events() { return lasting<EventTable<int>>(); }

const TypeInfo* checked(const TypeInfo* event) {
  if (!event) throw ArgumentError("the event type is missing");
  return event;
}

}  // namespace

// Both (1, 2) and a single array {1, 2} give two arguments. An event whose one argument is itself
// an array needs it wrapped in another, or its items are spread out.
ValueList event_arguments(Arguments given) {
  return given.size() == 1 && given[0].is_container() ? given[0].items() : ValueList(given.begin(), given.end());
}

Handle<EventCfg> EventMng::add_listener(const TypeInfo* event, const AnyDelegate& listener) {
  // The check runs before `open`, so a missing type throws without leaving an entry under null.
  return events().open(event, EventInvoker::get_invoker(*checked(event))).subscribe(listener);
}

void EventMng::rm_listener(const TypeInfo* event, const AnyDelegate& listener) {
  if (const auto set = events().find(checked(event))) set->unsubscribe(listener);
}

void EventMng::dispatch(const TypeInfo* event, Arguments arguments) {
  if (const auto set = events().find(checked(event))) set->trigger(arguments);
}

std::size_t EventMng::listener_count() {
  std::size_t count = 0;
  // Removals queued during a walk still count until that walk ends.
  for (const auto& [event, set] : events().sets) count += set->count();
  return count;
}

void EventMng::walk(const TypeInfo& event, const EventData::Delivery& deliver) {
  if (const auto set = events().find(&event)) set->walk(deliver);
}

void EventMng::queue(const TypeInfo& event, Arguments arguments) {
  EventSystem::Instance()->add_to_event_cache(&event, arguments);
}

Handle<EventCfg> EventMng::add_numbered(int evt_id, const AnyDelegate& listener, event_invoker invoker) {
  return type_events().open(evt_id, invoker).subscribe(listener);
}

void EventMng::rm_numbered(int evt_id, const AnyDelegate& listener) {
  if (const auto set = type_events().find(evt_id)) set->unsubscribe(listener);
}

void EventMng::dispatch_event(int evt_id, Arguments arguments) {
  if (const auto set = type_events().find(evt_id)) set->trigger(arguments);
}

void EventMng::reset() {
  // The table is emptied first, so a listener added while the old ones are destroyed lands in the
  // new table. Each set is cleared as well because a running walk may still hold it; that walk
  // then stops at its next step.
  for (const auto& [event, set] : std::exchange(events().sets, {})) set->clear();
}

// Calls both slots without arguments, whatever the type is; the type serves the log line alone,
// and null gives an empty name.
void EventMng::check_type(const TypeInfo* type) {
  if (on_table_loaded) on_table_loaded.call({});
  if (delegate_) delegate_.call({});
  KestLog::log("EventMng check_type: " + (type ? type->name : ""));
}

void EventMng::log(std::string_view format, Arguments arguments) { KestLog::log_format.write(format, arguments); }
void EventMng::err(std::string_view format, Arguments arguments) { KestLog::err_format.write(format, arguments); }

void EventMng::describe(Class<EventMng>& c) {
  c.info().name_space = "KestEngine";
  KEST_MEMBERS(c, on_table_loaded, delegate_);
  KEST_OPERATIONS(c, reset, check_type);
  c.operation("add_listener",
              [](const TypeInfo* event, AnyDelegate listener) { return add_listener(event, listener); });
  // A script that is first to use a number opens it without an invoker, so Values dispatched to
  // that number go unchecked, even for typed listeners added later.
  c.operation("add_listener", [](int evt_id, AnyDelegate listener) { return add_numbered(evt_id, listener, nullptr); });
  c.operation("rm_listener", [](const TypeInfo* event, AnyDelegate listener) { rm_listener(event, listener); });
  c.operation("rm_listener", &rm_numbered);
  // Scripts come in through event_arguments here, whereas native callers of dispatch pass their
  // list as it is.
  c.operation("dispatch", [](const TypeInfo* event, Arguments given) { dispatch(event, event_arguments(given)); });
  c.operation("dispatch_event", [](int evt_id, Arguments given) { dispatch_event(evt_id, event_arguments(given)); });
  c.operation("log", [](std::string_view format, Arguments given) { log(format, event_arguments(given)); });
  c.operation("err", [](std::string_view format, Arguments given) { err(format, event_arguments(given)); });
}

}  // namespace kest
