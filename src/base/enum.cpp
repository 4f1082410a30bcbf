/*
 * Builds the table of names and values from the enumerator list that the macros turn into text,
 * and searches it in declaration order, so the first of several equal values wins.
 */
#include "base/enum.h"

#include <algorithm>

#include "base/errors.h"
#include "base/text.h"

namespace kest {

EnumInfo::EnumInfo(std::string_view declaration) {
  std::int64_t next = 0;
  for (const std::string& entry : split(declaration, ',')) {
    // A comma after the last enumerator leaves an empty entry.
    if (trim(entry).empty()) continue;
    const auto sides = split(entry, '=');
    if (sides.size() > 1) {
      const auto stated = parse_number<std::int64_t>(sides[1]);
      if (!stated) throw FormatError("the value of an enumerator must be a decimal number: " + entry);
      next = *stated;
    }
    // Counts on from the last stated value, as C++ does: "A, B = 5, C" gives 0, 5 and 6.
    enumerators_.push_back({std::string(trim(sides[0])), next++});
  }
}

const EnumInfo::Enumerator* EnumInfo::find(std::string_view name) const {
  const auto found = std::ranges::find(enumerators_, name, &Enumerator::name);
  return found == enumerators_.end() ? nullptr : &*found;
}

const EnumInfo::Enumerator* EnumInfo::find(std::int64_t value) const {
  const auto found = std::ranges::find(enumerators_, value, &Enumerator::value);
  return found == enumerators_.end() ? nullptr : &*found;
}

std::string EnumInfo::name_of(std::int64_t value) const {
  const Enumerator* found = find(value);
  return found ? found->name : std::to_string(value);
}

}  // namespace kest
