/*
 * Exercises the platform helpers from the script call to the Java side and back. A table of
 * answers plays Java's part: a test sets the reply for a method name and calls a helper, and
 * callbacks reach the scripts as method@payload texts through the HandlerMsgCallBack event. The
 * Platform fixture gathers these texts in a Lua table, and take_messages runs frames before
 * reading it. The remaining tests cover resume during login, crash reports on disk and the probes
 * that throw on purpose.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/platform/application.h"
#include "engine/platform/crash_agent.h"
#include "engine/platform/desktop_java.h"
#include "engine/platform/device.h"
#include "host/crash/exception_probe.h"
#include "host/platform/android_activity.h"
#include "host/platform/platform_util.h"
#include "support/online_test.h"

namespace kest::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

class Platform : public ClientTest {
 protected:
  void SetUp() override {
    start();
    // The listener finds `heard` by its global name, so take_messages can swap in a new table
    // without registering again.
    lua(R"(
      Util, heard = Kest.PlatformUtil, {}
      Kest.EventMng.add_listener(Kest.HandlerMsgCallBack, function(text) table.insert(heard, text) end)
    )");
  }

  // Returns the live table by reference, so a changed answer applies to the next call.
  static engine::DesktopJava::Answers& answers() {
    return cast<engine::DesktopJava>(*engine::service<engine::JavaBridge>().runtime).answers();
  }
  static void answer(const std::string& method, const Value& value) {
    answers()[method] = [value](Arguments) { return value; };
  }
  Texts take_messages() {
    run_frames(3);
    return lua("local all = heard heard = {} return all").as<Texts>();
  }
};

TEST_F(Platform, LoginWaitsForTheSdkAndAnswersArriveWholeButUnlogged) {
  lua("Util.Login_SDK()");
  EXPECT_EQ(log.count("Login_SDK onLogin"), 0);
  EXPECT_THAT(take_messages(), ElementsAre(StartsWith(R"(loginCallback@{"code":0,"account":"guest-)")));

  // The order has an @ of its own, which must not cut the payload short.
  lua("Util.Login_SDK() require('sdk').pay('secret@order', function(ok) paid = ok end)");
  EXPECT_THAT(take_messages(),
              ElementsAre(StartsWith("loginCallback@"), R"(payCallback@{"code":0,"order":"secret@order"})"));
  EXPECT_EQ(lua("return paid"), Value(true));
  EXPECT_EQ(log.count("init SDKLogin"), 1);
  // Counts can't be negative, so a sum of zero means that neither word was logged.
  EXPECT_EQ(log.count("secret") + log.count("token"), 0);
}

TEST_F(Platform, ComingBackToTheFrontIsTheDevicesResume) {
  // Each state is set twice, because only the change from paused to running is a resume, not each
  // frame spent running.
  for (const bool paused : {true, true, false, false}) {
    engine::Engine::current().set_paused(paused);
    run_frames(2);
  }
  EXPECT_EQ(log.count("Receive===>onResume"), 1);
  EXPECT_EQ(log.count("(update_ping_reply_time)onResume"), 1);
}

TEST_F(Platform, HearsOfEachLanguageSwitch) {
  Texts codes;
  // The answer writes to a local list, so it must not be called once the test has returned.
  answers()["switchLan"] = [&](Arguments code) { return codes.emplace_back(code[0].to_string()); };
  lua("Kest.CommonTool.set_language_type(0) Kest.CommonTool.set_language_type(5)");
  EXPECT_THAT(codes, ElementsAre("zh-CN", "en"));
}

TEST_F(Platform, AnInstallationSucceedsOnlyWithCodeZero) {
  answers()["install"] = [](Arguments given) { return Value(given[0] == Value("new.apk") ? 0 : -1); };
  EXPECT_TRUE(AndroidActivity::InstallApp("new.apk"));
  EXPECT_FALSE(AndroidActivity::InstallApp("damaged.apk"));
}

TEST_F(Platform, AFailingCallStaysInTheBridge) {
  // A true from Java reaches the scripts as the text True, with a capital.
  answer("joinQQGroup", true);
  lua("Util.OnJoinQQGroup()");
  EXPECT_THAT(take_messages(), ElementsAre("JoinQQ@True"));

  // Without answers the calls into Java fail. The helpers below handle that themselves, and the
  // network type falls back to 1. OnJoinQQGroup is the exception: it passes the error on to its
  // caller.
  answers().clear();
  lua(R"(
    Util.Login_SDK() Util.SetInitValue() Util.SetLoginStateBool(true) Util.Logout_SDK() Util.Payment_SDK("x")
    Util.OpenUserCenter_SDK() Util.OnWebView_SDK("{}") Util.OnStartFunSDK("k", "true", "v") Util.OnHelperSDK()
    Util.OnSwitchLan("en") Util.OpenLicense() Util.OpenPrivacy() Util.send_SDK_Event("buy", "", "1")
    assert(Util.GetNetworkType() == "1" and Util.Get_device_info().extend == "")
    assert(not pcall(Util.OnJoinQQGroup))
  )");
  for (const char* line : {"init SDKinit Failed", "Login_SDK Failed", "SetLoginState Failed", "init SDKLogout Failed",
                           "Payment_SDK Failed", "Open Account Center Failed!",
                           R"(OnStartFunSDK={"Skey":"k","CallBakeStr":"true","ValueStr":"v"})",
                           R"({"key":"","plugName":"AF","eventKey":"buy","eventValue":"1"})"}) {
    EXPECT_EQ(log.count(line), 1) << line;
  }
}

TEST_F(Platform, FillsTheDeviceRecord) {
  engine::Device& device = engine::Device::current();
  device.unique_id = "unique";
  device.reachability = engine::Reachability::Carrier;
  // In TZ notation a positive offset lies west of Greenwich, so this is UTC-3:30. The record keeps
  // the whole hours: -3.
  setenv("TZ", "NST3:30", 1);
  const DeviceDataList info = lua("return Util.Get_device_info()").as<DeviceDataList>();
  int fields = 0;
  for_each_field(info, [&](std::string_view name, const std::string& text) {
    ++fields;
    // A machine may have no network card.
    EXPECT_TRUE(!text.empty() || name == "mac") << name;
  });
  // A field added to the record changes this count.
  EXPECT_EQ(fields, 26);
  // Joins the time zone, the unique id in place of an IMEI, and 4 for a carrier network.
  EXPECT_EQ(info.time_zone + info.imei + info.net_mode, "-3unique4");

  // Slot 0 answers with a blank, which doesn't count as an IMEI, so the other slot's reply is
  // used. The broken JSON must not stop the record, and its text is carried over as it came.
  answers()["getImei"] = [](Arguments slot) { return slot[0] == Value(0) ? " " : "second"; };
  answer("GetNetworkType", R"({"NetworkType":"MOBILE","ParseSubType":"3G"})");
  answer("GetDeviceInfo", "{ broken");
  const DeviceDataList other = PlatformUtil::Get_device_info();
  EXPECT_EQ(other.imei + other.net_mode + other.osVer + other.deviceinfo_encode_sdk, "second3{ broken");
}

using PlatformOnline = OnlineTest;

TEST_F(PlatformOnline, ResumeReachesTheScriptsOnlyDuringLogin) {
  log_in();
  lua("Kest.EventMng.add_listener(Kest.HandlerMsgCallBack, function(text) heard = text end)");
  const char* resume = "Kest.Scene.find('MessageHandler'):get(Kest.MessageHandler):Receive('onResume@7') return heard";
  // After the login the resume text is kept from the scripts, so `heard` is still nil. Connecting
  // to the login server lets the same text through.
  EXPECT_EQ(lua(resume), Value());
  lua("Kest.ClientNet.connet_to_LoginServer()");
  EXPECT_EQ(lua(resume), Value("onResume@7"));
}

using CrashReports = ClientTest;
using Probe = CrashReportSystem::ExceptionProbe;

TEST_F(CrashReports, AreOffUnlessAskedFor) {
  start();
  engine::service<engine::CrashAgent>().report("name", "message", "");
  EXPECT_FALSE(std::filesystem::exists(data / "crash_reports"));
}

TEST_F(CrashReports, AnErrorOfEveryFrameIsFiledOnce) {
  start(R"({"is_crash_report_": true})");
  // The probe itself serves as the update function, so the same error is raised in each frame. The
  // user id is set first because the report has to contain it.
  lua(R"(
    Kest.CrashReportSystem.Instance:set_user_id("player 7")
    broken = { update = Kest.CrashReportSystem.ExceptionProbe.RankException }
    Kest.Node.create("broken"):add(Kest.LuaBehaviour):BindLuaScript("broken")
  )");
  run_frames(3);
  EXPECT_EQ(log.take_errors("This is RankException"), 3);
  Texts reports;
  for (const auto& file : std::filesystem::directory_iterator(data / "crash_reports"))
    reports.push_back(read_file(file));
  // ElementsAre with one matcher also checks the count: three logged errors, one file.
  EXPECT_THAT(reports, ElementsAre(testing::AllOf(HasSubstr("This is RankException"), HasSubstr("player 7"),
                                                  HasSubstr("sample-android"), HasSubstr("1.0.0"))));
  EXPECT_FALSE(engine::Application::exit_status());
}

TEST(ExceptionProbes, EachThrowsATypedError) {
  // Goes through the enumerators by reflection, so a new exception type is covered at once and
  // must throw an Error.
  for (const auto& [name, value] : enum_info<Probe::ExceptionType>().enumerators()) {
    EXPECT_THROW(Probe::run(static_cast<Probe::ExceptionType>(value)), Error) << name;
  }
  // 99 is no enumerator, or the loop above would have expected it to throw.
  EXPECT_NO_THROW(Probe::run(static_cast<Probe::ExceptionType>(99)));
  EXPECT_THAT(&Probe::NormalException, ThrowsMessage<Probe::Failure>(StartsWith("Exception, Attempted to divide")));
  EXPECT_THROW(Probe::PipeException(), IoError);
  EXPECT_THROW(Probe::NRE(), NullError);
  EXPECT_THROW(Probe::FormatException(), FormatError);
}

}  // namespace
}  // namespace kest::test
