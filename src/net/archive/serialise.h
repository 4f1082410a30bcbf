// The wire form of every field type. An array is a 16-bit count and its elements; a record is its fields, inline,
// without an id or a length. Reading fills a value that still has its defaults.
#pragma once

#include <type_traits>

#include "net/archive/ar.h"
#include "net/protocol/message.h"

namespace kest::protocal {

// The overload chosen by a field's C++ type decides its width, so changing a field's type changes
// the message format. Each write_value needs a read_value that takes the same bytes.
inline void write_value(Ar& ar, bool value) { ar.write_boolean(value); }
inline void write_value(Ar& ar, std::int8_t value) { ar.write_byte(value); }
inline void write_value(Ar& ar, std::uint8_t value) { ar.write_ubyte(value); }
inline void write_value(Ar& ar, std::int16_t value) { ar.write_short(value); }
inline void write_value(Ar& ar, std::uint16_t value) { ar.write_ushort(value); }
inline void write_value(Ar& ar, std::int32_t value) { ar.write_int(value); }
inline void write_value(Ar& ar, std::uint32_t value) { ar.write_uint(value); }
inline void write_value(Ar& ar, std::int64_t value) { ar.write_int64(value); }
inline void write_value(Ar& ar, std::uint64_t value) { ar.write_uint64(value); }
inline void write_value(Ar& ar, float value) { ar.write_float(value); }
inline void write_value(Ar& ar, double value) { ar.write_double(value); }
inline void write_value(Ar& ar, const std::string& text) { ar.write_string(text); }
inline void write_value(Ar& ar, const IntDegree& angle) { ar.write_int_degree(angle.degree_); }
// Lets records with a TMsg field compile. It throws only when such a field is reached, with the
// fields before it already written.
inline void write_value(Ar&, const TMsg&) { throw NotSupportedError("a TMsg cannot be sent"); }

inline void read_value(Ar& ar, bool& value) { value = ar.read_boolean(); }
inline void read_value(Ar& ar, std::int8_t& value) { value = ar.read_byte(); }
inline void read_value(Ar& ar, std::uint8_t& value) { value = ar.read_ubyte(); }
inline void read_value(Ar& ar, std::int16_t& value) { value = ar.read_short(); }
inline void read_value(Ar& ar, std::uint16_t& value) { value = ar.read_ushort(); }
inline void read_value(Ar& ar, std::int32_t& value) { value = ar.read_int(); }
inline void read_value(Ar& ar, std::uint32_t& value) { value = ar.read_uint(); }
inline void read_value(Ar& ar, std::int64_t& value) { value = ar.read_int64(); }
inline void read_value(Ar& ar, std::uint64_t& value) { value = ar.read_uint64(); }
inline void read_value(Ar& ar, float& value) { value = ar.read_float(); }
inline void read_value(Ar& ar, double& value) { value = ar.read_double(); }
inline void read_value(Ar& ar, std::string& text) { ar.read_string(text); }
inline void read_value(Ar& ar, IntDegree& angle) { angle.degree_ = ar.read_int_degree(); }
inline void read_value(Ar& ar, TMsg& text) { text.msg_ = ar.read_tmsg(); }

template <class T>
void write_value(Ar& ar, const std::vector<T>& items) {
  // Checked before the cast, which would turn 65536 elements into a count of 0.
  if (items.size() > kMaxCount) Ar::throw_too_long("array", items.size());
  ar.write_ushort(static_cast<std::uint16_t>(items.size()));
  for (const T& item : items) write_value(ar, item);
}

// No value of the type is shorter on the wire, however wide the archive library makes its numbers.
template <class T>
std::size_t least_wire_size() {
  std::size_t size = 0;
  if constexpr (HasFields<T>) {
    // Only the types of the fields matter here, so no record is needed. One with a number and a
    // text gives 1 + 2 = 3.
    T::template kest_fields<T>(
        [&]<class Field, class Owner>(std::string_view, Field Owner::*) { size += least_wire_size<Field>(); });
  } else {
    // A text or a nested array takes at least its 16-bit count, even when empty.
    size = std::is_arithmetic_v<T> ? 1 : sizeof(std::uint16_t);
  }
  return size;
}

template <class T>
void read_value(Ar& ar, std::vector<T>& items) {
  // The count is checked against the rest of the body before the vector grows: 100 records of at
  // least 3 bytes need 300 bytes left. The vector must be empty, so that every element starts from
  // its defaults; the string overload relies on an empty text.
  items.resize(ar.read_count(least_wire_size<T>()));
  for (T& item : items) read_value(ar, item);
}

template <HasFields Record>
void write_value(Ar& ar, const Record& record) {
  // The order in which kest_fields visits the fields is their order on the wire. A field that is
  // itself a record or an array recurses into its own overload.
  Record::template kest_fields<Record>([&](std::string_view, auto field) { write_value(ar, record.*field); });
}

template <HasFields Record>
void read_value(Ar& ar, Record& record) {
  // Visits the fields in the same order as writing does. As no field carries a name or an id, a
  // reordered or added field shifts everything after it.
  Record::template kest_fields<Record>([&](std::string_view, auto field) { read_value(ar, record.*field); });
}

}  // namespace kest::protocal
