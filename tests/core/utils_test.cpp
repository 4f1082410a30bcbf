/*
 * Checks small helpers one by one: logging, timing records, reflection, address and list parsing,
 * and functions offered to scripts. Logging comes first because others depend on it: ordinary
 * messages are dropped until KestLog::init has run, while errors get through. Expected values are
 * mostly odd inputs, where the parsers differ in what they trim, skip or report.
 */
#include "core/utils/utils.h"

#include <gmock/gmock.h>

#include "base/describe.h"
#include "core/utils/reflection_utils.h"
#include "core/utils/time_record.h"
#include "support/engine_test.h"
#include "support/lua_test.h"

namespace kest::test {
namespace {

using testing::ElementsAre;
using SmallUtilities = EngineTest;

TEST_F(SmallUtilities, LogFrontIsSilentUntilBoundAndCanBeReplaced) {
  KestLog::log("early");
  KestLog::log_warning_format("early {0}", 1);
  KestLog::err_format("loud {0}", 2);
  EXPECT_EQ(log.count("early"), 0);
  EXPECT_EQ(log.take_errors("loud 2"), 1);

  KestLog::init();
  lua::Environment scripts;
  ASSERT_TRUE(runs(scripts, R"(
    Kest.KestLog.log_format("{0} of {1}", "one", 2)
    Kest.KestLog.log_error = function(text) caught = text end)"));
  // The call from C++ goes to the function the script has put in place, so the engine log receives
  // nothing.
  KestLog::log_error("quiet");
  EXPECT_EQ(log.count("one of 2"), 1);
  EXPECT_EQ(scripts.globals().get("caught"), Value("quiet"));
}

TEST_F(SmallUtilities, TimeRecordSumsUpItsSpans) {
  KestLog::init();
  TimeRecordHandle record("job");
  EXPECT_FALSE(record.finish());
  record.mark("short");
  run_frames(2, 0.1);
  // Only 0.2 s have passed, less than the 0.5 s asked for, so nothing is reported and the span is
  // dropped. The next record therefore starts at 0.2000.
  EXPECT_FALSE(record.finish(0.5f));

  for (const char* tag : {"a", ".", "b"}) {
    record.mark(tag);
    run_frames(1, 0.25);
  }
  EXPECT_TRUE(record.finish(0.5f));
  // The "." span gets no line of its own, but its time counts: 3 x 0.25 = 0.75, and 0.2 + 0.75 =
  // 0.95.
  EXPECT_THAT(log.lines(), ElementsAre("Record: job, duration: 0.7500(3:2)\n"
                                       "use: 0.2500(1), a\n"
                                       "use: 0.2500(1-4), b ~ [end]\n"
                                       "startTime: 0.2000, endTime: 0.9500\n"));
  EXPECT_FALSE(TimeRecord::instance().EndRecord("job"));
  EXPECT_EQ(log.take_errors("Record Not Exist: job"), 1);
}

// The property returns ten times the field of the same name, so a result of 10 or 1 tells which of
// the two was read.
struct Dial {
  int level = 1;
  int plain = 2;
  KEST_FIELDS(level, plain);
  static void describe(Class<Dial>& c) {
    c.property("level", [](const Dial& dial) { return dial.level * 10; });
  }
};

TEST_F(SmallUtilities, ReflectionPrefersPropertiesAndReportsMissingMembers) {
  KestLog::init();
  const TypeInfo* type = &register_class<Dial>();
  Dial dial;
  // borrow refers to dial itself, which is why the change is visible in it afterwards.
  ReflectionUtils::set_value(borrow(dial), "plain", 5);
  ReflectionUtils::set_value(borrow(dial), "none", 6);
  EXPECT_EQ(dial.plain, 5);
  EXPECT_EQ(ReflectionUtils::get_value(borrow(dial), "level"), Value(10));
  // A static member needs no object, so the value is empty and the type is given instead.
  EXPECT_EQ(ReflectionUtils::get_value({}, find_type("Const"), "G_FPS"), Value(30));
  ReflectionUtils::ReflectionHandle handle(type);
  EXPECT_EQ(handle.get_field_value(borrow(dial), "level"), Value(1));
  EXPECT_TRUE(handle.get_field_value(borrow(dial), "none").is_nil());
  EXPECT_EQ(log.count("Could not find member \"none\" matching type test.Dial!"), 1);
  EXPECT_EQ(ReflectionUtils::get_types("KestEvents").front()->name, "OnLoadPooledPrefabSucc");
  EXPECT_TRUE(ReflectionUtils::get_types("kestevents").empty());
}

TEST_F(SmallUtilities, SplitsBundleAddresses) {
  // The bundle is the lower-case path without a leading "Assets/" and without its extension; the
  // asset is the last segment with its extension. "$" splits off a sub-asset, but "@" stays in the
  // asset name, and a query is cut. A trailing slash leaves the asset empty.
  const std::array<std::string, 4> cases[] = {
      {"Assets/Big_art/ui/Main.png", "big_art/ui/main", "main.png", ""},
      {"Assets/UI/Icons.png$star", "ui/icons", "icons.png", "star"},
      {"Assets/UI/Panel.txt@Title", "ui/panel", "panel.txt@title", ""},
      {"http://host/a.png?Ver=2", "http://host/a", "a.png", ""},
      {"ui.x/", "ui", "", ""},
      {"", "", "", ""},
  };
  for (const auto& [address, bundle, asset, sub_asset] : cases) {
    const auto parts = Util::ParseBundleAssetURI(address);
    EXPECT_THAT((std::array{parts.bundleName, parts.assetName, parts.subAssetName}),
                ElementsAre(bundle, asset, sub_asset));
  }
}

TEST_F(SmallUtilities, ParsesListsAndMaps) {
  EXPECT_THAT(UtilsM::ParseList(" a, b ,,c "), ElementsAre("a", "b", "c"));
  // Empty entries are dropped before trimming, so a blank between commas survives as an empty
  // string. Text that is blank throughout still gives no entries.
  EXPECT_THAT(UtilsM::ParseList("a, ,b"), ElementsAre("a", "", "b"));
  EXPECT_THAT(UtilsM::ParseList("  "), ElementsAre());
  // Keys are not trimmed, hence " b". The first value of a repeated key stays, and an empty entry
  // is skipped silently but keeps its place in the count, which puts k:v:w at index 5.
  EXPECT_THAT(UtilsM::ParseMap("a:1, b:2,a:3,c,,k:v:w"),
              ElementsAre(testing::Pair("a", "1"), testing::Pair(" b", "2")));
  EXPECT_EQ(log.take_errors("Key a already exist, index 2 of"), 1);
  EXPECT_EQ(log.take_errors("KeyValuePair are not match: c, index 3"), 1);
  EXPECT_EQ(log.take_errors("k:v:w, index 5"), 1);
}

TEST_F(SmallUtilities, ServeTheScripts) {
  lua::Environment scripts;
  // The socket search ignores case and passes over the inactive hand_r. doomed is a global so that
  // the second script can still reach the node: destruction takes effect at the end of the frame,
  // and until then the node is not null.
  EXPECT_TRUE(runs(scripts, R"(
    local Utils = Kest.Utils
    assert(Utils.get_filesize_string(1536) == "1.500 kb" and Utils.get_filesize_string(1048576) == "1.000 mb")
    local root = Kest.Node.create("root")
    Kest.Node.create("hand_r", root):set_active(false)
    local hand = Kest.Node.create("Hand_R", root)
    assert(Utils.get_socket_by_name(root, "hand_r") == hand)
    assert(Kest.Util.AddMissingComponent(root, Kest.Camera) == Kest.Util.AddMissingComponent(root, Kest.Camera))
    assert(Kest.FileTools.JoinPaths(true, "a", "b") == "a\\b")
    assert(Kest.Const.ECamp.ENEMY == 2 and Kest.Const.PROPERTY_DATA_TYPE[1001] == "ulong" and Kest.Layers.MONSTER == 9)
    doomed = root
    root:destroy()
    assert(not Utils.is_null(doomed)))"));
  run_frames(1);
  EXPECT_TRUE(runs(scripts, "assert(Kest.Utils.is_null(doomed) and Kest.Utils.is_null(nil))"));
}

}  // namespace
}  // namespace kest::test
