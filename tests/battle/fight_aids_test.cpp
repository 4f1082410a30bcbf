// The fight's panels, its debug log and the unit debug driver.
#include <gmock/gmock.h>

#include "base/files.h"
#include "battle/controllers/unit_test_controller.h"
#include "battle/fight_system.h"
#include "battle/log/fight_logger.h"
#include "battle/log/logger.h"
#include "battle/panels/damage_counters.h"
#include "battle/panels/skill_list.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/objects/obj.h"
#include "engine/assets/instantiate.h"
#include "engine/camera/camera.h"
#include "engine/input/keypad.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "resources/resource_loader.h"
#include "skills/model/skill_data.h"
#include "skills/stats/stats.h"
#include "support/fight_test.h"

namespace kest::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FightAids : public FightTest {
 protected:
  // The two impacts differ sevenfold in damage, which is what the ranking and the 70 and 10 in the
  // counters rest on.
  void SetUp() override {
    FightTest::SetUp();
    lua("UIManager.instance:close_all()");
    add_rows("impact", R"({"jab": {"damage_pct": 0.1}, "hook": {"damage_pct": 0.7}})");
    for (const std::string id : {"jab", "hook"}) {
      add_skill(id, "MeleeAttack", "{hitTime=0.3,collider={0,1,1,2,2,2},impact=" + id + "}");
    }
  }

  template <class Component>
  static Component& show(const std::string& panel) {
    // The asset is held only until the panel has been copied into the layer; the copy lives on
    // without it.
    const auto held = std::make_shared<AssetResource>();
    ResourceLoader::Instance()->load_asset_block("Assets/Big_art/ui_panel/Fight/" + panel + ".prefab", nullptr, *held);
    engine::Node* layer = engine::Scene::current().find("UGUIRoot/Canvas/layer_1");
    return require(engine::instantiate(require(held->asset_as<engine::Node>()), layer).get<Component>());
  }
  // A frame runs after the touch, so that its effects can be checked as soon as this returns.
  void tap(Vector2 point) {
    engine::service<engine::TouchScreen>().tap(point);
    run_frames(1);
  }
};

TEST_F(FightAids, DamageCountersRankTheChosenFightersSkills) {
  auto& group = show<UI_DamageCounterGroup>("DamageCounters");
  group.Initial();
  // The listener has to be in place before begin_fight, because the event comes while the fighters
  // are set up. It picks the own fighter, so the enemy's hook later adds nothing to the counters.
  EventMng::add_listener<OnUnitShowInterface>([&](UnitController& unit) {
    if (!unit.IsEnemy()) group.unit = unit;
  });
  // Each row becomes one line: name, uses, damage, share, slider and whether the name is white.
  // The rows come in child order, so comparing the lines checks the ranking too.
  const auto rows = [&] {
    std::vector<std::string> lines;
    for (const auto* row : group.node().all_in_children<UI_DamageCounter>()) {
      lines.push_back(format_text("{0} {1} {2} {3} {4:F2} {5}", row->nameTMP->text, row->useCountTMP->text,
                                  row->damageTMP->text, row->percentTMP->text, row->slider->value(),
                                  row->nameTMP->color == Color::white));
    }
    return lines;
  };
  begin_fight({.skills = {"jab", "hook"}}, {.skills = {"hook"}});
  EXPECT_THAT(rows(), ElementsAre("jab 0 0 0% 0.00 False", "hook 0 0 0% 0.00 False"));
  cast(*own, "hook");
  // The cast alone lifts hook to the top and turns its name white, before any damage is counted.
  EXPECT_THAT(rows(), ElementsAre("hook 1 0 0% 0.00 True", "jab 0 0 0% 0.00 False"));
  run_seconds(2);
  cast(*own, "jab");
  cast(*enemy, "hook");
  run_seconds(2);
  // Of 80 damage in all, 70 is 87.5% and shows as 88%, and 10 is 12.5% and shows as 12%, as halves
  // go to the even number. The slider compares with the best row instead: 10 / 70 is 0.14.
  EXPECT_THAT(rows(), ElementsAre("hook 1 70 88% 1.00 True", "jab 1 10 12% 0.14 True"));

  group.ChangeUseValue(skill_of(*own, "jab"), 9);
  EXPECT_EQ(log.take_errors("[blue]试图统计的伤害ID9不存在"), 1);
  // The fighter casts again after the panel is gone, which must not reach the destroyed rows.
  group.node().destroy();
  cast(*own, "jab");
  run_seconds(1);
}

