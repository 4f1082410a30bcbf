/*
 * Collects the records of a two-sided fight and turns them into console lines and an appended text
 * report. Both camps get their fighter first; each action then goes to the acting camp's data, and
 * an interruption is also counted for the opponent. log_to_file puts together the summary and, if
 * the FightSystem asks for details, the actions of both camps by time, and hands them to the
 * writer. From then on is_fight_end shuts out records until it is set back to false.
 */
#include "battle/log/fight_logger.h"

#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "base/read_only.h"
#include "battle/camps.h"
#include "battle/fight_manager.h"
#include "battle/fight_system.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/log/logger.h"
#include "battle/unit/unit_controller.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_utils.h"
#include "engine/console.h"
#include "engine/time.h"
#include "host/tools/calendar.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

constexpr int kOneReportLevel = 1;

std::string date_and_time(double unix_seconds) { return format_time(local_time(unix_seconds), "yyyy-MM-dd HH:mm:ss"); }

std::string todays_file_name(std::string_view suffix) {
  const std::chrono::duration<double> now = engine::Time::wall().time_since_epoch();
  return format_text("fight_log_{0}{1}.log", format_time(local_time(now.count()), "yyyy_MM_dd"), suffix);
}

// Multiplies before dividing: 30 of 120 left reads 30|25.0%.
std::string health_left(const UnitController& unit) {
  return format_text("{0}|{1:F1}%", unit.curHealth, unit.curHealth * 100 / unit.maxHealth->value);
}

Handle<UnitController> first_fighter_on_show(int camp) {
  const auto current = RunningInstanceManager::Instance()->GetCurrentInstance();
  // A dynamic_cast of a null pointer gives null, so the one test below covers both a missing
  // instance and one that is no battle host.
  const auto* host = dynamic_cast<const BattleRunningInstanceBase*>(current.get());
  if (!host) return nullptr;
  const auto& side = camp == kOwnCamp ? host->fight_manager->playerFighters : host->fight_manager->enemyFighters;
  return side.empty() ? nullptr : side.front();
}

}  // namespace

// The writer is kept, so the date and suffix in its file name stay those of the moment it was
// made, even past midnight, until a forced call replaces it.
std::shared_ptr<KestEditor::Logger> FightLogger::create_logger(bool is_force) {
  if (fight_logger && !is_force) return fight_logger;
  const std::string name = file_name(FightSystem::Instance()->log_file_suffix);
  return fight_logger = std::make_shared<KestEditor::Logger>(Const::PROJECT_DIR() + "Logs/" + name);
}

std::string FightLogger::file_name(std::string_view suffix) {
  std::string name = todays_file_name(suffix);
  // A slash is refused even where the path would stay inside the folder, since the suffix may only
  // lengthen the name: "_a" makes it end in "_a.log".
  if (name.find('/') != std::string::npos || !is_safe_relative_path(name)) {
    throw ArgumentError(format_text("the fight log's suffix cannot be part of a file name: {0}", suffix));
  }
  return name;
}

void FightLogger::add_unit(int camp, UnitController& unit) {
  fight_units[camp] = std::make_shared<FightUnitData>();
  fight_units[camp]->unit = unit;
}

FightUnitData& FightLogger::data_of(int camp) const {
  const auto found = fight_units.find(camp);
  if (found == fight_units.end()) throw StateError(format_text("the fight log has no fighter of camp {0}", camp));
  return *found->second;
}

void FightLogger::record_skill(int camp, double time, std::string skill_id, std::string skill_name, bool is_impact,
                               int skill_lv, float damage, std::string_view damage_formula, float append_damage_factor,
                               std::string be_interrupt_skill_id) {
  if (is_fight_end) return;
  // The opponent is looked up before anything is stored, so a missing camp throws without leaving
  // half a record.
  FightUnitData& other = data_of(camp == kOwnCamp ? kEnemyCamp : kOwnCamp);
  const SkillActionData action{.camp = camp,
                               .time = time,
                               .skill_id = std::move(skill_id),
                               .skill_name = std::move(skill_name),
                               .is_impact = is_impact,
                               .skill_lv = skill_lv,
                               .damage = damage,
                               .be_interrupt_skill_id = std::move(be_interrupt_skill_id)};
  data_of(camp).skill_action.push_back(action);
  // The interrupting skill is the opponent's, so the count goes there: if the enemy's skill 7
  // breaks our cast, the enemy's entry for 7 rises by one.
  if (!action.be_interrupt_skill_id.empty()) ++other.to_interrupt_skill_id_dic[action.be_interrupt_skill_id];
  // The switch governs the console lines alone; the record is already stored.
  if (!ObjUtils::is_show_damage_log_) return;

  const std::string head = format_text("LogSkill|{0}|{1}|skillId={2}|技能名={3}|技能等级={4}|", time - fight_start_time,
                                       action.side_name(), action.skill_id, action.skill_name, skill_lv);
  if (action.is_cast()) return engine::Console::error(head + "释放技能|");
  engine::Console::error(head + format_text("命中={0}|被打断={1}|伤害={2}|伤害公式={3}|附加伤害系数={4}|血量={5}/{6}",
                                            is_impact, action.interrupter(), damage, damage_formula,
                                            append_damage_factor, other.unit->curHealth, other.unit->maxHealth->value));
}

