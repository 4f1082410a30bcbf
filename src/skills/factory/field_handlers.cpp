/*
 * Turns the text of one `Param` value into a field of a richer type, such as a buff, a collider or
 * a list of shots. A Cell bundles the field, its object and the text, and its `set` and `make` act
 * only if the field has the type they handle. A handler chains them with ||, so the first that
 * fits ends the search and the rest are not run. Values that name other rows go back to the Create
 * functions, which is how nested objects are built. Only the buff handler reports a field whose
 * type nothing fits.
 */
#include "skills/factory/field_handlers.h"

#include "base/text.h"
#include "battle/controllers/unit_animation_controller.h"
#include "core/kest_log.h"
#include "skills/stats/stat_parameters.h"

namespace kest {
namespace {

using Pieces = std::span<const std::string>;

// Pieces after flattening. A box is a centre and a size of three numbers each, a sphere a centre
// and a radius. A shot is a number, a projectile id and two vectors: 1 + 1 + 3 + 3 = 8.
constexpr std::size_t kBoxPieces = 6, kSpherePieces = 4, kShotPieces = 8;

// One value of a `Param` cell, and the field that it is for.
struct Cell {
  // All three are references to the handler's arguments, so a Cell must not be kept after the
  // call.
  const Field& field;
  const Value& obj;
  const std::string& text;

  // Null if the field is not a T; this is the type test on which the chains rest.
  template <class T>
  T* member() const {
    return field.get_if<T>(obj);
  }
  // Needs `obj` to hold a Ref to the object being filled, as the pointer is used without a test.
  const std::string& class_name() const { return obj.get_if<Ref>()->type->name; }
  std::string type() const { return Create::field_type_name(field); }

  // Stores what `parse` gives, if it gives anything. False if the field is not a T.
  template <class T>
  bool set(std::optional<T> (*parse)(std::string_view), std::string_view factory) const {
    // The result tells whether the type fitted, not whether the text was good. Bad text is
    // reported and leaves the field as it was, yet still gives true, so the chain stops there.
    T* target = member<T>();
    if (!target) return false;
    if (auto parsed = parse(text)) {
      *target = std::move(*parsed);
    } else {
      KestLog::err_format("[Create]({0}) @{1} {2} error! @{3}", factory, class_name(), type(), text);
    }
    return true;
  }

