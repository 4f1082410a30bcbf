// The forms of table cells, and the filler that writes a `Param` cell into an object's fields.
#include "base/convert.h"
#include "base/pattern.h"
#include "base/text.h"
#include "battle/unit/stat_keys.h"
#include "core/kest_log.h"
#include "skills/factory/create.h"

namespace kest {
namespace {

// Cuts off the first and the last character, whatever they are: `{a,b}` gives `a,b`. A cell
// shorter than two characters gives an empty text.
std::string_view inside(std::string_view cell) { return cell.size() < 2 ? "" : cell.substr(1, cell.size() - 2); }

// Text that is no number is logged and counts as 0, so the caller gets a usable value in either
// case.
template <class Number>
Number number_or_zero(std::string_view text, std::string_view operation) {
  const auto number = parse_number<Number>(text);
  if (!number) KestLog::err_format("[Create]({0}) error! {1}", operation, text);
  return number.value_or(0);
}

// Only the number 1 is true; 0 and 2 are both false. Text that is no number gives nothing, which
// `Entry::set` reports.
std::optional<bool> flag_in(std::string_view text) {
  const auto number = parse_number<int>(text);
  return number ? std::optional(*number == 1) : std::nullopt;
}

// A cell may hold the number or the name of an enumerator. A number that the enum does not have
// falls through to the search by name.
template <class Enum>
std::optional<Enum> enumerator_in(std::string_view text) {
  const auto number = parse_number<int>(text);
  if (number && enum_info<Enum>().find(std::int64_t{*number})) return static_cast<Enum>(*number);
  return parse_enum<Enum>(text);
}

// A bad piece becomes 0 instead of being dropped, so the later numbers keep their places:
// `{1,x,3}` gives 1, 0, 3 and one log line. The result is never empty as an optional, so
// `Entry::set` has no error to report for lists.
template <class Number>
std::optional<std::vector<Number>> numbers_in(std::string_view text) {
  std::vector<Number> numbers;
  for (const std::string& piece : Create::parse_comma_list(text)) {
    numbers.push_back(number_or_zero<Number>(piece, std::is_integral_v<Number> ? "parse_int" : "parse_float"));
  }
  return numbers;
}

std::optional<std::string> text_in(std::string_view text) { return std::string(text); }

// One entry of a `Param` cell on its way into a field.
struct Entry {
  const Field& field;
  const Value& obj;
  const std::string& class_name;
  const std::string& value;

  // False if the field is of another type.
  template <class T>
  bool set(std::optional<T> (*parse)(std::string_view), std::string_view kind = {}) const {
    T* member = field.get_if<T>(obj);
    if (!member) return false;
    // On a failed parse the field keeps the value it had. The result is still true, because the
    // type did match, and so neither the next parser nor the parse action gets the entry.
    if (auto parsed = parse(value)) {
      *member = std::move(*parsed);
    } else {
      KestLog::err_format("[Create](set_obj_fields) @{0} {1} error! @{2}", class_name, kind, field.name);
    }
    return true;
  }

  bool set_if_basic() const {
    // A field has one type, so at most one of these parsers runs; the others return false at the
    // type test.
    return set(parse_number<float>, "float") || set(text_in) || set(parse_number<int>, "int") || set(flag_in, "bool") ||
           set(enumerator_in<BoolStatsEnum>, "BoolStatsEnum") || set(enumerator_in<FloatStatsEnum>, "FloatStatsEnum") ||
           set(numbers_in<float>) || set(numbers_in<int>);
  }
};

}  // namespace

// Splits a cell into keys and values, one character at a time. A value that opens with a brace is
// kept whole, with its inner commas and equals signs, for a later parser: `{a=1,b={x=2,y},c=3}`
// gives a as `1`, b as `{x=2,y}` and c as `3`.
OrderedMap<std::string, std::string> Create::parse_misc(std::string_view param_str) {
  enum class Mode { Key, ValueStart, Plain, Braced };
  OrderedMap<std::string, std::string> entries;
  std::string key, value;
  Mode mode = Mode::Key;
  std::size_t depth = 0;
  const auto store = [&] {
    entries.set(std::exchange(key, {}), std::exchange(value, {}));
    mode = Mode::Key;
  };

  const std::string_view text = inside(param_str);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (mode == Mode::Key) {
      if (c == '=') mode = Mode::ValueStart;
      // Commas are skipped while a key is read, because the one that follows a braced value is
      // still there: `store` has already run at the closing brace.
      if (c != '=' && c != ',') key += c;
    } else if (mode == Mode::Braced || (mode == Mode::ValueStart && c == '{')) {
      mode = Mode::Braced;
      value += c;
      if (c == '{') ++depth;
      // Only the brace that brings the depth back to 0 ends the value, so braces may nest.
      if (c == '}' && --depth == 0) store();
    } else {
      // A second "=" is dropped, and lets a braced part follow.
      mode = c == '=' ? Mode::ValueStart : Mode::Plain;
      if (c == ',') store();
      if (c != ',' && c != '=') value += c;
      // So a comma at the very end gives one more entry, without a key.
      if (i + 1 == text.size() && c != '=') store();
    }
  }
  return entries;
}

