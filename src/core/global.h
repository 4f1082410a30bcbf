// The host of the routines of all code that is no scene component. They run on the launcher's object, and so across
// every scene load.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace kest {

class Global {
 public:
  static Handle<engine::Behaviour> g_obj_tick_;

  // Takes the launcher as the host, and sets up the timing wheel.
  static void init();

  static RoutineHandle StartCoroutine(Routine routine);
  static void StopCoroutine(const RoutineHandle& routine);
  // Routines are started here without a name, so none has this one.
  static void StopCoroutine(std::string_view /*name*/) {}

  static void describe(Class<Global>& c);
};

}  // namespace kest
