// KEST_READ_ONLY(c, a, b) shows data members to the scripts without letting them, or a template, replace them.
// KEST_READ_WRITE(c, a, b) shows them as properties that the scripts may also write. Being no fields, they are not
// keys of a parameter string.
#pragma once

#include <utility>

#include "base/describe.h"

#define KEST_ADD_READ_ONLY(description, name) \
  description.property(#name, [](const KEST_SELF(description) & self) { return self.name; });
#define KEST_READ_ONLY(description, ...) KEST_EACH(KEST_ADD_READ_ONLY, description, __VA_ARGS__) static_assert(true)

#define KEST_ADD_READ_WRITE(description, name)                                          \
  description.property(                                                                 \
      #name, [](const KEST_SELF(description) & self) { return self.name; },             \
      [](KEST_SELF(description) & self, decltype(KEST_SELF(description)::name) value) { \
        self.name = std::move(value);                                                   \
      });
#define KEST_READ_WRITE(description, ...) KEST_EACH(KEST_ADD_READ_WRITE, description, __VA_ARGS__) static_assert(true)