  // For a factory that makes its own reports.
  template <class T>
  bool make(T (*create)(std::string_view)) const {
    // `create` runs only if the type fits, so trying a chain builds nothing needless. Its result
    // is stored whatever it is: an id without a row replaces the field's default with null or an
    // empty value.
    T* target = member<T>();
    if (target) *target = create(text);
    return target != nullptr;
  }
};

// Needs at least three pieces; callers check the count first.
Vector3 vector_from(Pieces pieces) {
  return {Create::parse_float(pieces[0]), Create::parse_float(pieces[1]), Create::parse_float(pieces[2])};
}

ImpactParameter impact_in(std::string_view id) { return Create::create_impact(id).value_or(ImpactParameter()); }

std::vector<ImpactParameter> impacts_in(std::string_view text) {
  std::vector<ImpactParameter> impacts;
  // One entry for each piece, so the places in the list match the cell: {a,,b} gives three
  // impacts, the middle one with default values.
  for (const std::string& id : Create::parse_comma_list(text)) impacts.push_back(impact_in(id));
  return impacts;
}

std::optional<BoxColliderParameter> box_in(std::string_view text) {
  const auto pieces = Create::parse_blend(text);
  // The count must be exact here, unlike in a projectile's collider cell, where extra pieces are
  // ignored.
  return pieces.size() == kBoxPieces ? std::optional(box_from(pieces)) : std::nullopt;
}

// Flattened boxes lie one after another, six pieces each: 12 pieces give two boxes, none give an
// empty list, and 7 reject the whole cell instead of using part of it.
std::optional<std::vector<BoxColliderParameter>> boxes_in(std::string_view text) {
  const auto pieces = Create::parse_blend(text);
  if (pieces.size() % kBoxPieces != 0) return std::nullopt;
  std::vector<BoxColliderParameter> boxes;
  for (Pieces rest = pieces; !rest.empty(); rest = rest.subspan(kBoxPieces)) boxes.push_back(box_from(rest));
  return boxes;
}

std::optional<SphereColliderParameter> sphere_in(std::string_view text) {
  const auto pieces = Create::parse_blend(text);
  return pieces.size() == kSpherePieces ? std::optional(sphere_from(pieces)) : std::nullopt;
}

// Pieces beyond the last whole group are ignored.
std::optional<std::vector<ProjectileParameter>> shots_in(std::string_view text) {
  // Flattening drops empty pieces, so a shot cannot leave one of its eight out: the pieces after
  // the gap would move up into the wrong places.
  const auto pieces = Create::parse_blend(text);
  std::vector<ProjectileParameter> shots;
  for (Pieces rest = pieces; rest.size() >= kShotPieces; rest = rest.subspan(kShotPieces)) {
    // Only this number is tested strictly. If it is bad, the shots read so far are dropped too and
    // the field keeps its value.
    const auto start = parse_number<float>(rest[0]);
    if (!start) return std::nullopt;
    // A projectile id that gives null does not remove the shot; it stays in the list without a
    // projectile.
    shots.push_back(
        {*start, Create::create_projectiledata(rest[1]), vector_from(rest.subspan(2)), vector_from(rest.subspan(5))});
  }
  return shots;
}

// Wrapped twice: the field itself may be without a filter.
std::optional<std::optional<WarningZoneParameter>> zone_filter_in(std::string_view text) {
  const auto pieces = Create::parse_blend(text);
  if (pieces.size() != 3) return std::nullopt;
  return WarningZoneParameter{Create::parse_float(pieces[0]), Create::parse_bool(pieces[1]),
                              Create::parse_bool(pieces[2])};
}

std::optional<UnitBoolStatsParameter> flag_key_in(std::string_view text) {
  const auto key = parse_enum<BoolStatsEnum>(text);
  return key ? std::optional(UnitBoolStatsParameter{*key}) : std::nullopt;
}

template <class Enum>
Enum buff_enumerator(const Cell& cell, std::string_view name) {
  // Falls back to the enumerator with value zero after the report, so a bad name changes the
  // field, whereas Cell::set would leave it alone.
  const auto found = parse_enum<Enum>(name);
  if (!found)
    KestLog::err_format("[Create](create_buff) @{0} error! @{1} @{2}", cell.class_name(), cell.type(), cell.text);
  return found.value_or(Enum{});
}

// {stat,add or multiply,number}
template <class Key, class Number>
bool set_stat_change(const Cell& cell, Number (*parse)(std::string_view)) {
  // Key and number type together pick the field type, so a float stat and an int stat never match
  // each other's call. `parse` has to give the same number type.
  auto* change = cell.member<StatsParameter<Key, Number>>();
  if (!change) return false;
  // With two pieces, say, the report shows the count 2 and the field stays as it was.
  if (const auto pieces = Create::parse_blend(cell.text); pieces.size() == 3) {
    *change = {buff_enumerator<Key>(cell, pieces[0]), buff_enumerator<NumberStatsModifyEnum>(cell, pieces[1]),
               parse(pieces[2])};
  } else {
    KestLog::err_format("[Create](create_buff) @{0} valid amount error! @{1} @{2} @{3}", cell.class_name(), cell.type(),
                        pieces.size(), cell.text);
  }
  return true;
}

}  // namespace

// Pieces 0 to 2 are the centre and 3 to 5 the size: 0,1,0,2,2,2 is a box around (0,1,0) with size
// (2,2,2). Fewer than six pieces must not be passed.
BoxColliderParameter box_from(Pieces pieces) { return {vector_from(pieces), vector_from(pieces.subspan(3))}; }

SphereColliderParameter sphere_from(Pieces pieces) { return {vector_from(pieces), Create::parse_float(pieces[3])}; }

// Other types are a cast's working state, and a value for one is passed over. So it is for conditions and projectiles.
Create::ParseAction skill_field_handler(const UnitAnimationController& uc) {
  return [&uc](const Field& field, const Value& obj, const std::string& text) {
    constexpr std::string_view kFactory = "create_skill";
    const Cell cell{field, obj, text};
    // Handled apart from the chain because it needs `uc`. An empty value stores null, while an
    // empty `Action` column leaves the clip alone.
    if (Clip* clip = cell.member<Clip>()) {
      *clip = text.empty() ? nullptr : uc.GetAnimationClip(text);
      return;
    }
    std::ignore = cell.set(parse_enum<BuffTarget>, kFactory) || cell.make(Create::create_buff) ||
                  cell.make(Create::create_projectiledata) || cell.make(impact_in) || cell.make(impacts_in) ||
                  cell.set(box_in, kFactory) || cell.set(boxes_in, kFactory) || cell.set(sphere_in, kFactory) ||
                  cell.make(Create::create_single_effect) || cell.set(shots_in, kFactory);
  };
}

void set_condition_field(const Field& field, const Value& obj, const std::string& text) {
  constexpr std::string_view kFactory = "create_skill_condition";
  const Cell cell{field, obj, text};
  std::ignore = cell.make(Create::create_projectiledata) || cell.set(parse_enum<UnitType>, kFactory) ||
                cell.set(zone_filter_in, kFactory) || cell.set(flag_key_in, kFactory);
}

void set_buff_field(const Field& field, const Value& obj, const std::string& text) {
  const Cell cell{field, obj, text};
  // The int and float forms are tried separately so that each amount is parsed as the type it is
  // stored in. A nested create_buff counts towards the depth limit there.
  if (set_stat_change<FloatStatsEnum>(cell, Create::parse_float) ||
      set_stat_change<IntStatsEnum>(cell, Create::parse_int) || cell.make(Create::create_buff) ||
      cell.make(Create::create_single_effect)) {
    return;
  }
  if (auto* flag = cell.member<UnitBoolStatsParameter>()) {
    // A bad flag name becomes the zero enumerator after its report; in a condition, flag_key_in
    // would keep the field's value instead.
    flag->boolStats = buff_enumerator<BoolStatsEnum>(cell, text);
  } else {
    KestLog::err_format("[Create](create_buff) @{0} @{1} @{2} not parse!", cell.class_name(), cell.type(), text);
  }
}

void set_projectile_field(const Field& field, const Value& obj, const std::string& text) {
  Cell{field, obj, text}.make(impact_in);
}

}  // namespace kest
