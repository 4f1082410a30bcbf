// The tables that describe fighters and what they do. A row's field order is its order in the binary form.
#pragma once

#include "tables/table.h"

namespace kest::setting {

// The `KEST_FIELDS` list must name the columns in the order of the data. Here `Name` and `Desc`
// precede `Id`, so the key is not the first thing in a row.
struct UnitRow {
  // In the binary form a translated column is just its id; the words come from `text()`.
  TranslatedText Name;
  TranslatedText Desc;
  std::string Id;
  std::int32_t Model = 0;  // a `model_info` key
  std::string IconPath;
  std::string FightProp;
  std::int32_t MaxPower = 0;
  std::int32_t Speed = 0;
  std::int32_t Acceleration = 0;
  std::int32_t AngularSpeed = 0;
  // Each list is stored as a four-byte count and then its texts, so an empty list still takes four
  // bytes.
  std::vector<std::string> NormalSkillList;
  std::vector<std::string> SkillList;
  std::vector<std::string> HpSkillList;
  std::int32_t Camp = 0;
  std::string Weapon;  // a `weapon` key
  std::string Talent;
  std::string RolePath;
  std::int32_t TModelPath = 0;
  std::vector<std::string> SpecilList;
  std::int32_t AIType = 0;
  float Radius = 0;
  KEST_FIELDS(Name, Desc, Id, Model, IconPath, FightProp, MaxPower, Speed, Acceleration, AngularSpeed, NormalSkillList,
              SkillList, HpSkillList, Camp, Weapon, Talent, RolePath, TModelPath, SpecilList, AIType, Radius);
};
struct unit : TableOf<unit, std::string, UnitRow> {
  // Gives scripts the same lookup as `pkg[id]`. The row can be null when the id is unknown, so
  // test it before use.
  static Row get_data(std::string_view id) { return pkg[id]; }
};

// Integers and floats both take four bytes. Giving a column the wrong one of the two would not
// make reading fail but would reinterpret its bits: an integer 1 read as a float is about 1.4e-45.
struct SkillConfigRow {
  TranslatedText Name;
  TranslatedText Mark;
  std::string Id;
  std::string Icon;
  std::string Desc;  // shown as stored
  std::int32_t Quality = 0;
  std::int32_t SkillNameHide = 0;
  std::int32_t FightUIHide = 0;
  std::string SpecialType;
  std::int32_t Priority = 0;
  std::int32_t CooldownTime = 0;
  std::string Range;
  std::string Action;
  float ForbidMoveTime = 0;
  std::string Addition;
  std::string Script;  // the skill's class name
  // Only text at this level: its layout is a matter between the data and the class named in
  // `Script`. A text of 200 bytes has a two-byte length before it, as one length byte reaches 127.
  std::string Param;   // that class's parameter string
  std::string Weapon;
  std::int32_t Type = 0;
  float PowerNeed = 0;
  float OverloadValueNeed = 0;
  float OverloadChunkNeed = 0;
  std::int32_t ToughnessDefence = 0;
  std::int32_t ReactTimes = 0;
  float FatigueFactor = 0;
  std::int32_t StyleValue = 0;
  std::string SkillBattleId;
  KEST_FIELDS(Name, Mark, Id, Icon, Desc, Quality, SkillNameHide, FightUIHide, SpecialType, Priority, CooldownTime,
              Range, Action, ForbidMoveTime, Addition, Script, Param, Weapon, Type, PowerNeed, OverloadValueNeed,
              OverloadChunkNeed, ToughnessDefence, ReactTimes, FatigueFactor, StyleValue, SkillBattleId);
};
struct skill_config : TableOf<skill_config, std::string, SkillConfigRow> {};

// Three texts and no numbers, so a row with all of them empty takes three bytes, one zero length
// for each.
struct SkillConditionConfigRow {
  std::string Id;
  std::string Script;
  std::string Param;
  KEST_FIELDS(Id, Script, Param);
};
struct skill_condition_config : TableOf<skill_condition_config, std::string, SkillConditionConfigRow> {};

struct SkillPreviewRow {
  std::string Id;
  std::string BasicLevelId;
  std::string Type;
  // This list and `TimePoints` are counted separately, and nothing here makes them equally long.
  // Check both sizes before pairing their entries.
  std::vector<std::string> OwnSkill;
  std::vector<float> TimePoints;
  float DelayTime = 0;
  KEST_FIELDS(Id, BasicLevelId, Type, OwnSkill, TimePoints, DelayTime);
};
struct skill_preview : TableOf<skill_preview, std::string, SkillPreviewRow> {};

// With all six texts empty a row takes 14 bytes: six zero lengths and two four-byte numbers.
// Adding a column here without adding it to the data would make reading run on into the next row.
struct BuffRow {
  std::string Id;
  std::string Effect;
  float Duration = 0;
  std::int32_t AddMode = 0;
  std::string Tag;
  std::string Script;
  std::string Param;
  std::string Icon;
  KEST_FIELDS(Id, Effect, Duration, AddMode, Tag, Script, Param, Icon);
};
struct buff : TableOf<buff, std::string, BuffRow> {};

struct ImpactRow {
  std::string Id;
  float damage_pct = 0;
  float push = 0;
  float framelock = 0;
  float camerashake = 0;
  // Inside this struct the name `buff` means this column and hides the table of the same name,
  // which has to be written `setting::buff` here.
  std::string buff;  // a `buff` key, or empty
  std::string hiteffect;
  std::string hit;
  // Empty by default and of no fixed length, so check the size before indexing.
  std::vector<float> blow;
  std::int32_t toughness_attack = 0;
  std::string special_type;
  std::string attack_direction;
  std::int32_t hit_audio = 0;
  std::int32_t unstop = 0;
  KEST_FIELDS(Id, damage_pct, push, framelock, camerashake, buff, hiteffect, hit, blow, toughness_attack, special_type,
              attack_direction, hit_audio, unstop);
};
struct impact : TableOf<impact, std::string, ImpactRow> {};

struct ProjectileRow {
  std::string Id;
  std::string Script;
  // `get_id` answers 0 for a name that it does not know, so an unknown or empty name does not stop
  // the caller by itself.
  std::string Sfx;  // a name for `sfx_info::get_id`
  float Movespeed = 0;
  float MovespeedAcc = 0;
  float Duration = 0;
  std::string Collider;
  std::int32_t ToughnessAttack = 0;
  std::int32_t ToughnessDefence = 0;
  std::string Tag;
  std::string Param;
  KEST_FIELDS(Id, Script, Sfx, Movespeed, MovespeedAcc, Duration, Collider, ToughnessAttack, ToughnessDefence, Tag,
              Param);
};
struct projectile : TableOf<projectile, std::string, ProjectileRow> {};

// Loaded when its asset is there, and read by nothing but scripts.
struct ProjecileRow {
  std::string Id;
  std::string Script;
  std::string Sfx;
  float Movespeed = 0;
  // The one difference from `ProjectileRow`, which calls this column `MovespeedAcc`. Types and
  // order agree, so the binary layout is the same, but access by field name is not
  // interchangeable.
  float Movespeedacce = 0;
  float Duration = 0;
  std::string Collider;
  std::int32_t ToughnessAttack = 0;
  std::int32_t ToughnessDefence = 0;
  std::string Tag;
  std::string Param;
  KEST_FIELDS(Id, Script, Sfx, Movespeed, Movespeedacce, Duration, Collider, ToughnessAttack, ToughnessDefence, Tag,
              Param);
};
struct projecile : TableOf<projecile, std::string, ProjecileRow> {};

struct WeaponRow {
  std::string Id;
  // An integer, although the weapon's own key is a text: the two tables have different key types.
  std::int32_t Model = 0;  // a `model_info` key
  std::string UseHangPoint;
  std::string BackHangPoint;
  std::int32_t AnimThreshold = 0;
  std::string IconPath;
  KEST_FIELDS(Id, Model, UseHangPoint, BackHangPoint, AnimThreshold, IconPath);
};
struct weapon : TableOf<weapon, std::string, WeaponRow> {};

struct StyleRow {
  TranslatedText Desc;
  // `get_prev_style` looks for the row with this number less one, so ids must be consecutive and
  // rise with the levels.
  std::int32_t Id = 0;
  std::string Icon;
  float Buff = 0;
  std::int32_t PreviousLv = 0;  // the level covers the style values from here
  std::int32_t NextLv = 0;      // up to, not including, here
  std::int32_t Attenuatio = 0;
  KEST_FIELDS(Desc, Id, Icon, Buff, PreviousLv, NextLv, Attenuatio);
};
struct style : TableOf<style, std::int32_t, StyleRow> {};

struct RobotClickRow {
  TranslatedText desc;
  std::int32_t Id = 0;
  // The click count from which the row applies. `get_robot_click` sorts by it, so the order of the
  // rows in the data does not matter.
  std::int32_t click = 0;
  float dcce = 0;
  float acce = 0;
  KEST_FIELDS(desc, Id, click, dcce, acce);
};
struct robot_click : TableOf<robot_click, std::int32_t, RobotClickRow> {};

}  // namespace kest::setting
