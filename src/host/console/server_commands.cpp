// The console commands under "Server/". Each sends a function's name and its arguments to the game server, as typed:
// the server alone knows what they mean. Without a game server nothing is sent.
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "battle/fight_system.h"
#include "engine/dev_console/developer_console.h"
#include "host/console/commands.h"
#include "host/console/fight_log.h"
#include "host/lua/lua_ui_manager.h"
#include "net/client_net.h"

namespace kest {
namespace {

using Command = engine::ConsoleCommand;

// Only send_json passes this, beside its JSON text. The other steps use the two-argument call with
// plain text.
constexpr std::int8_t kJsonArguments = 1;
constexpr int kDeveloperPanel = 4;

// Sends the variables, in order, between single spaces.
void send_values(const Command& c, const std::string& function) {
  // The values travel without their names, so the order of a row's variables in rows() is part of
  // what the server reads. A task_id of 7 and a progress of 1 go out as "7 1".
  std::vector<std::string> values;
  for (const auto& variable : c.variables()) values.push_back(variable.value.to_string());
  ClientNet::send_gm_command(function, join(values, " "));
}

// Here the names travel too, as the members of one JSON object. Renaming a variable in rows()
// therefore changes what the server receives.
void send_json(const Command& c, const std::string& function) {
  ValueMap members;
  for (const auto& variable : c.variables()) members.emplace_back(variable.name, variable.value);
  ClientNet::send_gm_command(function, 0, kJsonArguments, to_json(Value(std::move(members))));
}

// The step captures the pointer, not the characters, so `function` must outlive the console's
// commands, as the string literals in rows() do. The variables are read when the step runs, not
// when it is built.
Command::Step values_to(const char* function) {
  return [=](Command& c) { send_values(c, function); };
}

Command::Step json_to(const char* function) {
  return [=](Command& c) { send_json(c, function); };
}

// The arguments are a format text over the variables.
Command::Step text_to(const char* function, const char* arguments) {
  // Placeholders count the variables from zero: "{0} {1} 0" with a group_id of 3 and a box_id of 5
  // gives "3 5 0". A variable without a placeholder is left out, so an empty format sends no
  // arguments at all.
  return [=](Command& c) {
    ValueList values;
    for (const auto& variable : c.variables()) values.push_back(variable.value);
    ClientNet::send_gm_command(function, format_values(arguments, values));
  };
}

// An empty value would shift those after it, so the server expects a filler in its place.
void fill_empty_texts(Command& c, const char* filler) {
  // The filler is written into the command itself, so any later read of the variable sees the
  // filler and not the empty text.
  for (const auto& variable : c.variables()) {
    if (variable.value == Value("")) c.set(variable.name, filler);
  }
}

// The id alone picks the server function. With an empty id the argument text is empty as well, and
// the request is for the current tasks.
void finish_task(Command& c) {
  send_values(c, c.get<std::string>("task_id").empty() ? "finish_current_tasks" : "finish_task_by_id");
}

// The flag goes up before the request leaves, so logging is already on when the server's answer
// can begin the fight.
void start_logged_fight(Command& c) {
  FightSystem::Instance()->set_is_log_fight(true);
  send_json(c, "fight_start1");
}

// The new log file and both switches come before the request, so that the fight's first entries
// already land in that file. The suffix and the detail switch are used here and still go to the
// server among the JSON members.
void start_fight_with_own_log(Command& c) {
  FightLog::start_new_file(c.get<std::string>("log_file_suffix"));
  const auto fights = FightSystem::Instance();
  fights->set_is_log_fight(true);
  fights->is_log_skill_detail = c.get<bool>("is_log_skill_detail");
  send_json(c, "fight_start2");
}

// Acts on this side only: no request is sent, and the command's variables are not handed to the
// panel.
void open_developer_panel(Command& /*command*/) { LuaUIManager::Instance()->open_ui(kDeveloperPanel); }

// The leading 0 is fixed, and the flag is written as a digit instead of as true or false. The
// initial values, 2 and false, give "0 2 0".
void kill_side(Command& c) {
  ClientNet::send_gm_command("inst_kill", format_text("0 {0} {1}", c.value("side"), c.get<bool>("isend") ? 1 : 0));
}

// The server splits arguments at white space, and this one must arrive whole.
void do_single_course(Command& c) {
  // These are texts and not single characters, because the entries from U+0085 on take more than
  // one byte in UTF-8 and must be matched whole.
  constexpr std::string_view kWhiteSpace[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                              "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                              "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                              "\u2029", "\u202F", "\u205F", "\u3000"};
  // Works on a copy, so the variable keeps what was typed. Each white space gets a marker of its
  // own: {"FIGHT", 0} becomes {"FIGHT",#SP#0}, and two spaces in a row become two markers. The
  // marker holds no white space, so later passes leave it alone.
  auto action = c.get<std::string>("action");
  for (const std::string_view space : kWhiteSpace) action = replace_all(action, space, "#SP#");
  ClientNet::send_gm_command("do_course_single", action);
}

// With only the initial values the server gets "4 , , , , ,": the number and five fillers, so that
// all six positions are taken.
void add_mail(Command& c) {
  fill_empty_texts(c, ",");
  send_values(c, "add_mail");
}

// An empty skill list is sent as 0, which keeps the level in second place: the initial values give
// "0 0".
void activate_skills(Command& c) {
  fill_empty_texts(c, "0");
  send_values(c, "activate_hero_skills");
}

// Whether the console stays open after the step has run.
enum class Window { Stays, Hides };

// One command of the table. Rows are filled by position, so the order of these fields must match
// rows(), and a row that gives a late field must give those before it too.
struct Row {
  // Steps that ask for a variable by name, such as kill_side with "side" and "isend", depend on
  // the spelling here and on an initial value of a matching type.
  struct Cell {
    const char* name;
    Value initial;
  };

