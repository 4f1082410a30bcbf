/*
 * Does the work of the Value conversions that needs no template: reading numbers, looking up
 * enumerators, and finding the object or record behind a Ref. The readers report a mismatch with
 * an empty result, and the templates in the header then decide whether to throw through
 * throw_mismatch or to answer that the value does not fit.
 */
#include "base/convert.h"

#include <cmath>

namespace kest {

void throw_mismatch(std::string_view expected, const Value& got) {
  std::string text = "expected " + std::string(expected) + ", got " + got.kind_name();
  if (is_number(got)) text += " " + got.to_string();
  const Ref* ref = got.get_if<Ref>();
  if (ref && ref->read_only) text += " (read-only)";
  // Nil and a reference that is no longer alive give a NullError; every other mismatch is a
  // CastError.
  if (got.is_nil() || (ref && !ref->alive())) throw NullError(text);
  throw CastError(text);
}

bool is_number(const Value& value) { return detail::real_number(value).has_value(); }

Bytes Convert<Bytes>::from(const Value& value) {
  if (const auto* text = value.get_if<std::string>()) return to_bytes(*text);
  Bytes bytes;
  // Each item must fit in 0 to 255; one that does not makes the whole conversion throw.
  for (const Value& item : value.items()) bytes.push_back(item.as<std::uint8_t>());
  return bytes;
}

namespace detail {

std::optional<std::int64_t> whole_number(const Value& value) {
  if (const auto* number = value.get_if<std::int64_t>()) return *number;
  if (const auto* number = value.get_if<std::int32_t>()) return *number;
  if (const auto* number = value.get_if<std::uint32_t>()) return *number;
  // Values from 2^63 up turn negative here but keep their bits: 2^64 - 1 becomes -1, and the cast
  // back to uint64 restores it.
  if (const auto* number = value.get_if<std::uint64_t>()) return static_cast<std::int64_t>(*number);
  const auto real = real_number(value);
  // 3.0 gives 3 and 3.5 gives nothing. The limit is strict because 2^63 does not fit in an int64;
  // infinity and NaN fail the comparison as well.
  if (real && std::abs(*real) < 0x1p63 && *real == std::trunc(*real)) return static_cast<std::int64_t>(*real);
  return std::nullopt;
}

std::optional<double> real_number(const Value& value) {
  if (const auto* number = value.get_if<double>()) return *number;
  // Integers beyond 2^53 may be rounded here, which is why whole_number reads the integer kinds
  // itself first.
  if (const auto* number = value.get_if<std::int64_t>()) return static_cast<double>(*number);
  if (const auto* number = value.get_if<float>()) return *number;
  if (const auto* number = value.get_if<std::int32_t>()) return *number;
  if (const auto* number = value.get_if<std::uint32_t>()) return *number;
  if (const auto* number = value.get_if<std::uint64_t>()) return static_cast<double>(*number);
  return std::nullopt;
}

std::optional<std::int64_t> enumerator(const EnumInfo& info, const Value& value) {
  const EnumInfo::Enumerator* found = nullptr;
  if (const auto* name = value.get_if<std::string>()) {
    found = info.find(*name);
  } else if (const auto number = whole_number(value)) {
    found = info.find(*number);
  }
  return found ? std::optional(found->value) : std::nullopt;
}

Value object_value(Object* object, const TypeInfo& stated_type) {
  if (!object) throw CastError("this " + stated_type.name + " does not derive from Object");
  // The object's own class is preferred to the one the caller stated, which serves only when that
  // class is not registered.
  const TypeInfo* actual_type = find_type(typeid(*object));
  // The owner stays empty for an object that no shared_ptr holds; its life still tells whether it
  // exists.
  return Ref{actual_type ? actual_type : &stated_type, object, object->weak_from_this().lock(), object->life()};
}

Object* object_in(const Value& value) {
  const Ref* ref = value.get_if<Ref>();
  // The cast back from an untyped address is valid because object_value stores it as an Object*.
  return ref && ref->life && ref->life->alive ? static_cast<Object*>(ref->address) : nullptr;
}

void* record_in(const Value& value, const TypeInfo& type, bool for_writing) {
  const Ref* ref = value.get_if<Ref>();
  // A Ref with a life is an object, so it is never taken for a record.
  if (!ref || ref->life || (for_writing && ref->read_only)) return nullptr;
  void* address = ref->address;
  // Climbs from the record's own type to the wanted one, adjusting the address at each step, since
  // a base may lie at another offset. Reaching the root without a match gives null.
  for (const TypeInfo* at = ref->type; at != &type; at = at->base) {
    if (!at->base) return nullptr;
    address = at->to_base(address);
  }
  return address;
}

}  // namespace detail
}  // namespace kest
