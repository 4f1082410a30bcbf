/*
 * Random rows are built from the inside out. A maker picks a class from the type registry and
 * walks the fields that the class adds to its base, and each field's type, or for floats and
 * strings its name, decides how its cell is filled. A cell that refers to another table first adds
 * a row there and then holds its id, so a row enters its table after the rows it names. The makers
 * share the dice, one row counter and the list of removals that the destructor runs.
 */
#include "soak/random_rows.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/kest_log.h"
#include "skills/model/conditions.h"
#include "skills/model/skill_script.h"

namespace kest::soak {
namespace {

using Classes = std::vector<const TypeInfo*>;

// As many as any timeline reads of a list.
constexpr int kListLength = 3;

// The registry is searched at the first call for each `Base`, and later calls return the same
// list. A type registered after that call would not be found.
template <class Base>
const Classes& classes_of() {
  static const Classes found = [] {
    // These are left out of the result even where they can be made and descend from `Base`, so a
    // row names one of the classes built on them.
    const Classes bases{&type_of<Base>(), &type_of<SkillImmediate>(), &type_of<SkillNeedCast>(),
                        &type_of<SkillScript>()};
    Classes kinds;
    std::ranges::copy_if(all_types(), std::back_inserter(kinds), [&](const TypeInfo* type) {
      return type->make_default && type->is_a(type_of<Base>()) && std::ranges::count(bases, type) == 0;
    });
    return kinds;
  }();
  return found;
}

// Writes one cell of a table: `braced(1, "sword")` gives {1,sword}. A piece may itself be braced,
// which nests, and a single empty piece gives {}.
template <class... Pieces>
std::string braced(const Pieces&... pieces) {
  return "{" + join(std::vector<std::string>{format_text("{0}", pieces)...}, ",") + "}";
}

template <class Enum>
std::string any_name(Dice& dice) {
  return dice.pick(enum_info<Enum>().enumerators()).name;
}

// Tables may not name the stats that no unit has.
template <class Enum>
std::string any_name_but(Dice& dice, Enum excluded) {
  // Draws again until the name differs, so the enum needs at least one other enumerator for this
  // to end.
  std::string name = any_name<Enum>(dice);
  while (name == enum_name(excluded)) name = any_name<Enum>(dice);
  return name;
}

bool mentions(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return contains(name, word); });
}

}  // namespace

const Classes& skill_classes() { return classes_of<SkillData>(); }

// The removals run in the order in which the rows were added, so a row goes before the row that
// names it.
RandomRows::~RandomRows() {
  for (const auto& remove : removals_) remove();
}

// The argument is complete before the counter moves, so the rows it names have lower numbers: a
// skill whose only other row is its condition becomes soak2, and the condition soak1. The counter
// is shared by all tables but starts anew in each RandomRows, so two that live at the same time
// would use the same ids.
template <class Table>
std::string RandomRows::add(typename Table::DataStruct row) {
  const std::string id = row.Id = format_text("soak{0}", ++row_count_);
  Table::data.set(id, std::make_shared<const typename Table::DataStruct>(std::move(row)));
  removals_.emplace_back([id] { Table::data.erase(id); });
  // The text is read back from the table by key, so the row must already be set.
  if (logs_rows) KestLog::log(Table::table_name() + " " + Table::GetTableJsonByKey(id));
  return id;
}

std::string RandomRows::skill() {
  const TypeInfo& type = *dice_.pick(skill_classes());
  // The initializers run in the order written, so a condition's row is added before those that
  // `Param` needs. Zero is listed twice for `PowerNeed`, so an even pick asks for 20 one time in
  // three.
  return add<setting::skill_config>({
      .SpecialType = keywords({"DaZhao", "XuQi", "ChongCi", "ZhongJie", "FanYing", "BaTi"}),
      .Priority = dice_.whole(1, 3),
      .CooldownTime = dice_.whole(1, 6),
      .Range = dice_.pick({"{0,0}", "{0,1}", "{0,4}", "{2,12}"}),
      .Action = clip(),
      .ForbidMoveTime = dice_.number(0, 1.5f),
      .Addition = dice_.one_in(3) ? braced(condition()) : "",
      .Script = type.name,
      .Param = param(type, type_of<SkillScript>()),
      .Weapon = dice_.pick({"", "sword"}),
      .PowerNeed = dice_.pick({0.0f, 0.0f, 20.0f}),
      .ToughnessDefence = dice_.whole(0, 2),
      .FatigueFactor = 0.5f,
      .StyleValue = dice_.whole(0, 80),
  });
}

std::string RandomRows::condition() {
  const TypeInfo& type = *dice_.pick(classes_of<SkillConditionBase>());
  return add<setting::skill_condition_config>(
      {.Script = type.name, .Param = param(type, type_of<SkillConditionBase>())});
}

