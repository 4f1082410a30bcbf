/*
 * Turns JSON text into Values and Values back into text. For reading, the library's parser fires
 * events at a builder that keeps a stack of open containers: a finished value goes into the
 * innermost one, and a closed container becomes a value of the one around it, until the outermost
 * is left as the result. Writing walks the Value recursively into a library document and dumps
 * that. Both directions limit the nesting and throw a FormatError beyond it.
 */
#include "base/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/convert.h"
#include "base/ordered_map.h"
#include "base/text.h"

namespace kest {
namespace {

using Json = nlohmann::ordered_json;

// Values are walked recursively, so a document must not be able to exhaust the stack.
constexpr std::size_t kMaxDepth = 200;

// Builds Values straight from the parser's events: the library's ordered objects take quadratic time to fill.
class ValueBuilder final : public Json::json_sax_t {
 public:
  Value result;

  bool null() override { return add({}); }
  bool boolean(bool flag) override { return add(flag); }
  bool number_integer(std::int64_t number) override { return add(number); }
  bool number_unsigned(std::uint64_t number) override {
    // The parser reports whole numbers without a minus sign as unsigned, so 5 arrives here and
    // becomes an int64; 9223372036854775808 no longer fits and stays a uint64.
    return add(std::in_range<std::int64_t>(number) ? Value(static_cast<std::int64_t>(number)) : Value(number));
  }
  bool number_float(double number, const std::string&) override { return add(number); }
  bool string(std::string& text) override { return add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool key(std::string& name) override {
    // The name waits in its own container, so keys of objects nested in the value cannot replace
    // it before the value arrives.
    open_.back().key = std::move(name);
    return true;
  }
  bool end_array() override { return close(Value(std::move(open_.back().items))); }
  bool end_object() override { return close(to_value(open_.back().members)); }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    const std::string_view text = error.what();
    throw FormatError(repair_utf8(text.substr(text.find("] ") + 2)));
  }

 private:
  struct Container {
    bool is_object = false;
    ValueList items;
    OrderedMap<std::string, Value> members;
    std::string key;
  };

  bool open(bool is_object) {
    if (open_.size() == kMaxDepth) throw FormatError("the document is nested too deeply");
    open_.emplace_back().is_object = is_object;
    return true;
  }

  bool close(Value container) {
    // Popped first, so that add() puts the finished container into its parent, or into the result
    // when none is left open.
    open_.pop_back();
    return add(std::move(container));
  }

  bool add(Value value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Container& into = open_.back(); into.is_object) {
      into.members.set(into.key, std::move(value));
    } else {
      into.items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> open_;
};

bool reads_as_list(const Value& value) {
  return value.is<Value::List>() || (value.is<Value::Table>() && value.items().size() == value.entries().size());
}

Json to_document(const Value& value, std::size_t depth) {
  // A scalar inside 200 nested containers is at depth 200 and still passes, as it does in the
  // parser.
  if (depth > kMaxDepth) throw FormatError("the value is nested too deeply");
  if (value.is_nil()) return nullptr;
  if (const auto* flag = value.get_if<bool>()) return *flag;
  if (const auto* id = value.get_if<std::uint64_t>()) return *id;
  // Through its shortest text, so that 0.1f is not written as 0.10000000149.
  if (value.is<float>()) return parse_number<double>(value.to_string()).value_or(NAN);
  // The library writes NaN and infinity as null.
  if (const auto* real = value.get_if<double>()) return *real;
  if (is_number(value)) return value.as<std::int64_t>();

  Json result = reads_as_list(value) ? Json::array() : Json::object();
  if (result.is_array()) {
    for (const Value& item : value.items()) result.push_back(to_document(item, depth + 1));
  } else if (value.is_container()) {
    for (const auto& [key, item] : value.entries()) result[key.to_string()] = to_document(item, depth + 1);
  } else if (const Ref* ref = value.get_if<Ref>()) {
    for (const Field* field : ref->type->data_fields()) result[field->name] = to_document(field->get(value), depth + 1);
  } else {
    result = value.to_string();
  }
  return result;
}

}  // namespace

Value parse_json(std::string_view text) {
  ValueBuilder builder;
  Json::sax_parse(text, &builder);
  return builder.result;
}

std::string to_json(const Value& value, int indent) {
  // Bytes that are not valid UTF-8 come out as the replacement character instead of making the
  // dump throw.
  return to_document(value, 0).dump(indent, ' ', false, Json::error_handler_t::replace);
}

Value json_member(const Value& object, std::string_view name) {
  const auto* members = object.get_if<Value::Map>();
  if (!members) throw_mismatch("a JSON object", object);
  Value similar;
  for (const auto& [key, value] : **members) {
    if (key.as<std::string_view>() == name) return value;
    // The search goes on, since an exact match may still follow. Among several near matches the
    // last wins: "gold" finds GOLD after Gold.
    if (equals_ignoring_case(key.as<std::string_view>(), name)) similar = value;
  }
  return similar;
}

}  // namespace kest
