// The factory of the combat layer: it reads table cells, turns rows into skills, conditions, impacts, buffs and
// projectiles, and spawns projectiles and warning zones. Every call makes a new object.
//
// A row names its class in `Script` and sets that class's fields by name in `Param`. Bad content never throws: it is
// reported, and the field keeps its default. An empty cell or id means none.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/type_info.h"
#include "battle/unit/unit_data.h"
#include "skills/model/parameters.h"

namespace kest {

class ISkillImpacter;
class Obj;
class SkillConditionBase;
class SkillData;
class UnitAnimationController;
class UnitController;
class WarningZoneController;
struct SkillInfo;

class Create {
 public:
  struct two_string_unit {
    std::string str1, str2;
    KEST_FIELDS(str1, str2);
  };
  // Sets a field of a type that `set_obj_fields` does not know.
  using ParseAction = std::function<void(const Field& field, const Value& obj, const std::string& value)>;

  static constexpr std::string_view two_string_pattern = R"({(?<a>\w+),(?<b>\w+)})";

  // The cell forms. The first and the last character are dropped, whatever they are; blanks are never trimmed.
  // {key=value,key={braced,value}}
  static OrderedMap<std::string, std::string> parse_misc(std::string_view param_str);
  // {a,b,c}, with empty pieces kept.
  static std::vector<std::string> parse_comma_list(std::string_view param_str);
  // {A,B}, as a set.
  static OrderedMap<std::string, int> parse_comma_dict(std::string_view param_str);
  // {a,b,{c,d}}, flattened, without empty pieces.
  static std::vector<std::string> parse_blend(std::string_view param_str);
  // {name,word}{name,word}
  static std::vector<two_string_unit> regex_two_string_units(std::string_view param);
  static float parse_float(std::string_view str);
  static int parse_int(std::string_view str);
  static bool parse_bool(std::string_view str_bool);

  // Null if there is no such class.
  static std::shared_ptr<Object> create_script(std::string_view script);
  static Object& set_obj_fields(Object& obj, std::string_view param, const ParseAction& parse_action = {});

  // For reports.
  static std::string field_type_name(const Field& field);

  // Null without a row or a fitting class. `uc` finds the skill's clips. The unit has yet to set the skill up.
  static std::shared_ptr<SkillData> create_skill(const SkillInfo& skill_info, const UnitAnimationController& uc);
  // Never null: a condition that cannot be built never holds.
  static std::shared_ptr<SkillConditionBase> create_skill_condition(std::string_view skill_condition_id);
  static std::optional<ImpactParameter> create_impact(std::string_view impact_id);
  static std::shared_ptr<BuffData> create_buff(std::string_view buff_id);
  static EffectParameter create_single_effect(std::string_view str);
  static std::shared_ptr<ProjectileData> create_projectiledata(std::string_view projectile_id);
  // Throws if one of the object's server properties is missing or of another type.
  static UnitData create_unit_data(std::shared_ptr<const setting::UnitRow> tdata_ud, const Obj& obj);

  // The projectile appears once its effect has loaded; the second form is placed by where the caster is then.
  static void Projectile(std::shared_ptr<ProjectileData> originProjectileData, Vector3 position, Quaternion rotation,
                         ISkillImpacter& impacter);
  static void ProjectileAccordingToCaster(const ProjectileParameter& projectileParameter, Quaternion castRotation,
                                          ISkillImpacter& impacter);

  static WarningZoneController& WarningZoneFollowUnit(Vector3 offset, Quaternion castRotation, Vector3 center,
                                                      Quaternion colliderRotation, Vector3 size, UnitController& caster,
                                                      float countDown, std::optional<bool> isProjectileWarningZone);
  static WarningZoneController& WarningZoneFollowUnit(Vector3 offset, Quaternion castRotation, Vector3 center,
                                                      Quaternion colliderRotation, float radius, UnitController& caster,
                                                      float countDown, std::optional<bool> isProjectileWarningZone);
  static WarningZoneController& WarningZoneFollowProjectile(ProjectileData& projectileData);

  static void describe(Class<Create>& c);
};

}  // namespace kest
