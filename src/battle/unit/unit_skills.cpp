// UnitController: skill slots and buffs.
#include <algorithm>

#include "base/format.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "battle/fight_manager.h"
#include "battle/fighter_properties.h"
#include "battle/unit/unit_controller.h"
#include "core/events/x_event_system.h"
#include "engine/console.h"
#include "net/skill_info.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/model/skill_data.h"
#include "tables/fight_tables.h"

namespace kest {
namespace {

// A unit of this AI type uses each skill once, until it is staggered.
constexpr int kOneUseEachAI = 1;

// Calls `visit` on each item of a list that the call may change.
template <class Item, class Visit>
void walk(const std::vector<std::shared_ptr<Item>>& items, Visit visit) {
  // The size is read anew on every turn, so an item appended by a visit is reached in the same
  // pass and a cleared list ends the loop. The copied pointer keeps the item alive even if its own
  // visit takes it off the list.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::shared_ptr<Item> item = items[i];
    visit(*item);
  }
}

// Returns null when nothing matches. The skills are sorted by ascending priority number, so among
// several matches the one with the lowest number is found. The list still owns the result.
template <class Key, class Field>
SkillData* first_with(const std::vector<std::shared_ptr<SkillData>>& skills, Field SkillData::* field, const Key& key) {
  const auto found = std::ranges::find_if(skills, [&](const auto& skill) { return (*skill).*field == key; });
  return found == skills.end() ? nullptr : found->get();
}

std::shared_ptr<SkillData> make_skill(const UnitController& unit, const SkillInfo& info) {
  std::shared_ptr<SkillData> skill = Create::create_skill(info, *unit.animationController);
  if (!skill)
    throw ArgumentError(format_text("the skill {0} of {1} cannot be made", info.skillId, unit.unitData.nameID));
  skill->fightManager = unit.fightManager;
  return skill;
}

}  // namespace

void UnitController::load_server_skills() {
  // A unit without the property simply has no skills. The loop only appends, and leave_fight is
  // what empties the list, so a second load without it would double the skills.
  if (property_of(*obj, Const::PROPERTY_ID_SKILLS).is_nil()) return;
  for (const SkillInfo& info : required_property<std::vector<SkillInfo>>(*obj, Const::PROPERTY_ID_SKILLS)) {
    unitData.skillList.push_back(make_skill(*this, info));
  }
}

// Each slot gets an object of its own and keeps its prototype in originSkillData, so using a skill
// never alters the prototype.
void UnitController::InitSkillList() {
  skills.clear();
  for (const std::shared_ptr<SkillData>& prototype : unitData.skillList) {
    if (!prototype) {
      engine::Console::warning("[" + unitData.nameID + "]有空的技能数据");
      continue;
    }
    const std::shared_ptr<SkillData> slot = make_skill(*this, prototype->skillInfo);
    slot->originSkillData = prototype;
    // By priority, and equal ones in the server's order.
    const auto priority = [](const auto& skill) { return skill->originSkillData->defaultPriority; };
    // The upper bound places a skill behind its equals: priorities 5, 1, 5 end up as 1, first 5,
    // second 5.
    skills.insert(std::ranges::upper_bound(skills, prototype->defaultPriority, {}, priority), slot);
  }
  // Only after all are inserted, since a later insertion could still shift a skill's place in the
  // list.
  walk(skills, [this](SkillData& skill) { skill.Initial(*this); });
}

// The used object runs the timeline, while a fresh copy cools down in its slot.
void UnitController::ActivateSkill(SkillData& activeSkill) {
  if (!can_act()) return;
  if (activeSkill.Creater != this) throw ArgumentError("the skill " + activeSkill.skillId + " is another unit's");
  // The slot is about to be overwritten, and this reference keeps the used object alive until
  // skillRunning holds it.
  const std::shared_ptr<SkillData> used = share(activeSkill);
  const std::shared_ptr<SkillData> fresh = make_skill(*this, used->skillInfo);
  // Counted before the copy below, so the fresh object carries the new total. Skills with a
  // ReactTimes of 0 are not counted.
  if (used->table_data->ReactTimes > 0) ++used->reactedTimes;
  fresh->isUsed = unitData.tdata->AIType == kOneUseEachAI;
  // A blood skill is spent by its first use, and its replacement stays marked until ReBattle.
  fresh->isBloodSkillUsed = used->isBloodSkill;
  fresh->originSkillData = used->originSkillData;
  fresh->reactedTimes = used->reactedTimes;
  fresh->isStyleFatigue = used->isStyleFatigue;
  checked_at(skills, used->listIndex) = fresh;
  fresh->Initial(*this);
  fresh->StartCoolDown();
  // Initial or the cooldown may have led to the unit being cleared, and a skill must not start
  // running on it then.
  if (!initialized) return;

  skillRunning.push_back(used);
  used->Activate();
  if (initialized) event_manager().Post(XEvent::OnSkillActive, *used, used->SlotUID);
}

