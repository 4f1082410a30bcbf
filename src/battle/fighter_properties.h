// Typed readings of a fighter's server properties.
#pragma once

#include <string>

#include "base/convert.h"
#include "core/const.h"
#include "core/objects/obj.h"

namespace kest {

// Nil if the server has not sent it.
inline Value property_of(const Obj& fighter, int id) { return fighter.data_COM()->get_property(id); }

// A CastError that names the property if it is missing or of another type.
template <class T>
T required_property(const Obj& fighter, int id) {
  try {
    return property_of(fighter, id).as<T>();
  } catch (const Error& error) {
    throw CastError("property " + std::to_string(id) + " of fighter " + std::to_string(fighter.get_server_id()) + ": " +
                    error.what());
  }
}

// For the properties that mean "on" when they are above 0.
inline bool is_switched_on(const Obj& fighter, int id) {
  return !property_of(fighter, id).is_nil() && required_property<int>(fighter, id) > 0;
}

}  // namespace kest