std::string RandomRows::buff() {
  const TypeInfo& type = *dice_.pick(classes_of<BuffData>());
  return add<setting::buff>({
      .Effect = dice_.one_in(2) ? effect() : "",
      .Duration = dice_.number(0.1f, 4),
      .AddMode = dice_.whole(0, 1),
      .Tag = keywords({"Positive", "Negative"}),
      .Script = type.name,
      .Param = param(type, type_of<BuffData>()),
  });
}

std::string RandomRows::impact() {
  // `text` is given "direction" as if it were a field's name, and answers left or right. `hit` and
  // `blow` keep their defaults unless the dice fill them below.
  setting::ImpactRow row{
      .damage_pct = dice_.number(0, 2),
      .push = dice_.one_in(3) ? dice_.number(0, 3) : 0,
      .framelock = dice_.one_in(2) ? dice_.number(0, 0.15f) : 0,
      .camerashake = dice_.number(0, 15),
      .buff = dice_.one_in(4) ? buff() : "",
      .hiteffect = dice_.one_in(2) ? "{Hit,Chest}" : "",
      .toughness_attack = dice_.whole(0, 3),
      .special_type = keywords({"KeFangYu", "KeShanBi", "KeZhaoJia"}),
      .attack_direction = text("direction"),
      .hit_audio = dice_.pick({0, 1001}),
      .unstop = dice_.whole(0, 1),
  };
  if (dice_.one_in(2)) row.hit = braced(dice_.number(0, 1.5f), dice_.number(0, 0.5f), dice_.pick({"hitA", "hitB"}));
  // A blow, like a somersault, is launched faster along the ground the lower it flies.
  if (dice_.one_in(5)) row.blow = {dice_.number(0, 4), dice_.number(0.5f, 2)};
  return add<setting::impact>(std::move(row));
}

std::string RandomRows::projectile() {
  const TypeInfo& type = *dice_.pick(classes_of<ProjectileData>());
  // The number before the shape tells which it is: 1 goes with a box and 0 with a sphere.
  return add<setting::projectile>({
      .Script = type.name,
      .Sfx = "Fireball",
      .Movespeed = dice_.number(0, 15),
      .MovespeedAcc = dice_.number(-3, 5),
      .Duration = dice_.number(0.1f, 2.5f),
      .Collider = dice_.one_in(2) ? braced(1, box()) : braced(0, sphere()),
      .ToughnessAttack = dice_.whole(0, 2),
      .ToughnessDefence = dice_.whole(0, 2),
      .Tag = keywords({"DuoBi", "FangYu"}),
      .Param = param(type, type_of<ProjectileData>()),
  });
}

// A class that adds only a string field `weapon` gives {weapon=sword}, and one that adds nothing
// gives {}.
std::string RandomRows::param(const TypeInfo& type, const TypeInfo& base) {
  const std::vector<const Field*> inherited = base.data_fields();
  std::vector<std::string> entries;
  for (const Field* field : type.data_fields()) {
    // Inherited fields are recognised by the address of their Field, not by name.
    if (!field->writable() || std::ranges::count(inherited, field) != 0) continue;
    // An empty cell drops the key as well, so a maker returns an empty string to leave a field
    // out.
    if (const std::string cell = value(*field); !cell.empty()) entries.push_back(field->name + "=" + cell);
  }
  return braced(join(entries, ","));
}

std::string RandomRows::value(const Field& field) {
  // This comes before the tests of type, so that a float whose name ends in Timer gets no number.
  if (field.name.ends_with("Timer")) return {};
  if (field.is<float>()) return format_text("{0}", number(field.name));
  if (field.is<int>()) return std::to_string(dice_.whole(1, 3));
  if (field.is<bool>()) return dice_.pick({"", "0", "1"});
  if (field.is<std::string>()) return text(field.name);
  if (field.is<Clip>()) return clip();
  if (field.is<EffectParameter>()) return effect();
  if (field.is<BoxColliderParameter>()) return box();
  if (field.is<SphereColliderParameter>()) return sphere();
  if (field.is<std::vector<BoxColliderParameter>>()) return list(kListLength, [this] { return box(); });
  if (field.is<std::vector<float>>()) {
    // The times are a running total, so they rise: draws of 0.2, 0.3 and 0.1 give 0.2, 0.5 and
    // 0.6.
    return list(kListLength, [this, time = 0.0f]() mutable { return format_text("{0}", time += number("Time")); });
  }
  if (field.is<BuffTarget>()) return any_name<BuffTarget>(dice_);
  if (field.is<UnitType>()) return any_name<UnitType>(dice_);
  if (field.is<std::optional<WarningZoneParameter>>()) return braced(number("Time"), dice_.whole(0, 1), 1);
  // A field has one type, so at most one of the two is not empty and joining them picks it. A type
  // that neither knows is left out of `Param`.
  return row_value(field) + stat_value(field);
}