std::vector<std::string> Create::parse_comma_list(std::string_view param_str) {
  return param_str.size() < 2 ? std::vector<std::string>() : split(inside(param_str), ',');
}

// Here only the keys matter: each keyword gets the value 0, and a repeated one gives a single
// entry.
OrderedMap<std::string, int> Create::parse_comma_dict(std::string_view param_str) {
  OrderedMap<std::string, int> keywords;
  for (const std::string& keyword : parse_comma_list(param_str)) keywords.set(keyword, 0);
  return keywords;
}

// Flattens nested lists: `{a,{b,c}}` gives a, b, c. Commas and braces all separate, and a run of
// them makes no empty piece. A space is logged but stays in its piece.
std::vector<std::string> Create::parse_blend(std::string_view param_str) {
  const std::string_view text = inside(param_str);
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == ' ') KestLog::err_format("[Create](parse_blend) have space! @{0}", text);
    if (c != ',' && c != '{' && c != '}') {
      pieces.back() += c;
    } else if (!pieces.back().empty()) {
      pieces.emplace_back();
    }
  }
  // A separator after the last piece has opened one more, which is empty. An empty cell ends with
  // no pieces in the same way.
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

std::vector<Create::two_string_unit> Create::regex_two_string_units(std::string_view param) {
  static const Pattern reg(two_string_pattern);
  std::vector<two_string_unit> pairs;
  for (const Pattern::Match& match : reg.find_all(param)) pairs.push_back({match.group("a"), match.group("b")});
  return pairs;
}

float Create::parse_float(std::string_view str) { return number_or_zero<float>(str, "parse_float"); }

int Create::parse_int(std::string_view str) { return number_or_zero<int>(str, "parse_int"); }

bool Create::parse_bool(std::string_view str_bool) {
  if (str_bool != "1" && str_bool != "0") KestLog::err_format("[Create](parse_bool) error! @{0}", str_bool);
  return str_bool == "1";
}

// Makes a default object of the class with this name. The result is null, after a log line, if the
// name is unknown, is not an object class, or has no default maker.
std::shared_ptr<Object> Create::create_script(std::string_view script) {
  const TypeInfo* type = find_type(script);
  if (type && type->is_object && type->make_default) return type->make_default().as<std::shared_ptr<Object>>();
  KestLog::err_format("[Create](create_script) no script! @{0}", script);
  return nullptr;
}

// Writes each entry into the field of the same name. A bad entry is logged and the loop goes on,
// so one mistake in a cell does not stop the entries after it.
Object& Create::set_obj_fields(Object& obj, std::string_view param, const ParseAction& parse_action) {
  const Value self = to_value(obj);
  const TypeInfo& type = *require(self.get_if<Ref>()).type;
  for (const auto& [key, value] : parse_misc(param)) {
    const Field* field = type.find_field(key);
    // Properties and read-only fields count as not found, so a cell cannot write to them.
    if (!field || field->is_property() || !field->writable()) {
      KestLog::err_format("[Create](set_obj_fields) @{0} no find field @{1}", type.name, key);
    } else if (Entry{*field, self, type.name, value}.set_if_basic()) {
      continue;
    } else if (parse_action) {
      // The caller's action sees only the fields whose type is not one of the basic ones, with the
      // raw text of the value.
      parse_action(*field, self, value);
    } else {
      KestLog::err_format("[Create](set_obj_fields) @{0} not basic field @{1}", field_type_name(*field), key);
    }
  }
  return obj;
}

std::string Create::field_type_name(const Field& field) {
  const TypeInfo* registered = find_type(*field.type);
  return registered ? registered->name : type_name(*field.type);
}

}  // namespace kest
