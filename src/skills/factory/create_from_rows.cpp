/*
 * Builds combat objects from table rows, mostly in the same steps: find the row by id, check that
 * the class in `Script` is of the wanted kind, make it, then fill it from `Param` and the columns.
 * The field handlers call back into these functions, so one call can build a tree: a skill with
 * projectiles, their impacts, and the buffs of those. Whichever of `Param` and the columns is
 * written last wins, and that order differs between skills and the other kinds. Unit data takes
 * another path: it is read from server properties, where a wrong type throws.
 */
#include "base/convert.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "battle/controllers/unit_animation_controller.h"
#include "core/const.h"
#include "core/kest_log.h"
#include "core/objects/obj.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/field_handlers.h"
#include "skills/model/conditions.h"
#include "skills/model/skill_need_cast.h"
#include "skills/projectiles/projectile_data.h"

namespace kest {
namespace {

constexpr int kBloodSkillType = 2;
constexpr int kBoxShape = 1;
// Deeper than this, buff rows that name each other in their `Param` have formed a ring.
constexpr int kDeepestBuffNesting = 8;

// A missing row is reported here, so callers only test the result. An empty id is looked up and
// reported like any other; callers for which it means none must return before this.
template <class Table>
Table::Row find_row(std::string_view id, std::string_view factory) {
  auto row = Table::pkg[id];
  if (!row) KestLog::err_format("[Create]({0}) no row! @{1}", factory, id);
  return row;
}

// The kind is checked on the type, before anything is made, so that the unchecked cast at the end
// can rely on it. A buff row that names a projectile class is reported and gives null.
template <class Kind>
std::shared_ptr<Kind> create_kind(const std::string& script, std::string_view factory) {
  const TypeInfo* type = find_type(script);
  if (type && !type->is_a(type_of<Kind>())) {
    KestLog::err_format("[Create]({0}) @{1} is not a {2}", factory, script, type_of<Kind>().name);
    return nullptr;
  }
  // An unknown class name also gets here, as `type` is null then; create_script gives null for it,
  // and the cast keeps it null.
  return std::static_pointer_cast<Kind>(Create::create_script(script));
}

void report_cell(std::string_view factory, const std::string& id, std::string_view column) {
  KestLog::err_format("[Create]({0}) @{1} {2} error!", factory, id, column);
}

// A list cell that begins with two numbers. Blank gives no pieces, and so does a bad one, after its report.
std::vector<std::string> two_numbers_first(std::string_view cell, std::string_view factory, const std::string& id,
                                           std::string_view column) {
  if (cell.empty() || cell == "{}") return {};
  auto pieces = Create::parse_comma_list(cell);
  // Both numbers are tested here so that callers can use parse_float on them without a check of
  // their own. {1,2,x} comes back as three pieces, while {1} and {a,2} are reported and come back
  // empty, which leaves the caller's field at its default.
  if (pieces.size() >= 2 && parse_number<float>(pieces[0]) && parse_number<float>(pieces[1])) return pieces;
  report_cell(factory, id, column);
  return {};
}

// An unknown attach point does not drop the effect: it is reported, and the effect is placed at
// Origin. `shown` is only the text for that report.
EffectParameter effect_from(const Create::two_string_unit& pair, std::string_view factory, std::string_view shown) {
  const auto bone = parse_enum<AttachPointEnum>(pair.str2);
  if (!bone) KestLog::err_format("[Create]({0}) AttachPointEnum error! @{1}", factory, shown);
  return {pair.str1, bone.value_or(AttachPointEnum::Origin), {}};
}

// Has to run before copy_columns, which reads `level`.
void copy_server_record(SkillData& skill, const SkillInfo& info) {
  skill.skillInfo = info;
  skill.reactSlot = info.slot;
  skill.formula = info.formula;
  skill.append_damage = info.append_damage;
  skill.level = info.lv;
  skill.isBloodSkill = info.type == kBloodSkillType;
  skill.bloodNeeded = static_cast<float>(info.hpp);
}

void copy_columns(SkillData& skill, const setting::SkillConfigRow& row) {
  skill.name = skill.skillId = row.Id;
  skill.iconPath = row.Icon;
  skill.nameID = row.Name.text();
  skill.descriptionID = row.Desc;
  skill.defaultCoolDown = static_cast<float>(row.CooldownTime);
  skill.weapon = row.Weapon;
  skill.fightUiHide = row.FightUIHide;
  skill.skillNameHide = row.SkillNameHide == 1;
  // A skill of level 0 ignores the row's priority and gets the largest int instead. `level` comes
  // from the server record, so that must have been copied already.
  skill.defaultPriority = skill.level == 0 ? std::numeric_limits<int>::max() : row.Priority;
  if (const auto range = two_numbers_first(row.Range, "create_skill", row.Id, "Range"); !range.empty()) {
    skill.defaultRange = {Create::parse_float(range[0]), Create::parse_float(range[1])};
  }
}

// Each flag is set from the presence of its word, so a word that is absent turns the flag off:
// {DaZhao,XuQi} gives isUltra and isChargeSkill and makes the other flags false. Words that are
// not looked up here have no effect.
void copy_special_types(SkillData& skill, const setting::SkillConfigRow& row, const UnitAnimationController& uc) {
  const auto keywords = Create::parse_comma_dict(row.SpecialType);
  skill.isUltra = keywords.contains("DaZhao");
  skill.isChargeSkill = keywords.contains("XuQi");
  skill.isDashSkill = keywords.contains("ChongCi");
  skill.isFinalSkill = keywords.contains("ZhongJie");
  // The fields below exist only in skills that have a cast; for other classes the rest of the
  // row's cast columns is skipped without a report.
  auto* with_cast = dynamic_cast<SkillNeedCast*>(&skill);
  if (!with_cast) return;
  with_cast->isReactionSkill = keywords.contains("FanYing");
  with_cast->isSuperArmor = keywords.contains("BaTi");
  with_cast->extraUnwalkableTime = row.ForbidMoveTime;
  // An empty `Action` keeps the clip that the skill already has, rather than asking for a clip
  // without a name.
  if (!row.Action.empty()) with_cast->animationClip = uc.GetAnimationClip(row.Action);
}

// Reads `impact.id` for its reports, so the id must be set before the call.
void copy_reactions(ImpactParameter& impact, const setting::ImpactRow& row) {
  impact.push.distance = row.push;
  if (const auto hit = two_numbers_first(row.hit, "create_impact", impact.id, "hit"); !hit.empty()) {
    // The third piece is optional: {1,2} gives an empty text there, {1,2,x} gives x.
    impact.hit = {Create::parse_float(hit[0]), Create::parse_float(hit[1]), hit.size() > 2 ? hit[2] : ""};
  }
  // No numbers means no blow, and numbers after the second are ignored. Exactly one is taken for a
  // mistake in the row and reported.
  if (row.blow.size() >= 2) impact.blow = {row.blow[0], row.blow[1]};
  if (row.blow.size() == 1) report_cell("create_impact", impact.id, "blow");
}

// {1,centre,size} for a box, {another number,centre,radius} for a sphere.
void copy_shape(ProjectileData& data, const setting::ProjectileRow& row) {
  // Flattening lets the centre and size be written in inner braces: {1,{0,1,0},{2,2,2}} gives
  // seven pieces, the shape and six numbers. A sphere such as {2,{0,1,0},3} gives five, the shape
  // and four numbers. Pieces beyond those are ignored.
  const auto pieces = Create::parse_blend(row.Collider);
  if (pieces.empty()) return;
  const auto shape = parse_number<int>(pieces[0]);
  // A view into `pieces`, without the shape number. It cannot run past the end, since an empty
  // list has returned above.
  const auto numbers = std::span(pieces).subspan(1);
  if (!shape) {
    KestLog::err_format("[Create](create_projectiledata) {0} error! @{1}", row.Script, pieces[0]);
  } else if (*shape == kBoxShape && numbers.size() >= 6) {
    data.boxCollider = box_from(numbers);
  } else if (*shape != kBoxShape && numbers.size() >= 4) {
    data.sphereCollider = sphere_from(numbers);
  } else {
    report_cell("create_projectiledata", data.id, "Collider");
  }
}

// Reads server properties, each of which must have exactly the type asked for.
class Properties {
 public:
  explicit Properties(const Obj& obj) : obj_(obj) {}