void UnitController::ActiveSkillById(std::string_view skill_id) {
  if (SkillData* skill = first_with(skills, &SkillData::skillId, skill_id)) ActivateSkill(*skill);
}

void UnitController::ActiveSkillBySlot(int slot) {
  if (SkillData* skill = first_with(skills, &SkillData::reactSlot, slot)) ActivateSkill(*skill);
}

int UnitController::GetReactSkillRemainTimes(int slot) const {
  const SkillData* skill = first_with(skills, &SkillData::reactSlot, slot);
  if (!skill) return 0;
  const int allowed = skill->table_data->ReactTimes;
  // -1 stands for no limit, while 0 means used up or no such slot. With 3 allowed, 1 use leaves 2,
  // and 4 uses still give 0.
  return allowed == 0 ? -1 : truncate_to_int(std::max(0.0, static_cast<double>(allowed) - skill->reactedTimes));
}

void UnitController::RstSkillAIType() {
  for (const auto& skill : skills) skill->isUsed = false;
}

// Goes through walk because an update may start or end skills and buffs and so change the very
// list being visited.
void UnitController::update_skills_and_buffs() {
  const auto update = [](SkillData& skill) { skill.DataUpdate(); };
  walk(skills, update);
  walk(skillRunning, update);
  linearMotionController->OnUpdate();
  followController->OnUpdate();
  walk(buff, [](BuffData& held) { held.BuffUpdate(); });
}

// Callers should keep the returned buff, not the one they passed in: it may be an older one whose
// timer was renewed, or the object that startable gave.
std::shared_ptr<BuffData> UnitController::AddBuff(std::shared_ptr<BuffData> buffToAdd, ISkillImpacter* Impacter) {
  if (!buffToAdd) return nullptr;
  if (buffToAdd->stackMod == BuffStackMod::RenewDuration) {
    std::shared_ptr<BuffData> renewed;
    for (const auto& held : buff) {
      // A buff that has ended but is still listed does not count, so a new one is started instead.
      // All live ones with this id are renewed, and the last is returned.
      if (held->ended() || held->table_id() != buffToAdd->table_id()) continue;
      held->ResetTimer();
      renewed = held;
    }
    if (renewed) return renewed;
  } else if (buffToAdd->stackMod != BuffStackMod::Independent) {
    engine::Console::error(format_text("[{0}]正在添加的BUFF{1}的使用添加类型未知", node().name, buffToAdd->table_id()));
    // A buff with an unknown stacking mode is handed back without being started or listed.
    return buffToAdd;
  }

  UnitController& creator = Impacter ? *Impacter->Creater : *this;
  std::shared_ptr<BuffData> started = buffToAdd->startable();
  if (!started) return nullptr;
  // Listed before it starts, so that a buff which removes itself in BuffStart can already be
  // found.
  buff.push_back(started);
  started->BuffStart(*started, *this, creator, Impacter ? Impacter->SlotUID : 0);
  return started;
}

// Compares the classes of the buffs, not their table ids, so two different rows served by one
// class count as the same type.
bool UnitController::HasSameTypeBuff(const BuffData& buffData) const {
  return std::ranges::any_of(buff, [&](const auto& held) {
    const BuffData& listed = *held;
    return typeid(listed) == typeid(buffData);
  });
}

void UnitController::RemoveBuff(const std::shared_ptr<BuffData>& buffData) {
  if (!buffData) return;
  // The lambda holds its own pointer, because buffData may refer to an entry of the very list that
  // the removal changes.
  walk(buff, [given = buffData](BuffData& held) {
    if (held.stands_for(*given)) held.BuffRemove();
  });
}

void UnitController::RemoveBuffByTableId(std::string_view buffIdToremove) {
  // The id is copied, since the view may point into a buff that one of the removals destroys.
  walk(buff, [id = std::string(buffIdToremove)](BuffData& held) {
    if (held.table_id() == id) held.BuffRemove();
  });
}

// Newest first, so effects laid over one another come off in reverse. It walks a copy because
// BuffRemove may change the list, and the final clear drops whatever is left, including buffs
// added meanwhile.
void UnitController::remove_buffs() {
  const std::vector held = buff;
  for (auto last = held.rbegin(); last != held.rend(); ++last) engine::guarded([&] { (*last)->BuffRemove(); });
  buff.clear();
}

}  // namespace kest
