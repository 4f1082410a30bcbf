// The console commands that try out a part of the client: memory, timers, texts, sound and crash reports.
#include <malloc.h>

#include "base/format.h"
#include "base/math.h"
#include "base/text_scope.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "core/timers/timer_mng.h"
#include "engine/console.h"
#include "engine/dev_console/developer_console.h"
#include "engine/platform/crash_agent.h"
#include "host/console/commands.h"
#include "host/crash/exception_probe.h"
#include "host/lua/lua_env_manager.h"
#include "resources/audio/audio_manager.h"
#include "resources/resource_loader.h"

namespace kest {
namespace {

using Command = engine::ConsoleCommand;
using engine::Console;

class TimerCheck final : public Command {
 public:
  TimerCheck() : ConsoleCommand("TimerCheck", "Client/TimerCheck") {
    variable("delay_time", 1.0f);
    variable("scale_", 1.0f);
    variable("unscale_", true);
    action("Test", [this](Command&) { Test(); });
    action("OverTest", [this](Command&) { OverTest(); });
  }

 private:
  void Test() {
    OverTest();
    const auto fire = [](const Value&) {
      KestLog::log("TimerCheckLog---------------------------------------");
      return true;
    };
    timer_ = TimerMng::add_loop(0, ceil_to_int(get<float>("delay_time") * 1000), fire, get<bool>("unscale_"));
  }

  void OverTest() { TimerMng::del_timer(std::exchange(timer_, 0)); }

  int timer_ = 0;
};

class CrashReportTestCommand final : public Command {
 public:
  CrashReportTestCommand() : ConsoleCommand("CrashReportTestCommand", "Client/CrashReportTest") {
    using Probe = CrashReportSystem::ExceptionProbe;
    variable("a", 0);
    choice("exceptionType_", Probe::ExceptionType::DivideByZero);
    action("trigger_except",
           [](Command& c) { Probe::run(static_cast<Probe::ExceptionType>(c.get<int>("exceptionType_"))); });
    action("ReportException", [](Command&) {
      engine::service<engine::CrashAgent>().report("QQ_Exception", "O M G !!!!!!", "made/up/one.cpp;made/up/two.cpp");
    });
    action("TestCrash", [](Command&) {});
  }

  void Execute() override { engine::DeveloperConsole::current().is_open = true; }
};

// In megabytes, and as errors so that they reach the log file.
void log_memory(Command& /*command*/) {
  const auto heap = mallinfo2();
  Console::error(format_text("heap {0}", static_cast<float>(heap.uordblks + heap.hblkhd) / (1024 * 1024)));
  Console::error(
      format_text("lua {0}", static_cast<float>(require(LuaEnvManager::luaenv()).memory_kilobytes()) / 1024));
}

// For a profiler to watch.
void compare_formatters(Command& /*command*/) {
  constexpr int kRounds = 10000;
  for (int i = 0; i < kRounds; ++i) TextScope().format("{0}{1}", "hello", "world");
  for (int i = 0; i < kRounds; ++i) format_text("{0}{1}", "hello", "world");
}

}  // namespace

void add_diagnostic_commands(engine::DeveloperConsole& console) {
  console.add(std::make_unique<TimerCheck>());
  console.add(std::make_unique<CrashReportTestCommand>());
  console.add("ObjManagerTest", "Client/TestHandUpFight")
      .variable("__", 0)
      .action("DeleteObj", [](Command&) { ObjManager::Instance()->remove_all_objs(); })
      .action("face", [](Command&) { Console::warning("face: there is no object to turn"); });
  console.add("ALogMemory", "Client/ALogMemory")
      .variable("test", false)
      .action("log_memory", log_memory)
      .action("gc", [](Command&) { ResourceLoader::Instance()->frame_gc(); });
  console.add("PooledTextTest", "Client/PooledTextTest")
      .variable("a", "")
      .action("TestButton_event", compare_formatters)
      .action("bgm1", [](Command&) { AudioManager::Instance()->play_scene_music(9015); })
      .action("bgm2", [](Command&) { AudioManager::Instance()->play_scene_music(10000); })
      .action("click_ui", [](Command&) { AudioManager::Instance()->play_ui_open_audio(); });
}

}  // namespace kest