  // There is no conversion between number types: a property stored as int32 does not satisfy a
  // request for uint32 or float. The type asked for in create_unit_data must therefore follow what
  // the server stores.
  template <class T>
  T get(int id) const {
    // Kept in a local because get_if points into it; the result is copied out before it goes.
    const Value value = obj_.data_COM()->get_property(id);
    if (const T* stored = value.get_if<T>()) return *stored;
    throw CastError(
        format_text("property {0} of a fighter is {1}, not {2}", id, value.kind_name(), Value(T{}).kind_name()));
  }
  // For properties that the server stores as int32 but the unit keeps as float. A float holds
  // every whole number only up to 16,777,216; larger ones may be rounded.
  float whole(int id) const { return static_cast<float>(get<std::int32_t>(id)); }

 private:
  // A reference, so the reader must not outlive the object it reads.
  const Obj& obj_;
};

}  // namespace

std::shared_ptr<SkillData> Create::create_skill(const SkillInfo& skill_info, const UnitAnimationController& uc) {
  const auto row = find_row<setting::skill_config>(skill_info.skillId, "create_skill");
  // A missing row and an unfitting class both end as null, each already reported by the helper
  // that found it.
  auto skill = row ? create_kind<SkillData>(row->Script, "create_skill") : nullptr;
  if (!skill) return nullptr;
  skill->table_data = row;
  // The order of these three matters: the level from the server record decides the priority in
  // copy_columns, and the columns must be in place before `Param` is applied below.
  copy_server_record(*skill, skill_info);
  copy_columns(*skill, *row);
  copy_special_types(*skill, *row, uc);
  for (const std::string& id : parse_comma_list(row->Addition)) {
    // parse_comma_list keeps empty pieces, so {a,,b} gives three. Without this test the empty one
    // would add a condition that never holds. A wrong id is not skipped: it adds just such a
    // condition, so the mistake cannot make the skill easier to use.
    if (!id.empty()) skill->addOnConditions.push_back(create_skill_condition(id));
  }
  // Last, so that for a skill `Param` beats the columns.
  set_obj_fields(*skill, row->Param, skill_field_handler(uc));
  return skill;
}

std::shared_ptr<SkillConditionBase> Create::create_skill_condition(std::string_view skill_condition_id) {
  const auto row = find_row<setting::skill_condition_config>(skill_condition_id, "create_skill_condition");
  auto condition = row ? create_kind<SkillConditionBase>(row->Script, "create_skill_condition") : nullptr;
  // Noted before the pointer is replaced, because afterwards it is never null and no longer tells
  // whether the row could be used.
  const bool built = condition != nullptr;
  if (!built) condition = std::make_shared<BrokenCondition>();
  condition->id = condition->name = skill_condition_id;
  // Only for a condition made from its row. Otherwise `row` may be null, and its `Param` was
  // written for another class.
  if (built) set_obj_fields(*condition, row->Param, set_condition_field);
  return condition;
}

// An empty id is silent and an unknown one is reported, but both give nullopt, so a caller cannot
// tell them apart.
std::optional<ImpactParameter> Create::create_impact(std::string_view impact_id) {
  if (impact_id.empty()) return std::nullopt;
  const auto row = setting::impact::pkg[impact_id];
  if (!row) {
    KestLog::err_format("命中表找不到数据Key:{0}", impact_id);
    return std::nullopt;
  }
  ImpactParameter impact;
  impact.id = impact_id;
  impact.damagePct = row->damage_pct;
  impact.frameLock = row->framelock;
  impact.cameraShake = row->camerashake;
  // Null if the row names no buff or one that cannot be built; the impact itself is still made.
  impact.buff = create_buff(row->buff);
  const auto keywords = parse_comma_dict(row->special_type);
  impact.canDefend = keywords.contains("KeFangYu");
  impact.canDodge = keywords.contains("KeShanBi");
  impact.canParry = keywords.contains("KeZhaoJia");
  impact.direction = row->attack_direction;
  impact.unstop = row->unstop == 1;
  copy_reactions(impact, *row);
  impact.toughnessAttack = row->toughness_attack;
  impact.hitEffect = create_single_effect(row->hiteffect);
  impact.hitAudio = row->hit_audio;
  return impact;
}

std::shared_ptr<BuffData> Create::create_buff(std::string_view buff_id) {
  // Counts the create_buff calls that are open at the moment. A buff's `Param` can name another
  // buff, which comes back here through set_buff_field, so two rows that name each other would
  // recurse without end.
  static int nesting = 0;
  if (buff_id.empty()) return nullptr;
  // Eight calls may be open at once; the ninth is refused and gives null. The buffs around it are
  // still completed, the innermost with an empty field.
  if (nesting == kDeepestBuffNesting) {
    KestLog::err_format("[Create](create_buff) @{0} contains itself", buff_id);
    return nullptr;
  }
  ++nesting;
  // Gives the level back on each way out, including the early return below and an exception. A
  // missed decrement would lower the limit for later calls.
  const ScopeExit leave([] { --nesting; });

  const auto row = find_row<setting::buff>(buff_id, "create_buff");
  auto buff = row ? create_kind<BuffData>(row->Script, "create_buff") : nullptr;
  if (!buff) return nullptr;
  buff->table_data = row;
  // Comes before the columns, the reverse of create_skill: if `Param` and a column both set the
  // duration, the column stays.
  set_obj_fields(*buff, row->Param, set_buff_field);
  buff->duration = row->Duration;
  // The number is taken over without a check, so the column must hold a value that BuffStackMod
  // defines.
  buff->stackMod = static_cast<BuffStackMod>(row->AddMode);
  const auto tags = parse_comma_dict(row->Tag);
  buff->ispositive = tags.contains("Positive");
  buff->isnegative = tags.contains("Negative");
  for (const two_string_unit& pair : regex_two_string_units(row->Effect)) {
    buff->visualEffect.push_back(effect_from(pair, "create_buff", pair.str2));
  }
  return buff;
}

// Uses the first {name,word} pair and ignores further ones. Blank and {} mean no effect and are
// silent; other text without a pair is reported and also gives an empty effect.
EffectParameter Create::create_single_effect(std::string_view str) {
  if (str.empty() || str == "{}") return {};
  const auto pairs = regex_two_string_units(str);
  if (!pairs.empty()) return effect_from(pairs.front(), "create_single_effect", str);
  KestLog::err_format("[Create](create_single_effect) error! @{0}", str);
  return {};
}

std::shared_ptr<ProjectileData> Create::create_projectiledata(std::string_view projectile_id) {
  if (projectile_id.empty()) return nullptr;
  const auto row = find_row<setting::projectile>(projectile_id, "create_projectiledata");
  auto data = row ? create_kind<ProjectileData>(row->Script, "create_projectiledata") : nullptr;
  if (!data) return nullptr;
  // Set early, as copy_shape uses it in its report.
  data->id = projectile_id;
  // As with buffs, the columns below are written after `Param` and win over it.
  set_obj_fields(*data, row->Param, set_projectile_field);
  data->name = row->Id;
  if (!row->Sfx.empty()) data->sfx_info = setting::sfx_info::pkg[setting::sfx_info::get_id(row->Sfx)];
  data->moveSpeed = row->Movespeed;
  data->moveSpeedAcceleration = row->MovespeedAcc;
  data->lifeTime = row->Duration;
  data->toughnessAttack = row->ToughnessAttack;
  data->toughnessDefence = row->ToughnessDefence;
  const auto tags = parse_comma_dict(row->Tag);
  data->isAvoidWhileMove = tags.contains("DuoBi");
  data->isDefensive = tags.contains("FangYu");
  // Changes a collider only if the cell describes a whole shape; a blank or bad cell leaves both
  // colliders as they are.
  copy_shape(*data, *row);
  return data;
}

// Each read can throw, and the data is returned only after the last one, so a caller never gets a
// half-filled unit.
UnitData Create::create_unit_data(std::shared_ptr<const setting::UnitRow> tdata_ud, const Obj& obj) {
  const Properties server(obj);
  UnitData data;
  data.hero_id = server.get<std::uint32_t>(Const::PROPERTY_ID_HEROID);
  data.maxHealth = server.whole(Const::PROPERTY_ID_HP);
  data.PhysicalDamage = server.whole(Const::PROPERTY_ID_ATK);
  data.PhysicalDefence = server.whole(Const::PROPERTY_ID_DEF);
  data.slot = server.whole(Const::PROPERTY_ID_SLOT);
  data.maxEnergy = server.whole(Const::PROPERTY_ID_ENERGY);
  data.maxMoveSpeed = server.whole(Const::PROPERTY_ID_MOVESPEED);
  data.moveAcceleration = server.whole(Const::PROPERTY_ID_MOVEACCEL);
  data.moveAngularSpeed = server.whole(Const::PROPERTY_ID_ROTATESPEED);
  data.level = server.get<std::int32_t>(Const::PROPERTY_ID_LEVEL);
  data.power = server.get<std::uint32_t>(Const::PROPERTY_ID_POWER);
  data.atkSp1 = server.get<float>(Const::PROPERTY_ID_ATKSP1);
  data.atkSp2 = server.get<float>(Const::PROPERTY_ID_ATKSP2);
  data.atkSp3 = server.get<float>(Const::PROPERTY_ID_ATKSP3);
  data.defSp1 = server.get<float>(Const::PROPERTY_ID_DEFSP1);
  data.defSp2 = server.get<float>(Const::PROPERTY_ID_DEFSP2);
  data.defSp3 = server.get<float>(Const::PROPERTY_ID_DEFSP3);
  data.hpCount = server.get<std::int32_t>(Const::PROPERTY_ID_HPCOUNT);
  data.block = server.get<std::int32_t>(Const::PROPERTY_ID_BLOCK);
  data.physicalInc = server.get<float>(Const::PROPERTY_ID_DMGADD);
  data.physicalDec = server.get<float>(Const::PROPERTY_ID_DMGSUB);
  data.nameID = require(tdata_ud).Id;
  data.weapon = tdata_ud->Weapon;
  // Moved last, because the lines above still read the row through this pointer.
  data.tdata = std::move(tdata_ud);
  return data;
}

}  // namespace kest
