// The listeners that one cast or buff has put on units' buses, so that it can take them all off again.
#pragma once

#include <vector>

#include "core/events/x_event_system.h"

namespace kest {

class UnitController;

class Subscriptions {
 public:
  // Does nothing for a unit whose bus has gone.
  void add(const UnitController& unit, XEvent event, const XListener& listener);
  void clear();

 private:
  struct Entry {
    Handle<XEventSystem> bus;
    XEvent event;
    XListener listener;
  };

  std::vector<Entry> entries_;
};

}  // namespace kest
