// KEST_READ_ONLY(c, a, b) shows data members to the scripts without letting them, or a template, replace them.
#pragma once

#include "base/describe.h"

#define KEST_ADD_READ_ONLY(description, name) \
  description.property(#name, [](const KEST_SELF(description) & self) { return self.name; });
#define KEST_READ_ONLY(description, ...) KEST_EACH(KEST_ADD_READ_ONLY, description, __VA_ARGS__) static_assert(true)
