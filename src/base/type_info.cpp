/*
 * Keeps the registered types and carries out calls, field access and construction on Values. A
 * call by name goes from find_method through Method::resolve, which scores the overloads, to
 * Operation::call, which fills in missing arguments. construct and make_record build records from
 * a default one by setting its fields. add_type fills the registry without a lock, so registration
 * must be over before other threads read.
 */
#include "base/type_info.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "base/convert.h"
#include "base/format.h"
#include "base/text.h"

namespace kest {
namespace {

struct Registry {
  std::vector<const TypeInfo*> in_order;
  // The keys are views of each type's own name, so a registered type must stay alive and keep its
  // name.
  std::unordered_map<std::string_view, const TypeInfo*> by_name;
  // Keyed by the address of the type_info object, so an equal one elsewhere is not found here.
  std::unordered_map<const std::type_info*, const TypeInfo*> by_cpp_type;
  // Where the class is only declared its pointer's type_info is a copy of its own, equal but not the same object.
  std::unordered_map<std::type_index, const TypeInfo*> by_pointer_type;
};

Registry& registry() {
  // Made on first use, so that start-up code in any file can register types whatever the order of
  // initialization.
  static Registry instance;
  return instance;
}

bool takes_count(const Operation& operation, std::size_t count) {
  return count >= operation.least_arguments() && (operation.takes_rest || count <= operation.parameters.size());
}

// Higher is better; below 0 the operation cannot take the arguments.
int suitability(const Operation& operation, Arguments arguments) {
  if (!takes_count(operation, arguments.size())) return -1;
  // A full argument list earns 1 and each exact fit 2. Two arguments for two parameters, one exact
  // and one loose, give 3; arguments beyond the parameters are not scored.
  int score = arguments.size() == operation.parameters.size() ? 1 : 0;
  for (std::size_t i = 0; i < std::min(arguments.size(), operation.parameters.size()); ++i) {
    const Fit fit = operation.parameters[i].fit(arguments[i]);
    if (fit == Fit::No) return -1;
    score += fit == Fit::Exact ? 2 : 0;
  }
  return score;
}

std::string kinds_of(Arguments arguments) {
  std::vector<std::string> kinds;
  for (const Value& argument : arguments) kinds.push_back(argument.kind_name());
  return join(kinds, ", ");
}

template <class Member>
const Member* find_member(const TypeInfo* type, std::vector<Member> TypeInfo::* members, std::string_view name) {
  // The nearest class wins, so a method hides all overloads of that name in the bases.
  for (; type; type = type->base) {
    const auto found = std::ranges::find(type->*members, name, &Member::name);
    if (found != (type->*members).end()) return &*found;
  }
  return nullptr;
}

// Puts the type and field in front of a conversion error, since the conversion itself knows
// neither. Only a CastError is reworded.
void set_naming_errors(const TypeInfo& type, const Field& field, const Value& record, const Value& value) {
  try {
    field.set(record, value);
  } catch (const CastError& error) {
    throw CastError(format_text("{0}.{1}: {2}", type.name, field.name, error.what()));
  }
}

}  // namespace

std::size_t Operation::least_arguments() const {
  // Counts back from the defaults over optional parameters. With four parameters, one default and
  // an optional third, the least is 2.
  std::size_t least = parameters.size() - defaults.size();
  while (least > 0 && parameters[least - 1].optional) --least;
  return least;
}

Value Operation::call(Arguments arguments) const {
  if (arguments.size() == parameters.size()) return invoke(function, arguments);
  if (!takes_count(*this, arguments.size())) {
    throw ArgumentError(format_text("expected {0} arguments, got ({1})", parameters.size(), kinds_of(arguments)));
  }
  // Parameters before the defaults are filled with nil, the rest from defaults. With three
  // parameters, one default and one argument given, the second becomes nil and the third
  // defaults[0]. Arguments beyond the parameters pass through unchanged.
  ValueList complete(arguments.begin(), arguments.end());
  const std::size_t first_default = parameters.size() - defaults.size();
  for (std::size_t i = complete.size(); i < parameters.size(); ++i) {
    complete.push_back(i < first_default ? Value() : defaults[i - first_default]);
  }
  return invoke(function, complete);
}

const Operation& Method::resolve(Arguments arguments) const {
  // With one candidate its own conversions give the clearer error.
  if (overloads.size() == 1) return overloads.front();
  const Operation* best = nullptr;
  // Starting at the score of an unsuitable overload means that such a one is never chosen, while a
  // score of 0 still is.
  int best_score = -1;
  for (const Operation& overload : overloads) {
    const int score = suitability(overload, arguments);
    if (score > best_score) std::tie(best, best_score) = std::pair(&overload, score);
  }
  if (!best) throw ArgumentError(format_text("no form takes ({0})", kinds_of(arguments)));
  return *best;
}

Value Field::get(const Value& self) const {
  // A data member is read straight from its address; only a property goes through a getter.
  if (locate) return load(locate(member, self));
  if (!getter) throw StateError(name + " cannot be read");
  return getter->call(is_static ? Arguments() : Arguments(&self, 1));
}

void Field::set(const Value& self, const Value& value) const {
  // A read-only reference blocks writing to its instance fields, but not to static ones, which do
  // not belong to the object.
  const Ref* target = is_static ? nullptr : self.get_if<Ref>();
  if (!writable() || (target && target->read_only)) throw StateError(name + " is read-only");
  if (setter) {
    const std::array arguments = {self, value};
    // A static setter takes the value alone, so self is skipped.
    setter->call(Arguments(arguments).subspan(is_static ? 1 : 0));
  } else {
    store(locate(member, self), value);
  }
}

TypeInfo::TypeInfo(const std::type_info& cpp_type, const std::type_info& pointer_type)
    : cpp_type(cpp_type), pointer_type(pointer_type), name(type_name(cpp_type)) {}

bool TypeInfo::is_a(const TypeInfo& other) const { return this == &other || (base && base->is_a(other)); }

const Field* TypeInfo::find_field(std::string_view field_name) const {
  return find_member(this, &TypeInfo::fields, field_name);
}

const Method* TypeInfo::find_method(std::string_view method_name) const {
  return find_member(this, &TypeInfo::methods, method_name);
}

// The pointers lead into the fields vectors, so they hold only until a field is added. Their order
// decides which position stands for which field in make_record.
std::vector<const Field*> TypeInfo::data_fields() const {
  std::vector<const Field*> result = base ? base->data_fields() : std::vector<const Field*>();
  for (const Field& field : fields) {
    if (!field.is_property() && !field.is_static) result.push_back(&field);
  }
  return result;
}

Value TypeInfo::construct(Arguments arguments) const {
  const bool by_fields = !is_object && make_default;
  // This comes before the constructors, so a record with a default takes no arguments even if none
  // of its constructors does.
  if (by_fields && arguments.empty()) return make_default();
  if (!constructors.overloads.empty()) return constructors.call(arguments);
  if (!by_fields) throw NotSupportedError(name + " cannot be constructed");
  const std::size_t count = data_fields().size();
  if (arguments.size() != count) {
    throw ArgumentError(format_text("expected {0} arguments, got ({1})", count, kinds_of(arguments)));
  }
  // The arguments become a list, so that make_record sets them by position.
  return make_record(Value(ValueList(arguments.begin(), arguments.end())));
}

Value TypeInfo::make_record(const Value& content) const {
  if (is_object || !make_default || !content.is_container()) throw_mismatch(name, content);
  // Starts from the defaults, so fields that the content leaves out keep them.
  Value record = make_default();
  const auto in_order = data_fields();
  for (const auto& [key, value] : content.entries()) {
    const Field* field = nullptr;
    if (const auto* field_name = key.get_if<std::string>()) {
      field = find_field(*field_name);
    } else if (const auto place = key.as<std::int64_t>(); place >= 1 && place <= std::ssize(in_order)) {
      field = in_order[static_cast<std::size_t>(place - 1)];
    }
    if (!field || field->is_static) throw CastError(format_text("{0} has no field {1}", name, key));
    set_naming_errors(*this, *field, record, value);
  }
  return record;
}

void add_type(TypeInfo& type) {
  // The name goes in first, so a duplicate throws before the other tables change.
  if (!registry().by_name.emplace(type.name, &type).second) throw StateError("two types are named " + type.name);
  registry().by_cpp_type.emplace(&type.cpp_type, &type);
  registry().by_pointer_type.emplace(type.pointer_type, &type);
  registry().in_order.push_back(&type);
  type.registered = true;
}

const TypeInfo* find_type(std::string_view name) {
  const auto found = registry().by_name.find(name);
  return found == registry().by_name.end() ? nullptr : found->second;
}

const TypeInfo* find_type(const std::type_info& cpp_type) {
  const auto found = registry().by_cpp_type.find(&cpp_type);
  return found == registry().by_cpp_type.end() ? nullptr : found->second;
}

const TypeInfo* find_pointed_type(const std::type_info& pointer_type) {
  const auto found = registry().by_pointer_type.find(pointer_type);
  return found == registry().by_pointer_type.end() ? nullptr : found->second;
}

// The span looks into the vector itself, so a later add_type may invalidate it.
std::span<const TypeInfo* const> all_types() { return registry().in_order; }

}  // namespace kest