TEST_F(FightAids, TheSkillListSelectsConfirmsAndDisplays) {
  begin_fight({.skills = {"jab", "hook"}});
  auto& list = show<UI_SkillInfoGroup>("SkillList");
  std::vector<std::string> confirmed;
  list.Initial();
  list.RenewContent(own->skills, [&](const std::shared_ptr<SkillData>& skill) { confirmed.push_back(skill->name); });
  run_frames(2);
  const auto entries = list.skillGroupElements;
  // Both entries are tapped in turn, and only the last one stays selected.
  for (const auto& entry : entries) tap(entry->node().get<engine::RectLayout>()->screen_center());
  EXPECT_FALSE(entries.at(0)->selectShow->active_self());
  EXPECT_TRUE(entries.at(1)->selectShow->active_self());
  EXPECT_EQ(entries[1]->node().get_in_children<engine::Text>()->text, "hook");

  run_frames(2);
  entries[0]->OnSelect();
  entries[1]->OnDeselect();
  entries[1]->OnSelect();
  // Both taps and the direct calls above have led to a single confirmation, that of hook.
  EXPECT_THAT(confirmed, ElementsAre("hook"));

  auto& details = engine::Node::create("details").add<UI_SkillDisplayManager>();
  details.skillInfo = engine::Node::create("view", &details.node()).add<UI_SkillInfo>();
  details.Initial();
  details.Back();
  // The entry is not told of the manager; its button finds it, shows it and passes on its own
  // skill.
  entries[0]->SkillDisplayButton();
  EXPECT_TRUE(details.node().active_self());
  EXPECT_EQ(details.skillInfo->skillData->name, "jab");

  // The list can be renewed with no skills and no callback. The one child that remains belongs to
  // no skill.
  list.RenewContent({}, nullptr);
  run_frames(1);
  EXPECT_EQ(list.node().child_count(), 1);
}

TEST_F(FightAids, TheLogWritesItsReportAndKeepsTheFileBefore) {
  // The file name carries the date and the report prints times, so both the time zone and the wall
  // clock are fixed. tzset makes the C library take up the changed variable.
  setenv("TZ", "UTC", 1);
  tzset();
  engine::Time::set_wall(std::chrono::sys_days(std::chrono::year(2030) / 3 / 4));
  Const::PROJECT_DIR() = data.path().string() + "/";
  const auto file = data.path() / "Logs/fight_log_2030_03_04_a.log";
  lua("Kest.FightSystem.Instance.is_log_fight = true; Kest.FightSystem.Instance.log_file_suffix = '_a'");
  begin_fight({.skills = {"jab", "hook"}}, {.skills = {"hook"}});
  // The hook takes 70 of the enemy's 1000 health, hence the 930 in the records and the report.
  strike(*own, *enemy, "hook");
  FightLogger& logger = FightSystem::Instance()->get_logger();
  // No unit has been added to the log yet, and so no file may appear.
  logger.log_to_file();
  EXPECT_FALSE(std::filesystem::exists(file));

  lua(R"(
    Kest.ObjUtils.is_show_damage_log_ = true
    local log = Kest.FightSystem.Instance:get_logger()
    local fight = Kest.RunningInstanceManager.Instance:GetCurrentInstance().fight_manager
    log:add_unit(1, fight.own_side)
    log:add_unit(2, fight.enemy_side)
    log.level_id, log.is_win, log.fight_start_time, log.fight_end_time = "L1", true, 60, 125
    log.start_time = Kest.Time.now - 65
    log:record_skill(1, 61, "jab", "Jab", false, 1, 0, "", 0, "")
    log:record_skill(1, 61.5, "jab", "Jab", true, 1, 10.7, "1", 0, "")
    log:record_skill(1, 62, "jab", "Jab", true, 1, 20.6, "1", 0, "")
    log:record_skill(2, 61.25, "hook", "Hook", false, 1, 0, "", 0, "")
    log:record_skill(2, 61.75, "hook", "Hook", false, 1, 0, "", 0, "jab")
    log:log_to_file()
    log:record_skill(1, 70, "jab", "Jab", true, 1, 500, "1", 0, "")
    Kest.ObjUtils.is_show_damage_log_ = false)");
  // Each record but the last, as it came; a hit shows the health that the other side has left.
  EXPECT_EQ(log.take_errors("LogSkill|1|我方单位|skillId=jab|技能名=Jab|技能等级=1|释放技能|"), 1);
  EXPECT_EQ(log.take_errors("LogSkill|1.5|我方单位|skillId=jab|技能名=Jab|技能等级=1|命中=True|被打断=否|伤害=10.7|"
                            "伤害公式=1|附加伤害系数=0|血量=930/1000"),
            1);
  EXPECT_EQ(log.take_errors("LogSkill|1.75|敌方单位|skillId=hook|技能名=Hook|技能等级=1|命中=False|被打断=jab|伤害=0|"
                            "伤害公式=|附加伤害系数=0|血量=1000/1000"),
            1);
  // Five records were logged and three taken above; left are the hook's start at 1.25 and the
  // second hit of jab at 2.
  EXPECT_EQ(log.take_errors("LogSkill|"), 2);
  const std::string report = read_file(file);
  // Times count from the start at 60, so 61.25 becomes 1.250, and the lines are sorted by time,
  // not by order of recording. The two hits of 10.7 and 20.6 add up to 31.3, shown as 31, but
  // count as one hit of the one cast. The own hook has no record, so its name is that of the
  // skill, while the enemy's is the recorded "Hook".
  EXPECT_EQ(
      report,
      "LogStart|1970-01-01 00:01:00|我方ID:1|敌方ID:1|关卡ID=L1\n"
      "[开始时间]1970-01-01 00:01:00|[结束时间]1970-01-01 00:02:05|[战斗时长]65|\n"
      "[战斗结果]胜利方:我方;我方剩余=1000|100.0%;敌方剩余=930|93.0%;\n"
      "[伤害统计]我方总输出=31;敌方总输出=0;\n"
      "[我方信息]打手ID=blue;等级=1;战力=1;属性={101,1,1000,0};附加属性={0,0,0,0,0,0};技能数=2;技能列表={jab,hook,};\n"
      "[我方技能]1:技能ID=jab;技能名=Jab;技能伤害=31;释放次数=1;命中次数=1;被打断次数=0;打断对方次数=1;\n"
      "[我方技能]2:技能ID=hook;技能名=hook;技能伤害=0;释放次数=0;命中次数=0;被打断次数=0;打断对方次数=0;\n"
      "[敌方信息]打手ID=red;等级=1;战力=1;属性={101,1,1000,0};附加属性={0,0,0,0,0,0};技能数=1;技能列表={hook,};\n"
      "[敌方技能]1:技能ID=hook;技能名=Hook;技能伤害=0;释放次数=1;命中次数=0;被打断次数=1;打断对方次数=0;\n"
      "LogSkill|1.000|我方单位|skillId=jab|技能名=Jab|释放技能|\n"
      "LogSkill|1.250|敌方单位|skillId=hook|技能名=Hook|释放技能|\n"
      "LogSkill|1.500|我方单位|skillId=jab|技能名=Jab|命中=True|被打断=否|\n"
      "LogSkill|1.750|敌方单位|skillId=hook|技能名=Hook|命中=False|被打断=jab|\n"
      "LogSkill|2.000|我方单位|skillId=jab|技能名=Jab|命中=True|被打断=否|\n"
      "LogEnd\n");
  logger.log_unit_info();
  EXPECT_EQ(log.take_errors("技能列表={jab/1,hook/1,};天赋列表={};"), 1);
  EXPECT_EQ(log.take_errors("[敌方信息]hero_id=1;打手ID=red;等级=1;战力=1;属性={101,1,930,0};"), 1);

  // This time the earlier report is kept twice: whole in the ".pre" file, and as the beginning of
  // the file to which the new one is added. The 500 recorded after the first writing does not
  // count, so the total stays 31. Afterwards the units are let go.
  logger.level_type = 1;
  logger.log_to_file();
  EXPECT_EQ(read_file(file.string() + ".pre"), report);
  EXPECT_THAT(read_file(file), testing::StartsWith(report));
  EXPECT_THAT(read_file(file).substr(report.size()), HasSubstr("我方总输出=31;"));
  EXPECT_TRUE(logger.fight_units.empty());

  // The suffix becomes part of the file name, so a separator in it would lead to another folder.
  for (const char* suffix : {"/../x", "/x", "\\x"}) {
    FightSystem::Instance()->log_file_suffix = suffix;
    EXPECT_THROW(logger.create_logger(true), ArgumentError);
  }
  // Without the argument the existing logger comes back, even though the suffix is still the last
  // refused one.
  EXPECT_EQ(logger.create_logger()->file_path(), file);
  // A path below a plain file cannot be opened; this is logged and not thrown.
  KestEditor::Logger(file / "below_a_file").start(true);
  EXPECT_EQ(log.take_errors("open file to write failed"), 1);
}

