// JSON documents as Values, so that readers need not include the JSON library. Objects are maps in document order,
// whole numbers int64 (uint64 beyond that), others double.
#pragma once

#include <string>
#include <string_view>

#include "base/value.h"

namespace kest {

// A FormatError gives the line and column.
Value parse_json(std::string_view text);
// Records are written field by field. A negative indent gives one line.
std::string to_json(const Value& value, int indent = -1);

// The member of a JSON object with exactly this name, else one that differs only in case, else nil.
Value json_member(const Value& object, std::string_view name);

}  // namespace kest
