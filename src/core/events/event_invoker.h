// For an event of the catalogue that is raised with Values, as the scripts do: its invoker checks them against the
// event's parameters, leaves out any beyond those, and calls one listener.
#pragma once

#include "base/delegate.h"

namespace kest {

using event_invoker = Value (*)(const AnyDelegate& listener, Arguments arguments);

class EventInvoker {
 public:
  // Null for a type outside the catalogue.
  static event_invoker get_invoker(const TypeInfo& event);
};

// Files the events, and `EventsBridge`, in the type registry.
void register_event_catalogue();

}  // namespace kest