TEST_F(FightAids, TheDebugDriverWalksAndSlowsItsUnit) {
  begin_fight({.x = -3.0f}, {.x = 3.0f});
  own->node().add<UnitTestController>();
  run_seconds(1);
  // Each press meets the speed that the one before left. 8 stops the unit, and 0 brings back
  // normal speed both from a faster one and from the stop.
  for (const auto& [key, speed] : {std::pair(4, 1.9f), {2, 1.8f}, {7, 1.8f}, {0, 1.0f}, {8, 0.0f}, {0, 1.0f}}) {
    engine::service<engine::Keypad>().on_press(key);
    EXPECT_FLOAT_EQ(own->timeScale->value, speed) << key;
  }

  // The point is projected through the camera that shows the picture, so the tap lands on that
  // spot of the ground. Two seconds are enough for the walk there.
  const auto click_at = [&](Vector3 point) {
    const Vector3 on_screen = host->output_camera()->world_to_screen(point);
    tap({on_screen.x, on_screen.y});
    run_seconds(2);
  };
  // The first tap has no effect, because the ground is not yet on the layer that the driver looks
  // for. Once it is, the same tap makes the unit walk.
  click_at(at(-1, -1));
  EXPECT_LT(distance(own->position(), at(-3)), 0.01f);
  host->cur_scene_obj()->get_model()->find("Ground")->layer = engine::Layers::index("Gound");
  click_at(at(-1, -1));
  EXPECT_LT(distance(own->position(), at(-1, -1)), 0.3f);
}

}  // namespace
}  // namespace kest::test
