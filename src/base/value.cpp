/*
 * Implements the variant that carries data between scripts and C++. Lists and maps sit behind
 * shared pointers to const, so copying a Value shares them and no copy can change another.
 * Comparison and conversion to text visit the stored alternative and let overload resolution pick
 * the matching same or text_of.
 */
#include "base/value.h"

#include <array>

#include "base/format.h"
#include "base/type_info.h"

namespace kest {
namespace {

// The fallback for plain contents. Lists and maps need their own overloads, or their pointers
// would be compared instead of what they hold.
bool same(const auto& a, const auto& b) { return a == b; }
bool same(const Value::List& a, const Value::List& b) { return *a == *b; }
bool same(const Value::Map& a, const Value::Map& b) { return *a == *b; }
bool same(const Ref& a, const Ref& b) { return a.address == b.address && a.life == b.life; }
bool same(const Value::Function& a, const Value::Function& b) { return a->same_as(*b); }
// Tables are equal only if they are the same table, whatever they contain.
bool same(const Value::Table& a, const Value::Table& b) { return a->identity() == b->identity(); }

// Contents without an overload of their own, such as lists and maps, show just their kind.
std::string text_of(const Value& value, const auto&) { return value.kind_name(); }
std::string text_of(const Value&, std::monostate) { return ""; }
std::string text_of(const Value&, bool flag) { return flag ? "True" : "False"; }
std::string text_of(const Value&, const std::string& text) { return text; }
std::string text_of(const Value&, const TypeInfo* type) { return type->name; }

std::string text_of(const Value& value, const Ref& ref) {
  // A destroyed object must not be called, so it falls back to kind_name, as does a class without
  // to_string.
  const Method* to_string = ref.alive() ? ref.type->find_method("to_string") : nullptr;
  return to_string ? to_string->call({&value, 1}).to_string() : value.kind_name();
}

}  // namespace

Value::Value() noexcept = default;
Value::Value(std::nullptr_t) noexcept {}
Value::Value(std::int32_t value) noexcept : storage_(value) {}
Value::Value(std::uint32_t value) noexcept : storage_(value) {}
Value::Value(std::int64_t value) noexcept : storage_(value) {}
Value::Value(std::uint64_t value) noexcept : storage_(value) {}
Value::Value(float value) noexcept : storage_(value) {}
Value::Value(std::string text) noexcept : storage_(std::move(text)) {}
Value::Value(std::string_view text) : storage_(std::string(text)) {}
Value::Value(const char* text) : storage_(std::string(text)) {}
Value::Value(ValueList list) : storage_(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : storage_(std::make_shared<const ValueMap>(std::move(map))) {}
// An empty function becomes nil, so a stored one can be dereferenced without a check. Tables and
// classes follow the same rule.
Value::Value(Function function) noexcept : storage_(function ? Storage(std::move(function)) : Storage()) {}
Value::Value(Table table) noexcept : storage_(table ? Storage(std::move(table)) : Storage()) {}
Value::Value(const TypeInfo* type) noexcept : storage_(type ? Storage(type) : Storage()) {}

Value::Value(const Value& other) = default;
// A list or map that was moved from keeps its kind but holds a null pointer, so assign to it
// before reading it again.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// Returns a copy of the list, though lists nested in it are still shared.
ValueList Value::items() const {
  if (const auto* list = get_if<List>()) return **list;
  if (const auto* table = get_if<Table>()) return (*table)->items();
  throw CastError("expected a list, got " + kind_name());
}

ValueMap Value::entries() const {
  if (const auto* map = get_if<Map>()) return **map;
  if (const auto* table = get_if<Table>()) return (*table)->entries();
  if (!is<List>()) throw CastError("expected a map, got " + kind_name());
  // A list turns into a map with int32 keys from 1: "a", "b" becomes 1 to "a" and 2 to "b".
  // TypeInfo::make_record relies on this numbering.
  ValueMap numbered;
  for (const Value& item : **get_if<List>())
    numbered.emplace_back(static_cast<std::int32_t>(numbered.size() + 1), item);
  return numbered;
}

std::string Value::kind_name() const {
  // The names follow the order of the alternatives in Storage, since index() picks one. A new
  // alternative needs its name at the same place; one missing at the end would be a null pointer.
  static constexpr std::array<const char*, std::variant_size_v<Storage>> kNames = {
      "nil",  "bool", "int32", "uint32", "int64",    "uint64", "float", "double",
      "text", "list", "map",   "object", "function", "table",  "class"};
  if (const Ref* ref = get_if<Ref>()) return ref->alive() ? ref->type->name : "destroyed " + ref->type->name;
  return kNames[storage_.index()];
}

std::string Value::to_string() const {
  // Numbers are formatted before the visit, so text_of needs no overload for them.
  if (is_number(*this)) return format_number(*this, "");
  return std::visit([this](const auto& content) { return text_of(*this, content); }, storage_);
}

bool Value::operator==(const Value& other) const {
  // Different kinds are never equal, so an int32 1 differs from an int64 1. This also ensures that
  // get_if below is not null.
  if (storage_.index() != other.storage_.index()) return false;
  return std::visit([&]<class T>(const T& content) { return same(content, *other.get_if<T>()); }, storage_);
}

}  // namespace kest
