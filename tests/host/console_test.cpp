#include <gmock/gmock.h>

#include "base/files.h"
#include "battle/fight_system.h"
#include "core/const.h"
#include "engine/dev_console/developer_console.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/platform/application.h"
#include "engine/platform/crash_agent.h"
#include "engine/platform/preferences.h"
#include "engine/render/settings.h"
#include "engine/render/volume.h"
#include "engine/time.h"
#include "host/console/fight_log.h"
#include "launch/init_conf.h"
#include "launch/launch_document.h"
#include "net/client_net.h"
#include "net/protocol/login_messages.h"
#include "support/online_test.h"
#include "support/program.h"
#include "support/temp_folder.h"
#include "tables/language_config.h"
#include "tables/translate_lan.h"

namespace kest::test {
namespace {

using engine::DeveloperConsole;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

// The first entry makes the console available. The key is a value that a later test changes and
// looks for in logs and files.
constexpr const char* kWithConsole = R"({"open_gm_": true, "qq_group_key_": "first-key"})";

// `heard` lists the calls that reach the scripts.
constexpr const char* kScripts = R"lua(
  Console, heard = Kest.DeveloperConsole, {}
  function run(path, action, values)
    for name, value in pairs(values or {}) do Console.set(path, name, value) end
    if action then Console.run(path, action) end
  end
  function hear(...)
    local words = {}
    for i, word in ipairs({ ... }) do words[i] = tostring(word) end
    table.insert(heard, table.concat(words, " "))
  end
  for _, module in ipairs({ "GuideSystem", "BagSystem", "HeroSystem" }) do
    _G[module] = setmetatable({ instance = { name = module } }, {
      __index = function(_, name) return function(self, ...) hear(self.name, name, ...) end end,
    })
  end
)lua";

class ConsoleCommands : public OnlineTest {
 protected:
  // The scripts use names that exist only once the client has started.
  void start_with_console() {
    start(kWithConsole);
    lua(kScripts);
  }
  static Texts heard() { return lua("return heard").as<Texts>(); }

