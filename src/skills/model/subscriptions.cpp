/*
 * Registers listeners on units' event buses and remembers each registration, so that one call to
 * clear undoes them all.
 */
#include "skills/model/subscriptions.h"

#include "skills/model/fight_services.h"

namespace kest {

void Subscriptions::add(const UnitController& unit, XEvent event, const XListener& listener) {
  XEventSystem* bus = bus_of(unit);
  if (!bus) return;
  bus->Register(event, listener);
  entries_.push_back({bus, event, listener});
}

void Subscriptions::clear() {
  // The list is emptied before the loop, so a second clear finds nothing to undo.
  for (const auto& [bus, event, listener] : std::exchange(entries_, {})) {
    if (bus) bus->Unregister(event, listener);
  }
}

}  // namespace kest
