/*
 * Expands the event catalogue three times: into a table of invokers, into registry entries and
 * into the fields of EventsBridge, so an event added to the catalogue reaches all of them. An
 * invoker checks the Values but passes them on unconverted.
 */
#include "core/events/event_invoker.h"

#include <map>

#include "base/describe.h"
#include "core/events/events.h"
#include "core/events/x_event.h"

namespace kest {
namespace {

// Nothing, or an object or record of the class or of one derived from it. The classes among the parameters belong to
// later layers, where they are declared only.
template <class Class>
void check_class(const Value& argument) {
  if (argument.is_nil()) return;
  const TypeInfo* wanted = find_declared_type<Class>();
  const Ref* given = argument.get_if<Ref>();
  if (given && given->type && wanted && given->type->is_a(*wanted)) return;
  // typeid of a class needs its full definition, typeid of a pointer to it does not; hence the
  // pointer when the class is not declared to the registry.
  throw_mismatch(wanted ? wanted->name : type_name(typeid(std::remove_const_t<Class>*)), argument);
}

template <class Parameter>
void check_argument(const Value& argument) {
  using Plain = std::remove_cvref_t<Parameter>;
  // Matches a plain `T&` only. A `const std::string&` is not the same type as `std::string&` and
  // goes to the last branch.
  if constexpr (std::is_same_v<Parameter, Plain&>) {
    check_class<Plain>(argument);
  } else if constexpr (std::is_same_v<Plain, StyleRowPointer>) {
    check_class<typename Plain::element_type>(argument);
  } else {
    argument.as<Plain>();
  }
}

template <class... Parameters>
event_invoker invoker_of(Event<void(Parameters...)>) {
  return [](const AnyDelegate& listener, Arguments arguments) {
    // Called for its error alone: the result is unused, since either sort of listener gets Values
    // here.
    is_native_listener(*listener.callable(), typeid(void(Parameters...)));
    // The comma fold runs from left to right, so the index keeps step with the parameters.
    [[maybe_unused]] int index = 0;
    (check_argument<Parameters>(checked_at(arguments, index++)), ...);
    listener.call(arguments.first(sizeof...(Parameters)));
    // The listener's own result is dropped. EventData takes nil as an end, so a once listener
    // leaves after one such call, whatever it returned.
    return Value();
  };
}

// Strips trailing underscores: "OnHit_" becomes "OnHit", while inner ones stay. For a name of
// underscores alone, npos + 1 wraps to 0 and gives an empty name.
std::string_view script_name(std::string_view name) { return name.substr(0, name.find_last_not_of('_') + 1); }

// A slot for each event, in which a script can keep a listener. Nothing here calls them.
struct EventsBridge {
  static void describe(Class<EventsBridge>& c) {
    static XEvent x_event{};
    // Static, because the registry keeps the addresses of the slots. Map nodes do not move, so
    // later insertions leave those addresses valid.
    static std::map<std::string_view, AnyDelegate> slots;
#define KEST_ADD_SLOT(Name, parameters) c.field(script_name(#Name), &slots[#Name]);
    KEST_EVENT_CATALOGUE(KEST_ADD_SLOT)
    c.field("XEvent", &x_event);
  }
};

void add_event_type(TypeInfo& event) {
  // Lets the catalogue be registered again without filing an event twice.
  if (event.registered) return;
  event.name = std::string(script_name(event.name));
  event.name_space = "KestEvents";
  add_type(event);
}

}  // namespace

bool is_native_listener(const Callable& listener, const std::type_info& signature) {
  const std::type_info* own = listener.signature();
  if (!own) return false;
  if (*own != signature) {
    throw NullError("a listener of " + type_name(*own) + " is not one of " + type_name(signature));
  }
  return true;
}

event_invoker EventInvoker::get_invoker(const TypeInfo& event) {
#define KEST_INVOKER_ENTRY(Name, parameters) {&type_of<Name>(), invoker_of(Name())},
  static const std::map<const TypeInfo*, event_invoker> dict_ = {KEST_EVENT_CATALOGUE(KEST_INVOKER_ENTRY)};
  const auto found = dict_.find(&event);
  // Null makes EventData::trigger pass the Values on unchecked.
  return found == dict_.end() ? nullptr : found->second;
}

void register_event_catalogue() {
#define KEST_ADD_EVENT_TYPE(Name, parameters) add_event_type(type_of<Name>());
  KEST_EVENT_CATALOGUE(KEST_ADD_EVENT_TYPE)
  register_class<XEvent>().name_space = "KestEvents";
  register_class<EventsBridge>("EventsBridge").name_space = "KestEngine";
}

}  // namespace kest