  // Flattens each received frame to function, the two type numbers side by side and arguments, so
  // that a whole session compares as one list of strings.
  Texts sent() {
    Texts frames;
    for (const auto& frame : server.received<protocal::PT_GM_MSG>(Role::Game)) {
      frames.push_back(frame.func + "|" + std::to_string(frame.ttype) + std::to_string(frame.argsType) + "|" +
                       frame.args);
    }
    return frames;
  }
};

// Checks the exact text on the wire and whether the console closes itself afterwards.
TEST_F(ConsoleCommands, EachServerCommandSendsItsExactFrame) {
  struct Case {
    std::string path, action, values, frame;
    bool hides = false;
  };
  // Values carry over to the next row of the same command: removing an item sends the {7} that the
  // row before had set. Frames whose arguments are a JSON object are marked 01, the others 00. In
  // the single course's action, the blank, the tab and the wide space U+3000 each turn into #SP#.
  const Case cases[] = {
      {"Instance", "PassChapter", "", "pass_chapter|00|1"},
      {"AddItem", "Add", "", "add_item|00|101,102,103,104 100"},
      {"AddItem", "Add", "good_ids_str='{7}', count=2.5", "add_item|00|{7} 2.5"},
      {"AddItem", "Remove", "", "remove_item_by_item_id|00|{7}"},
      {"AddDrop", "Add", "", "add_random_drop|00|1000"},
      {"TaskReset", "Do", "task_id='t1'", "task_reset|00|t1"},
      {"TaskProgressInc", "Do", "task_id='t2'", "task_progress_inc|00|t2 1"},
      {"TaskProgress", "Do", "task_id='t3', progress=4", "task_progress|00|t3 4"},
      {"TaskFinish", "Do", "", "finish_current_tasks|00|"},
      {"TaskFinish", "Do", "task_id='t4'", "finish_task_by_id|00|t4"},
      {"TaskForwardById", "Do", "forward_task_id='t5'", "task_forward_by_id|00|t5"},
      {"SetCarLevel", "Add", "level=3", "set_car_level|00|3"},
      {"FightTest", "Do", "", R"(fight_start|01|{"unitno":"Bot_Blue","lv":1,"level_id":"CS1"})", true},
      {"FightTest1", "Do", "", R"(fight_start1|01|{"count":1,"unitno":"Bot_Blue","lv":1,"level_id":"CS1"})", true},
      {"FightTest2", "Do", "log_file_suffix='_b'",
       R"(fight_start2|01|{"count":1,"hero_list":"","level_id":"CS1","extra":"","log_file_suffix":"_b",)"
       R"("is_log_skill_detail":true})",
       true},
      {"GM", "Add", "", "", true},
      {"InstKill", "Do", "", "inst_kill|00|0 2 0", true},
      {"InstKill", "Do", "side=1, isend=true", "inst_kill|00|0 1 1", true},
      {"SetChapterPass", "Do", "midx=1, sidx=2", "set_chapter_info|00|1 2", true},
      {"OpenSystem", "Do", "", "open_all_system|00|", true},
      {"Course", "Do", "", "do_course|00|1 0", true},
      {"CourseSingle", "Do", "", R"(do_course_single|00|{"FIGHT",0,5,15})", true},
      {"CourseSingle", "Do", R"(action='a b\t\u{3000}c')", "do_course_single|00|a#SP#b#SP##SP#c", true},
      {"Tech_Level", "Do", "tech_id=1, tech_level=2", "set_tech_lv|00|1 2", true},
      {"Industry_Generate", "Do", "industry_id=1, industry_lv=2", "generate_industry_card|00|1 2", true},
      {"Hero_Level", "Do", "hero_lv=9", "set_hero_level|00|9", true},
      {"DailyReset", "Do", "", "reset_cycdata|00|", true},
      {"MailAdd", "Do", "", "add_mail|00|4 , , , , ,", true},
      {"MailAdd", "Do", "ItemIds='i', ItemNums='n', Title='t', ContentParams='c'", "add_mail|00|4 i n t , c", true},
      {"SetHeroLevel", "Do", "hero_level=-8", "set_hero_level|00|-8"},
      {"BlackboxUnlock", "Do", "group_id=1, box_id=2", "blackbox_upgrade|00|1 2 0"},
      {"BlackboxUpgrade", "Do", "group_id=1, box_id=2, progress=3", "blackbox_upgrade|00|1 2 3"},
      {"SetSkillLevel", "Do", "skill_lv=5", "activate_hero_skills|00|0 5"},
      {"EquipSlotLevel", "Do", "slot_id=1, level=2", "set_equip_slot_level|00|1 2"},
      {"InvestMaxLv", "Do", "invest_id=1, invest_max_lv=2", "invest_max_lv|00|1 2"},
      {"CityAreaUnlock", "Do", "city_area=1", "city_area_unlock|00|1"},
      {"CityAreaFinish", "Do", "city_area=1, city_location=2", "city_area_finish|00|1 2"},
      {"CityAreaLocationReset", "Do", "city_location=2", "city_area_location_reset|00|2"},
      {"whoisyourdaddy", "whoisyourdaddy", "",
       R"(whoisyourdaddy|01|{"open_system":true,"skip_newbie_guide":true,"kick_player":true,"hero_level":25,)"
       R"("activate_all_skill":false,"activate_all_robot":false,"training":0,"building_level":0,)"
       R"("set_task_forward_by_id":false,"task_forward_by_id":""})",
       true},
  };
  // These frames need a logged-in connection; starting the client alone would send nothing.
  log_in(kWithConsole);
  lua(kScripts);
  // Replaces the real panel opening by a record, because the GM command opens a panel and sends no
  // frame.
  lua("function UIManager:open_ui(id) hear('panel', id) end");

  Texts expected;
  for (const auto& [path, action, values, frame, hides] : cases) {
    // The console is opened again for each row, so that a command which hides it cannot affect the
    // check of the next.
    lua("Console.is_open = true run('Server/" + path + "', '" + action + "', {" + values + "})");
    EXPECT_EQ(DeveloperConsole::current().is_open, !hides) << path;
    if (!frame.empty()) expected.push_back(frame);
  }
  // Skipping the guides works on both sides: it calls the script module and tells the server.
  lua("run('Client/SkipAllGuide', 'Skip')");
  expected.emplace_back("finish_all_guide|00|");
  EXPECT_THAT(heard(), ElementsAre("panel 4", "GuideSystem gm_skip_all_guide"));
  EXPECT_EQ(lua("return Console.get('Server/SetSkillLevel', 'skill_list_str')"), Value("0"));
  // The second fight test switches fight logging on and hands its suffix to the fight system. The
  // suffix of the FightLog command is a separate value and stays empty.
  EXPECT_TRUE(FightSystem::Instance()->is_log_fight_);
  EXPECT_EQ(FightSystem::Instance()->log_file_suffix, "_b");
  EXPECT_EQ(FightLog::log_file_suffix, "");
  // Lets the frames reach the server before they are read.
  settle();
  EXPECT_EQ(sent(), expected);
}

// The first half runs each listed action with its default values and no connection. The second
// half sends requests that must fail and then looks for traces of them.
TEST_F(ConsoleCommands, EveryActionRunsOfflineAndBadRequestsAreRefused) {
  start_with_console();
  EXPECT_TRUE(DeveloperConsole::is_shown());
  // The first word of a path is its folder, Client or Server. The fixed counts catch a command
  // that drops out of the list, which the loop alone would not notice.
  const Value failed = lua(R"(
    local failed, count = {}, { Client = 0, Server = 0 }
    for _, path in ipairs(Console.paths()) do
      local folder = path:match("%a+")
      count[folder] = count[folder] + 1
      for _, action in ipairs(Console.actions(path)) do
        if not pcall(Console.run, path, action) then table.insert(failed, action) end
      end
    end
    assert(count.Client == 25 and count.Server == 33)
    return failed
  )");
  // This action exists to raise an error, so its failure is the expected one.
  EXPECT_THAT(failed.as<Texts>(), ElementsAre("trigger_except"));
  EXPECT_EQ(log.take_errors("heap "), 1);
  EXPECT_EQ(log.take_errors("lua "), 1);
  run_frames(5);
  EXPECT_THAT(sent(), ElementsAre());

  // The requests cover an unknown command, action and variable, text and NaN for a number, an
  // integer beyond 32 bits, a server type that does not exist and suffixes that would lead out of
  // the log folder. The last one removes the script module that its command calls.
  for (const char* request :
       {"run('Client/Nothing', 'Do')", "run('Server/AddItem', 'Do')", "Console.set('Server/AddItem', 'amount', 1)",
        "Console.set('Server/AddItem', 'count', 'many')", "Console.set('Server/AddItem', 'count', 0/0)",
        "Console.set('Server/MailAdd', 'No', 1 << 40)", "Console.set('Client/FightLog', 'log_file_suffix_', '/../x')",
        "Console.set('Client/InitConf', 'login_server_type_', 99)",
        "run('Server/FightTest2', 'Do', { log_file_suffix = '/../y' })",
        "GuideSystem = nil run('Client/StartGuide', 'Start')"}) {
    EXPECT_ANY_THROW(lua(request)) << request;
  }
  // A refused value must leave the old one in place, both in the command and in the stored
  // preferences. The same holds for the suffix passed on to the fight system.
  EXPECT_EQ(lua("return Console.get('Server/AddItem', 'count') == 100"), Value(true));
  EXPECT_EQ(lua("return Console.get('Client/InitConf', 'login_server_type_') ~= 99"), Value(true));
  EXPECT_EQ(lua("return Console.get('Client/FightLog', 'log_file_suffix_')"), Value(""));
  EXPECT_EQ(engine::Preferences::get_string("Console/Client/FightLog/log_file_suffix_"), "");
  EXPECT_EQ(FightLog::log_file_suffix, "");
  EXPECT_EQ(FightSystem::Instance()->log_file_suffix, "");
}

// Checks the words and their order. Reconnecting sends one of two events, depending on the flag.
TEST_F(ConsoleCommands, ReachTheScripts) {
  start_with_console();
  lua(R"(
    Kest.EventMng.add_listener(Kest.ReLoginScene, function(all) hear("to login", all) end)
    Kest.EventMng.add_listener(Kest.ReLoginGMEvevt, function() hear("reconnect") end)
    run("Client/ClearAccount", "add_guide", { guide_id = 7, clear_other_guide = true })
    run("Client/StartGuide", "Start")
    run("Client/ShowVirtualItem", "show_virtual_item", { item_id = 3 })
    run("Client/ShowHeroUniqueKey", "show")
    run("Client/ReconnectGameServer", "ReconnectCommandEvent")
    run("Client/ReconnectGameServer", "ReconnectCommandEvent", { isBackToLogin = true })
    run("Client/LanguageCheck", nil, { open_ = true })
  )");
  // The last entry comes from the language check, which gets no action: setting its variable is
  // enough to send the player back to the login and to switch the check on.
  EXPECT_THAT(heard(), ElementsAre("GuideSystem force_add_guide 7 true", "GuideSystem gm_start_group 1",
                                   "BagSystem show_virtual_item 3", "HeroSystem gm_show_hero_hide_info false",
                                   "reconnect", "to login true", "to login true"));
  EXPECT_TRUE(setting::TranslateLan::IS_OPEN_LANGUAGE_CHECK);
}

// One script changes many settings, and the checks below read each where the engine or client
// keeps it.
TEST_F(ConsoleCommands, ChangeTheRunningClient) {
  start_with_console();
  auto& volume = engine::Node::create("volume").add<engine::Volume>();
  // Three effects are present so that the one no command names can be seen to stay on.
  volume.effects = {{"Bloom"}, {"MotionBlur"}, {"RadialBlurV2"}};
  lua(R"(
    run("Client/Lod/BloomSet", "SetBloom", { bloomVal = false })
    run("Client/Lod/RadialBlur2Set", "SetRadialBlur2Val", { radiablurVal = false })
    run("Client/Lod/ShaderLodSet", "SwShaderLod")
    run("Client/Lod/ShaderLodSet", "SwShaderLod", { shader_lod = 3 })
    run("Client/Lod/TextureLodSet", "SwTextureLod", { texture_lod = 2 })
    run("Client/Lod/LimitFps", "limit_fps", { limit_fps_ = 45 })
    run("Client/Fight", "set_time_scale", { time_scale = 0, is_show_rect_ = true })
    run("Client/System", nil, { gameserver_crypt_ = false })
    run("Client/AutoCompound", "open_auto_compound", { is_auto_ = true })
    run("Client/ChangeLanguage", "show")
  )");
  // The shader command runs twice; after the second run the keyword for 3 must be on and the one
  // for 1 off.
  EXPECT_FALSE(volume.effect_active("Bloom") || volume.effect_active("RadialBlurV2"));
  EXPECT_TRUE(volume.effect_active("MotionBlur"));
  EXPECT_TRUE(engine::Shader::keyword_enabled("BRDF3") && !engine::Shader::keyword_enabled("BRDF1"));
  EXPECT_EQ(engine::QualitySettings::current().texture_limit, 2);
  EXPECT_EQ(engine::Application::target_frame_rate, 45);
  EXPECT_TRUE(DeveloperConsole::shows_fps() && Const::is_show_rect_);
  // Only the game server's entry, the third, loses its encryption.
  EXPECT_THAT(ClientNet::crypt_of_servers_, ElementsAre(1, 1, 0, 1));
  EXPECT_EQ(engine::Preferences::get_int("AutoCompoud"), 1);
  EXPECT_EQ(LanguageConfig::player_language(), engine::DeviceLanguage::Chinese);

  // Game time stands still, and a second press replaces the first timer.
  EXPECT_EQ(engine::Time::scale(), 0);
  lua("run('Client/TimerCheck', 'Test') run('Client/TimerCheck', 'Test')");
  run_frames(75);
  // The log is counted after another 75 frames, so a timer that outlived this stop would push the
  // count above two.
  lua("run('Client/TimerCheck', 'OverTest')");
  run_frames(75);
  EXPECT_EQ(log.count("TimerCheckLog"), 2);
}

TEST_F(ConsoleCommands, VariablesSurviveARestart) {
  // Writes a script whose first update runs the given text and quits, then starts the real program
  // on the same data folder. Separate processes make sure that only what is on disk passes from
  // one to the next. The exit code must be 0.
  const auto run_program = [&](const std::string& script) {
    write_file(data / "Lua/luascript.lua", "local Console = Kest.DeveloperConsole return { update = function() " +
                                               script + " Kest.Application.Quit() end }");
    return Program("kest", {"--headless", "--fixed-step", "0.02", "--package", options.package, "--data", data.path()})
        .output_at_exit(0);
  };
  // The last statement puts unreadable text where the mail command's number is stored.
  run_program(R"(
    Console.set("Server/AddItem", "count", 2.5)
    Console.set("Client/FightLog", "log_file_suffix_", "_kept")
    Console.set("Client/InitConf", "output_log_", false)
    Kest.Preferences.set_string("Console/Server/MailAdd/No", "{damaged")
  )");
  // The count and suffix come back, the suffix already inside the fight system. The launch setting
  // reads true again, so it is not kept this way, and the damaged number falls back to its default
  // 4.
  EXPECT_THAT(run_program(R"(
    print(table.concat({ Console.get("Server/AddItem", "count"), Kest.FightSystem.Instance.log_file_suffix,
                         tostring(Console.get("Client/InitConf", "output_log_")), Console.get("Server/MailAdd", "No") }, "|"))
  )"),
              HasSubstr("2.5|_kept|true|4"));
}

// The console is loaded before the fight system exists, and its values outlast the run.
TEST(FightLogCommand, RefusesASuffixUnfitForAFileNameBeforeTheFightSystemExists) {
  const TempFolder data;
  engine::Application::set_folders("/opt/game/", data.path().string());
  const engine::Engine engine;
  // The command is built alone here, with no client started. Its suffix has to wait in a static
  // field.
  FightLog command;
  command.set("log_file_suffix_", "_kept");
  EXPECT_THROW(command.set("log_file_suffix_", "/../x"), ArgumentError);
  EXPECT_EQ(command.get<std::string>("log_file_suffix_"), "_kept");
  EXPECT_EQ(FightLog::log_file_suffix, "_kept");
  // Values are stored as JSON, hence the quotes within the text.
  EXPECT_EQ(engine::Preferences::get_string("Console/Client/FightLog/log_file_suffix_"), R"("_kept")");
  // The suffix is static and would carry over into other tests of the same process, some of which
  // expect it empty.
  command.set("log_file_suffix_", "");
}

// Changes take effect in memory at once, but the file is written only by the save action.
TEST_F(ConsoleCommands, TheSavedLaunchConfigurationReloadsEqual) {
  start_with_console();
  EXPECT_EQ(lua("return Console.get('Client/InitConf', 'qq_group_key_')"), Value("first-key"));
  lua("run('Client/InitConf', nil, { login_server_type_ = 2, isinner_ = false, qq_group_key_ = 'next-key', bULLET = 3 "
      "})");
  EXPECT_TRUE(InitConf::is_cloudserver() && !InitConf::isinner());
  // The log names the server type instead of giving its number 2.
  EXPECT_EQ(log.count("[InitConfCommand] varName: login_server_type_, value: CloudServer"), 1);
  // The new key must reach neither the log nor the preferences file.
  EXPECT_EQ(log.count("next-key") + log.count("bULLET"), 0);
  EXPECT_THAT(read_file(data.path() / "preferences.json"), Not(HasSubstr("next-key")));
  EXPECT_FALSE(std::filesystem::exists(InitConf::external_file()));

  lua("run('Client/InitConf', 'SaveInitConf')");
  InitConf reloaded;
  // Reading into a fresh object proves that the values come from the file. Comparing whole
  // documents covers the fields that the test did not touch.
  ASSERT_TRUE(read_launch_file(InitConf::external_file(), reloaded));
  EXPECT_EQ(reloaded.qq_group_key_, "next-key");
  EXPECT_EQ(reloaded.to_document(), InitConf::inst().to_document());
}

TEST_F(ConsoleCommands, TryOutCrashReports) {
  start(R"({"open_gm_": true, "is_crash_report_": true})");
  lua(kScripts);
  Texts reports;
  // Collects report names in place of sending them.
  engine::service<engine::CrashAgent>().send = [&](const auto& report) { reports.push_back(report.name); };
  lua("run('Client/CrashReportTest', 'ReportException')");
  EXPECT_THAT(reports, ElementsAre("QQ_Exception"));
  // The collecting function refers to the local list and must not outlive it; reports from the
  // errors raised below are dropped.
  engine::service<engine::CrashAgent>().send = [](const auto&) {};

  // The chosen number selects the kind of error, whose message comes through Lua to the caller.
  EXPECT_THAT([] { lua("run('Client/CrashReportTest', 'trigger_except', { exceptionType_ = 13 })"); },
              ThrowsMessage<Error>(HasSubstr("This is RankException")));
  // An unknown number raises nothing, or the script would fail here. Executing a command directly
  // leaves the console open for the crash test and closes it for the fight command.
  lua(R"(
    run("Client/CrashReportTest", "trigger_except", { exceptionType_ = 99 })
    Console.execute("Client/CrashReportTest") assert(Console.is_open)
    Console.execute("Client/Fight") assert(not Console.is_open)
  )");
}

}  // namespace
}  // namespace kest::test