// Each of these adds rows, which may call for more rows in turn. No depth is counted: the nesting
// ends when the fields and the dice ask for nothing further, which a new class must allow for.
std::string RandomRows::row_value(const Field& field) {
  if (field.is<ImpactParameter>()) return impact();
  if (field.is<std::vector<ImpactParameter>>()) return list(kListLength, [this] { return impact(); });
  if (field.is<Buff>()) return buff();
  if (field.is<std::shared_ptr<ProjectileData>>()) return projectile();
  if (field.is<Volley>()) return list(dice_.whole(1, 3), [this] { return shot(); });
  return {};
}

std::string RandomRows::stat_value(const Field& field) {
  const auto float_stat = [this] { return any_name_but(dice_, FloatStatsEnum::DoDamageMultiplier_NotImplemented); };
  const auto operation = [this] { return any_name<NumberStatsModifyEnum>(dice_); };
  if (field.is<FloatStatsEnum>()) return float_stat();
  if (field.is<UnitFloatStatsParameter>()) return braced(float_stat(), operation(), dice_.number(0.5f, 2));
  if (field.is<UnitIntStatsParameter>()) return braced(any_name<IntStatsEnum>(dice_), operation(), dice_.whole(0, 3));
  if (field.is<UnitBoolStatsParameter>() || field.is<BoolStatsEnum>()) {
    return any_name_but(dice_, BoolStatsEnum::IsSuperArmor);
  }
  return {};
}

// A string's type says nothing of its use, so its name decides. An unknown name gives an empty
// cell, and a name ending in Buff adds a row to the buff table.
std::string RandomRows::text(std::string_view field_name) {
  if (field_name.ends_with("Anim")) return clip();
  if (field_name.ends_with("Effect")) return "Dust";
  if (field_name.ends_with("Buff")) return buff();
  if (field_name == "weapon") return "sword";
  if (field_name == "direction") return dice_.pick({"left", "right"});
  return {};
}

// Only a field's name tells its unit.
float RandomRows::number(std::string_view field_name) {
  // Long enough, and a somersault high enough, that no motion leaves the arena far behind in one long frame, which
  // the game logs: a somersault's speed along the ground grows as its height shrinks, and a flight's as its time does.
  if (mentions(field_name, {"moveTime", "flyTime"})) return dice_.number(0.35f, 0.8f);
  if (field_name == "height") return dice_.number(1.5f, 3);
  // The first match wins, so this must stay above the test for "Time", which would also match and
  // give at most 0.7.
  if (mentions(field_name, {"StopTime"})) return dice_.number(1.05f, 1.4f);
  if (mentions(field_name, {"Time", "Interval"})) return dice_.number(0.05f, 0.7f);
  if (mentions(field_name, {"angularSpeed"})) return dice_.number(0, 720);
  if (mentions(field_name, {"V1", "V2"})) return dice_.number(2, 15);
  // Without its first letter the word matches both "distance" and "Distance".
  if (mentions(field_name, {"istance", "Range", "Radius"})) return dice_.number(0.1f, 6);
  return dice_.number(0.1f, 2);
}

// Read as a centre and then a size, the box starts at the fighter and ends at `reach`: a reach of
// 4 puts the centre at 2 and makes the length 4.
std::string RandomRows::box() {
  const float reach = dice_.number(0.5f, 5);
  return braced(0, 1, reach / 2, dice_.number(0.5f, 4), 2, reach);
}

std::string RandomRows::sphere() { return braced(0, dice_.number(0, 1), dice_.number(0, 1), dice_.number(0.2f, 3)); }

std::string RandomRows::effect() { return braced(dice_.pick({"Charge", "Dust"}), any_name<AttachPointEnum>(dice_)); }

// The start time, the projectile, its offset and its angles.
std::string RandomRows::shot() {
  // Each shot draws its own start time and adds its own projectile, so the shots of a volley need
  // not be in order of time.
  return braced(number("Time"), projectile(), 0, 1, dice_.number(0, 2), dice_.whole(-10, 30), dice_.whole(-20, 20), 0);
}

std::string RandomRows::clip() { return dice_.pick({"attack1", "punch", "kick", "slash", "uppercut", "spin"}); }

// Each word is kept or dropped by its own roll, in the order given. If none is kept the cell is
// {}.
std::string RandomRows::keywords(std::initializer_list<const char*> choices) {
  std::vector<std::string> chosen;
  std::ranges::copy_if(choices, std::back_inserter(chosen), [this](const char*) { return dice_.one_in(3); });
  return braced(join(chosen, ","));
}

std::string RandomRows::list(int count, const std::function<std::string()>& entry) {
  std::vector<std::string> entries;
  // The function is passed by reference, so one that keeps state, such as the running time in
  // `value`, is not copied.
  std::generate_n(std::back_inserter(entries), count, std::cref(entry));
  return braced(join(entries, ","));
}

}  // namespace kest::soak