void FightLogger::log_unit_info() {
  for (const int camp : {kOwnCamp, kEnemyCamp}) {
    // A fighter that was never set or is gone is replaced by the first of that side in the current
    // battle. If there is none, get_unit_info answers "error".
    if (!data_of(camp).has_fighter()) data_of(camp).unit = first_fighter_on_show(camp);
  }
  engine::Console::error("[我方信息]" + data_of(kOwnCamp).get_unit_info(true));
  engine::Console::error("[敌方信息]" + data_of(kEnemyCamp).get_unit_info(true));
}

void FightLogger::log_to_file() {
  if (!fight_units.contains(kOwnCamp) || !fight_units.contains(kEnemyCamp)) return;
  if (data_of(kOwnCamp).has_fighter() && data_of(kEnemyCamp).has_fighter()) {
    const auto file = create_logger();
    // Composed before the file is opened and the fight marked as ended, so an exception here
    // leaves both as they were.
    std::vector<std::string> lines = summary();
    if (FightSystem::Instance()->is_log_skill_detail) std::ranges::move(actions_in_order(), std::back_inserter(lines));
    lines.emplace_back("LogEnd");

    is_fight_end = true;
    file->start(true);
    for (const std::string& line : lines) file->write(line);
    file->finish();
  }
  // Reached even when a fighter was gone and nothing was written. clear() leaves is_fight_end
  // alone, so after a written report late records return early instead of failing on the missing
  // camps.
  if (level_type == kOneReportLevel) clear();
}

// Dereferences both fighters, which log_to_file has checked. The dates come from Unix time, but
// the duration is the game time from start_time to this call.
std::vector<std::string> FightLogger::summary() const {
  FightUnitData& own = data_of(kOwnCamp);
  FightUnitData& enemy = data_of(kEnemyCamp);
  const std::string start = date_and_time(fight_start_time);
  return {
      format_text("LogStart|{0}|我方ID:{1}|敌方ID:{2}|关卡ID={3}", start, own.unit->unitData.hero_id,
                  enemy.unit->unitData.hero_id, level_id),
      format_text("[开始时间]{0}|[结束时间]{1}|[战斗时长]{2}|", start, date_and_time(fight_end_time),
                  round_to_int(engine::Time::now() - start_time)),
      format_text("[战斗结果]胜利方:{0};我方剩余={1};敌方剩余={2};", std::string_view(is_win ? "我方" : "敌方"),
                  health_left(*own.unit), health_left(*enemy.unit)),
      format_text("[伤害统计]我方总输出={0};敌方总输出={1};", own.get_total_damage(), enemy.get_total_damage()),
      "[我方信息]" + own.get_unit_info(false),
      own.get_skill_info("我方"),
      "[敌方信息]" + enemy.get_unit_info(false),
      enemy.get_skill_info("敌方"),
  };
}

std::vector<std::string> FightLogger::actions_in_order() const {
  std::vector<SkillActionData> actions = data_of(kOwnCamp).skill_action;
  std::ranges::copy(data_of(kEnemyCamp).skill_action, std::back_inserter(actions));
  // strong_order ranks every double, even NaN, so the sort has a valid order for any times.
  // Records with equal times may come out either way round.
  std::ranges::sort(actions, [](const auto& a, const auto& b) { return std::strong_order(a.time, b.time) < 0; });
  std::vector<std::string> lines;
  for (const SkillActionData& action : actions) lines.push_back(action.report_line(fight_start_time));
  return lines;
}

void FightLogger::describe(Class<FightLogger>& c) {
  KEST_READ_ONLY(c, fight_units, fight_logger);
  KEST_OPERATIONS(c, add_unit, record_skill, log_unit_info, log_to_file, clear);
  // A member pointer carries no default arguments, so the one for is_force is repeated here.
  c.operation("create_logger", &FightLogger::create_logger).defaults(false);
}

}  // namespace kest