  const char* name;
  std::vector<Cell> variables;
  Command::Step send;
  Window window = Window::Stays;
  const char* action = "Do";
  // The default may use `name` because that field is declared, and so initialized, earlier. A row
  // that sets its own path, such as "Instance" for ServerCommands, is found under that path
  // instead.
  const char* path = name;  // below "Server/"
};

// A row that stops after its step gets Stays, "Do" and its own name as path. Two rows can share a
// server function: BlackboxUnlock calls blackbox_upgrade with the last argument fixed at 0, where
// BlackboxUpgrade sends the progress typed in.
std::vector<Row> rows() {
  using enum Window;
  // clang-format off
  return {
      // Goods and mail.
      {"AddItem", {{"good_ids_str", "101,102,103,104"}, {"count", 100.0}}, values_to("add_item"), Stays, "Add"},
      {"AddDrop", {{"good_ids_str", "1000"}}, values_to("add_random_drop"), Stays, "Add"},
      {"MailAdd", {{"No", 4}, {"ItemIds", ""}, {"ItemNums", ""}, {"Title", ""}, {"SubTitleParams", ""},
                   {"ContentParams", ""}}, add_mail, Hides},

      // Tasks, chapters and courses.
      {"TaskReset", {{"task_id", ""}}, values_to("task_reset")},
      {"TaskProgressInc", {{"task_id", ""}, {"progress", 1}}, values_to("task_progress_inc")},
      {"TaskProgress", {{"task_id", ""}, {"progress", 1}}, values_to("task_progress")},
      {"TaskFinish", {{"task_id", ""}}, finish_task},
      {"TaskForwardById", {{"forward_task_id", ""}}, values_to("task_forward_by_id")},
      {"ServerCommands", {{"chapter_index", 1}}, values_to("pass_chapter"), Stays, "PassChapter", "Instance"},
      {"SetChapterPass", {{"midx", 0}, {"sidx", 0}}, values_to("set_chapter_info"), Hides},
      {"Course", {{"start_index", 1}, {"end_index", 0}}, values_to("do_course"), Hides},
      {"CourseSingle", {{"action", R"({"FIGHT",0,5,15})"}}, do_single_course, Hides},

      // Fights.
      {"FightTest", {{"unitno", "Bot_Blue"}, {"lv", 1}, {"level_id", "CS1"}}, json_to("fight_start"), Hides},
      {"FightTest1", {{"count", 1}, {"unitno", "Bot_Blue"}, {"lv", 1}, {"level_id", "CS1"}}, start_logged_fight, Hides},
      {"FightTest2", {{"count", 1}, {"hero_list", ""}, {"level_id", "CS1"}, {"extra", ""}, {"log_file_suffix", ""},
                      {"is_log_skill_detail", true}}, start_fight_with_own_log, Hides},
      {"InstKill", {{"side", 2}, {"isend", false}}, kill_side, Hides},

      // Levels.
      {"Hero_Level", {{"hero_lv", 0}}, values_to("set_hero_level"), Hides},
      {"SetHeroLevel", {{"hero_level", 0}}, values_to("set_hero_level")},
      {"SetSkillLevel", {{"skill_list_str", ""}, {"skill_lv", 0}}, activate_skills},
      {"EquipSlotLevel", {{"slot_id", 0}, {"level", 0}}, values_to("set_equip_slot_level")},
      {"SetCarLevel", {{"level", 0}}, values_to("set_car_level"), Stays, "Add"},
      {"Tech_Level", {{"tech_id", 0}, {"tech_level", 0}}, values_to("set_tech_lv"), Hides},
      {"Industry_Generate", {{"industry_id", 0}, {"industry_lv", 0}}, values_to("generate_industry_card"), Hides},
      {"InvestMaxLv", {{"invest_id", 0}, {"invest_max_lv", 0}}, values_to("invest_max_lv")},
      {"BlackboxUnlock", {{"group_id", 0}, {"box_id", 0}}, text_to("blackbox_upgrade", "{0} {1} 0")},
      {"BlackboxUpgrade", {{"group_id", 0}, {"box_id", 0}, {"progress", 0}}, values_to("blackbox_upgrade")},

      // The city.
      {"CityAreaUnlock", {{"city_area", 0}}, values_to("city_area_unlock")},
      {"CityAreaFinish", {{"city_area", 0}, {"city_location", 0}}, values_to("city_area_finish")},
      {"CityAreaLocationReset", {{"city_location", 0}}, values_to("city_area_location_reset")},

      // The whole account.
      {"ShowGMUI", {{"level", 0}}, open_developer_panel, Hides, "Add", "GM"},
      {"OpenSystem", {{"tmp_inx", 0}}, text_to("open_all_system", ""), Hides},
      {"DailyReset", {{"nouse", 0}}, text_to("reset_cycdata", ""), Hides},
      {"Whoisyourdaddy", {{"open_system", true}, {"skip_newbie_guide", true}, {"kick_player", true}, {"hero_level", 25},
                          {"activate_all_skill", false}, {"activate_all_robot", false}, {"training", 0},
                          {"building_level", 0}, {"set_task_forward_by_id", false}, {"task_forward_by_id", ""}},
       json_to("whoisyourdaddy"), Hides, "whoisyourdaddy", "whoisyourdaddy"},
  };
  // clang-format on
}

}  // namespace

// The actions keep a reference to `console`, so it must outlive them.
void add_server_commands(engine::DeveloperConsole& console) {
  for (const Row& row : rows()) {
    Command& command = console.add(row.name, std::string("Server/") + row.path);
    for (const auto& [name, initial] : row.variables) command.variable(name, initial);
    // The step and the window choice are copied into the closure, since the list made by rows() is
    // gone once the loop ends.
    command.action(row.action, [&console, send = row.send, window = row.window](Command& c) {
      // Sending comes first: if the step throws, the console stays open.
      send(c);
      if (window == Window::Hides) console.is_open = false;
    });
  }
  // Gives AddItem a second action, so it must follow the loop that creates the command. Only the
  // ids are sent; the count has no placeholder.
  console.at("Server/AddItem").action("Remove", text_to("remove_item_by_item_id", "{0}"));
}

}  // namespace kest
