/*
 * Takes the client through resource updates from a local server and checks what is fetched, what
 * the data folder holds afterwards and which version then runs. `publish` builds a patch whose
 * main script prints a marker, so the log or the program's output shows whether the patched
 * scripts ran. A launch happens inside the test, with taps on the box, or as a separate program
 * that can be killed. The server's hook records requests and can hold or cut one, sharing its
 * state with the tests through `mutex` and atomics. Derived fixtures add late override files and
 * kills at named steps.
 */
#include "pack/patch.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/md5.h"
#include "base/text.h"
#include "devserver/update_server.h"
#include "engine/input/touch.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/scene.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "launch/init_conf.h"
#include "launch/version_helper.h"
#include "support/client_test.h"
#include "support/packed_content.h"
#include "support/program.h"
#include "updater/file_download_mgr.h"
#include "updater/launch_text.h"
#include "updater/update_documents.h"
#include "updater/vantor_app.h"

namespace kest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Reachability;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// A change to main.lua alone changes both of these bundles, as the request lists of the first test
// show.
constexpr const char* kScripts = "qv_batched_lua.bundle";
constexpr const char* kManifest = "qv_0_.bundle";

class Patch : public test::ClientTest {
 protected:
  // Quits while a held transfer is still waiting and then lets the handler go, which must return
  // before `server` is destroyed after this body.
  ~Patch() override {
    quit();
    hold = false;
  }

  // A patch whose main script announces `word` and a new table row, and with `quits` ends the program there.
  void publish(const std::string& version, const std::string& word, bool quits = false,
               const std::string& row = "row") {
    pack::Files source = pack::read_source_tree(KEST_SAMPLE_SOURCE);
    source["tables/func_para/patched.json"] = R"({"PATCHED": {"Value": ")" + row + R"("}})";
    // The word `patched` with the default row prints `patched row`, which takes both the new
    // script and the new table.
    source["lua/main.lua"] += "print('" + word + " ' .. Kest.func_para.pkg.PATCHED.Value)\n";
    if (quits) source["lua/main.lua"] += "Kest.Application.Quit()\n";
    // The 7 is the folder below `Version` and `patch` on the server; `settings` passes the same
    // number as `patch_port_`.
    write_patch(pack::build_package(source), test::sample_package(), {"1.0.0", version, 7, server->url()}, site.path());
  }

  std::string settings() const {
    return R"({"patch_on_": true, "check_external_bundle_": true, "version_": "1.0.0", "is_luac_bytes_": true,
               "patch_port_": 7, "patch_addr_": ")" +
           server->url() + "\"}";
  }

  // Another launch on the same data folder, which confirms whatever it is asked.
  test::Program other_launch() {
    write_file(data / "initconf.json", settings());
    return test::Program("kest", {"--headless", "--data", data.path(), "--tap", "Panel/cancel"});
  }

  // The name is recorded before the wait, so a test can see a request that is still held. Holding
  // comes before cutting, and a request that was held but is not cut gets the ordinary answer.
  bool observe(const httplib::Request& request, httplib::Response& response) {
    std::string held_name;
    {
      const std::scoped_lock lock(mutex);
      requests.push_back(fs::path(request.path).filename());
      held_name = held;
    }
    if (!request.path.ends_with(held_name)) return false;
    while (hold) std::this_thread::sleep_for(1ms);
    if (!cut_short) return false;
    response.status = 206;
    response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      return sink.write("half", 4) && false;
    });
    return true;
  }

  // Empties the list, so each check covers what has come since the last call.
  std::vector<std::string> take_requests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
  }

  bool was_requested(const std::string& name) {
    const std::scoped_lock lock(mutex);
    return std::ranges::count(requests, name) > 0;
  }

  // Empty when there is no such node, so that waiting for a text can begin before the box exists.
  static std::string shown(const std::string& path) {
    const engine::Node* node = engine::Scene::current().find(path);
    return node ? node->get<engine::Text>()->text : "";
  }

  testing::AssertionResult box_says(const std::string& text) {
    return wait_until([&] { return contains(shown("bg/content"), text); }) << "; the box says " << shown("bg/content");
  }

  // In these boxes `cancel` confirms a download and `ok` retries after a failure. The frame lets
  // the client handle the tap before the test goes on.
  void tap(const std::string& button) {
    const engine::Node& node = require(engine::Scene::current().find("Panel/" + button));
    engine::service<engine::TouchScreen>().tap(node.get<engine::RectLayout>()->screen_center());
    run_frames(1);
  }

  // Needs a patch published with the word `patched` and the default row. The count of one also
  // shows that the script has not run twice.
  void confirm_and_expect_patch() {
    ASSERT_TRUE(box_says("MB"));
    tap("cancel");
    ASSERT_TRUE(wait_until([&] { return log.count("patched row") == 1; }));
  }

  // Also that nothing is installed.
  void expect_failure_box() {
    ASSERT_TRUE(wait_until([&] { return log.take_errors("errorCode") == 1; }));
    EXPECT_EQ(shown("bg/title"), "Update failed");
    EXPECT_EQ(VersionHelper::res_version(), "");
    for (const char* name : {kScripts, kManifest, "filelist.json"}) EXPECT_FALSE(exists(root / name)) << name;
    // The download root is the one entry allowed in the data folder, so a bundle written beside it
    // is caught.
    for (const auto& entry : fs::directory_iterator(data.path())) EXPECT_EQ(entry.path(), root);
  }

  // Fails if `from` does not occur, so that a fault which changes nothing cannot pass for a tested
  // one.
  void edit(const fs::path& file, std::string_view from, std::string_view to) {
    ASSERT_THAT(read_file(file), HasSubstr(std::string(from)));
    write_file(file, replace_all(read_file(file), from, to));
  }

  test::TempFolder site;
  const fs::path root = data / "DynamicResBundles";
  const fs::path program_json = site / "Version/7/program.json";
  const fs::path filelist_json = site / "Version/7/filelist.json";
  const fs::path served_scripts = site / "patch/7/patch_1" / kScripts;
  // The hook uses the members from here to `cut_short`, so they are declared before `server` and
  // outlive it.
  std::mutex mutex;
  std::vector<std::string> requests;
  std::string held = kScripts;  // what `hold` holds back and `cut_short` cuts
  std::atomic<bool> hold = false;
  std::atomic<bool> cut_short = false;
  const devserver::UpdateServer::Hook hook = std::bind_front(&Patch::observe, this);
  // Optional so that a test can take the server down and bring it back on the same port with the
  // same hook.
  std::optional<devserver::UpdateServer> server{std::in_place, site.path(), 0, hook};
};

TEST_F(Patch, TakesEffectInTheSameLaunchAndLaterLaunchesFetchOnlyWhatIsNew) {
  publish("1.0.1", "patched", true);
  // An unreadable list must not stop the update: the launch fetches the patch as if nothing were
  // installed.
  write_file(root / "filelist.json", "an installed list that cannot be read");
  EXPECT_THAT(other_launch().output_at_exit(0), HasSubstr("patched row"));
  EXPECT_THAT(take_requests(),
              UnorderedElementsAre("program.json", "filelist.json", kManifest, kScripts,
                                   "qv_batchedbytesgroup_table.bundle", "qv_batchedbytesgroup_table_binary.bundle"));
  EXPECT_FALSE(exists(root / "1.0.1_tmp"));

  EXPECT_THAT(other_launch().output_at_exit(0), HasSubstr("patched row"));
  // The installed version is the one offered, so not even the file list is fetched.
  EXPECT_THAT(take_requests(), ElementsAre("program.json"));

  publish("1.0.2", "further", true);
  EXPECT_THAT(other_launch().output_at_exit(0), HasSubstr("further row"));
  // The row is the same as in the first patch, so the table bundles are already installed and are
  // left out.
  EXPECT_THAT(take_requests(), UnorderedElementsAre("program.json", "filelist.json", kManifest, kScripts));
}

TEST_F(Patch, ALaunchThatIsKilledAtAnyStepIsFinishedByTheNext) {
  publish("1.0.1", "patched", true);
  // These are texts in the program's output. The data folder is emptied for each, so every kill
  // hits a first update.
  for (const char* step : {"External json", "resource version", "files count", "2222", "extract_resources"}) {
    SCOPED_TRACE(step);
    for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry);
    test::Program killed = other_launch();
    ASSERT_TRUE(killed.wait_for_output(step));
    killed.signal(SIGKILL);
    killed.wait();
    EXPECT_THAT(other_launch().output_at_exit(0), HasSubstr("patched row"));
  }
}

TEST_F(Patch, ASuccessRemovesWhatRunsForOtherVersionsLeftAndNothingElse) {
  publish("1.0.1", "patched");
  // A bundle in a folder whose name has the form of a temporary one.
  write_file(site / "patch/7/patch_1/bundles_tmp/x", "x");
  edit(filelist_json, R"("bundles": [)",
       R"("bundles": [{"bundle_name_": "bundles_tmp/x", "size_": 1, "md5_": ")" + md5_hex("x") +
           R"(", "path_": "7/patch_1"},)");
  // One that the installed list names and the new one drops.
  write_file(root / "gone_tmp/x", "gone");
  write_file(root / "filelist.json",
             R"({"bundles": [{"bundle_name_": "gone_tmp/x", "size_": 4, "md5_": ")" + md5_hex("gone") + R"("}]})");
  const test::TempFolder elsewhere;
  write_file(elsewhere / "mine", "");
  for (const char* left : {"1.0.0_tmp/qv_batched_lua.bundle", "_tmp/x", "filelist_1.0.0.json", "filelist_.json"}) {
    write_file(root / left, "left");
  }
  // `notes_tmp` is a file and not a folder, and the text file merely begins like a list.
  // `1.0.1_tmp` is the temporary folder of the update itself: it must be gone at the end, even
  // with this stray file in it.
  for (const char* kept : {"notes_tmp", "filelist_1.0.0.json.txt", "1.0.1_tmp/x"}) write_file(root / kept, "kept");
  // Following this link would delete what is in `elsewhere`, so both the link and `mine` must
  // stay.
  fs::create_directory_symlink(elsewhere.path(), root / "link_tmp");
  write_file(data / "0.9_tmp/x", "outside the download root");

  launch(settings());
  confirm_and_expect_patch();
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root)) names.insert(entry.path().filename());
  EXPECT_FALSE(names.contains("1.0.0_tmp") || names.contains("_tmp") || names.contains("filelist_1.0.0.json") ||
               names.contains("filelist_.json") || names.contains("1.0.1_tmp"));
  EXPECT_TRUE(names.contains("notes_tmp") && names.contains("filelist_1.0.0.json.txt") && names.contains("link_tmp"));
  EXPECT_EQ(read_file(root / "bundles_tmp/x"), "x");
  EXPECT_EQ(read_file(root / "gone_tmp/x"), "gone");
  EXPECT_TRUE(exists(elsewhere / "mine") && exists(data / "0.9_tmp/x"));
}

TEST_F(Patch, OffersItsSizeAndShowsProgress) {
  publish("1.0.1", "patched");
  // 3 MB more, of which nothing arrives while the rest is done.
  write_file(served_scripts, std::string(3 << 20, 'x'));
  write_file(site / "patch/7/patch_1/small", std::string(1 << 20, 'x'));
  // 3145728 and 1048576 bytes make the 4MB in the box. While the scripts are held back `small`
  // alone can arrive, and 1 of 4 MB is 25.00%.
  write_file(filelist_json, R"({"bundles": [{"bundle_name_": "qv_batched_lua.bundle", "size_": 3145728},
                                            {"bundle_name_": "small", "size_": 1048576}]})");
  hold = true;
  launch(settings());
  ASSERT_TRUE(box_says("4MB"));
  EXPECT_EQ(engine::Scene::current().find("Panel/ok"), nullptr);
  tap("cancel");
  EXPECT_TRUE(wait_until([] { return shown("progress/Text").ends_with(":25.00% (1.00MB/4.00MB)"); }));
  // The fixture now quits in the middle of the transfer.
}

TEST_F(Patch, EachBadDownloadFailsWithoutHarmAndRetryKeepsTheCompleteCopies) {
  publish("1.0.1", "patched");
  const std::string scripts = read_file(served_scripts);
  const fs::path temporary_copy = root / "1.0.1_tmp" / kScripts;
  // In turn: a missing file, a transfer that breaks off, the right length with wrong bytes, and a
  // folder in the place of the temporary file.
  const std::function<void()> faults[] = {
      [&] { fs::remove(served_scripts); },
      [&] { cut_short = true; },
      [&] { write_file(served_scripts, std::string(scripts.size(), 'x')); },
      [&] { write_file(temporary_copy / "a folder where the file must go", ""); },
  };
  launch(settings());
  for (const auto& fault : faults) {
    ASSERT_TRUE(box_says("MB"));
    fault();
    tap("cancel");
    expect_failure_box();
    log.take_errors(kScripts);
    cut_short = false;
    // The server is mended before the retry, so that the next fault acts alone.
    write_file(served_scripts, scripts);
    fs::remove_all(temporary_copy);
    // A copy of the right length must not pass for complete.
    write_file(temporary_copy, std::string(scripts.size(), 'y'));
    take_requests();
    tap("ok");
  }
  confirm_and_expect_patch();
  // These are the requests since the last retry. The manifest and the table bundles were already
  // complete in the temporary folder, and a retry at this stage does not ask for program.json
  // again.
  EXPECT_THAT(take_requests(), ElementsAre("filelist.json", kScripts));
}

TEST_F(Patch, EachBadDocumentFailsWithoutHarmAndRetrySucceedsOnceItIsMended) {
  publish("1.0.1", "patched");
  // The settings of the running client hold this address, so the server has to come back on the
  // same port.
  const int port = server->port();
  launch(settings());
  server.reset();
  expect_failure_box();
  server.emplace(site.path(), port, hook);

  // Each fault is put in while a failure box is open, and the tap on `ok` then makes the client
  // read the documents again. The version `../1.0.1` and the two `escaped` names would lead out of
  // the download root: from `1.0.1_tmp`, `../../escaped` is a file directly in the data folder.
  // The last fault lists one name twice.
  const std::tuple<fs::path, const char*, const char*> faults[] = {
      {program_json, "{", "["},
      {program_json, "build_version", "other"},
      {program_json, "1.0.1", "../1.0.1"},
      {filelist_json, "\"bundles\"", "bundles"},
      {filelist_json, kScripts, "../../escaped"},
      {filelist_json, kScripts, "/escaped"},
      {filelist_json, kScripts, kManifest},
  };
  for (const auto& [file, from, to] : faults) {
    SCOPED_TRACE(to);
    const std::string sound = read_file(file);
    edit(file, from, to);
    tap("ok");
    expect_failure_box();
    EXPECT_EQ(log.take_errors(root.string()), 1);
    write_file(file, sound);
  }
  // A second click must not leave two services at work.
  engine::Node& retry = *engine::Scene::current().find("Panel/ok");
  // No frame runs between the two taps, so the button is still there for the second.
  engine::service<engine::TouchScreen>().tap(retry.get<engine::RectLayout>()->screen_center());
  tap("ok");
  confirm_and_expect_patch();
  EXPECT_EQ(log.count("repeated address"), 0);
}

TEST_F(Patch, AnotherProgramVersionStaysOnThePatchScreenAndOffersTheAddress) {
  write_file(program_json, R"({"build_version": "2.0.0", "resource_version": "", "login_server": "",
                               "download_url": "https://example.invalid/get"})");
  launch(settings());
  ASSERT_TRUE(box_says("2.0.0"));
  tap("cancel");
  tap("cancel");
  run_frames(20);
  EXPECT_EQ(log.count("https://example.invalid/get"), 1 + 2);
  EXPECT_THAT(shown("bg/content"), HasSubstr("2.0.0"));
  EXPECT_FALSE(InitConf::iChangeLogin);
}

TEST_F(Patch, TheOverrideFilesStandInForBothDocuments) {
  publish("1.0.1", "patched");
  edit(program_json, R"("login_server": "")", R"("login_server": "127.0.0.1:9")");
  // Both documents are moved and not copied, so the server no longer has either.
  fs::rename(program_json, data / "innerupdata.json");
  fs::rename(filelist_json, data / "ondofilelist.json");
  launch(settings());
  confirm_and_expect_patch();
  EXPECT_FALSE(was_requested("program.json") || was_requested("filelist.json"));
  // A list from an override file is used but not installed.
  EXPECT_FALSE(exists(root / "filelist.json"));
  EXPECT_EQ(InitConf::LoginServerHot, "127.0.0.1:9");
  EXPECT_EQ(lua("return Kest.Scene.find('Vantor'):get(Kest.VantorApp).updateMsg").as<std::string>(),
            LaunchText::inst().updata_succ_);
  lua("Kest.HttpDLoader.Instance:HttpDowdloader(function(ok, text) fetched = ok and text end)");
  // The login address stands in the override file alone, so that is the text the script was given.
  EXPECT_THAT(lua("return fetched").as<std::string>(), HasSubstr("127.0.0.1:9"));
}

// An override that turns up while its document is on its way is read when a transfer ends: that transfer, whether it
// fails or not, or any other. The document that the server gives would not lead to the patch.
class LateOverride : public Patch, public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(LateOverride, DecidesTheStepWhenATransferEnds) {
  const auto& [document, end] = GetParam();
  publish("1.0.1", "patched");
  const bool is_list = document == "filelist.json";
  const fs::path served = is_list ? filelist_json : program_json;
  const std::string sound = read_file(served);
  // The list now names a bundle that is not on the server, or the program document names a build
  // version other than the client's 1.0.0. If the patch still runs in the end, the override was
  // used.
  is_list ? edit(served, kScripts, "missing.bundle") : edit(served, R"("1.0.0")", R"("2.0.0")");
  {
    const std::scoped_lock lock(mutex);
    held = document;
  }
  hold = true;
  launch(settings());
  ASSERT_TRUE(wait_until([&] { return was_requested(document); }));
  write_file(data / (is_list ? FileListInfo::kOverrideFile : VersionInfo::kOverrideFile), sound);
  // Removed while the request still waits in the hook, so that the released request finds no file.
  if (end == "fails") fs::remove(served);
  if (end == "another") {
    // This address does not end in the held name, so its transfer can end while the document stays
    // held back until the fixture is torn down.
    FileDownloadMgr::add_task(server->url() + "/elsewhere", (data / "elsewhere").string());
  } else {
    hold = false;
  }
  confirm_and_expect_patch();
  // The list that came from the server describes other files.
  EXPECT_EQ(exists(root / "filelist.json"), !is_list);
}

INSTANTIATE_TEST_SUITE_P(EachDocument, LateOverride,
                         testing::Combine(testing::Values("program.json", "filelist.json"),
                                          testing::Values("fails", "succeeds", "another")),
                         [](const testing::TestParamInfo<LateOverride::ParamType>& info) {
                           // A test name may hold letters, digits and underscores, so
                           // `program.json` with `fails` becomes `program_fails`.
                           return replace_all(std::get<0>(info.param), ".json", "") + "_" + std::get<1>(info.param);
                         });

TEST_F(Patch, CarrierDataStopsADownloadUnlessItWasConfirmedThere) {
  Reachability& network = engine::Device::current().reachability;
  publish("1.0.1", "patched");
  hold = true;
  launch(settings());
  ASSERT_TRUE(box_says("MB"));
  tap("cancel");
  ASSERT_TRUE(wait_until([&] { return was_requested(kScripts); }));
  network = Reachability::Carrier;
  // The frames let the client notice the change before the held file is let go. A client that went
  // on regardless could install it during the wait below.
  run_frames(2);
  hold = false;
  EXPECT_FALSE(wait_until([&] { return exists(root / kScripts); }, 0.5));

  network = Reachability::LocalNetwork;
  ASSERT_TRUE(box_says("MB"));
  // The network changes while the box is open, so the confirmation is given on carrier data and
  // counts for it.
  network = Reachability::Carrier;
  confirm_and_expect_patch();
}

// In place of the patch stage: checks the resources at once, with the addresses the adapter holds, and accepts.
class ResourceCheck : public Object, public UpdateObserver {
 public:
  void SetUpdateAdapter(IUpdateAdapter& new_adapter) override {
    adapter = new_adapter;
    adapter->CheckResourceVersion(VersionHelper::app_version(), "");
  }
  void OnNoticeNewVersion(bool isNewest, const std::string&, std::uint32_t, bool, const std::string&, bool,
                          const std::string&, const std::string&) override {
    if (!isNewest) adapter->EnsureDownloadResource();
  }
  void OnUpdateProgress(const std::string&, std::uint32_t, std::uint32_t, bool) override {}
  // A message box is a failure here: its text becomes the outcome, which the test compares with
  // `success`. Until then an empty outcome means that the update is still running.
  void OnUpdateMessageBox(std::int32_t, const std::string& msg) override { outcome = msg; }
  void OnNoticeUpdateSucc() override { outcome = "success"; }
  void OnNoticeResChanged(const std::string&) override {}

  Handle<IUpdateAdapter> adapter;
  std::string outcome;
};

// The update server is also the CDN until someone names another.
TEST_F(Patch, ResourcesComeFromTheUpdateServerUnlessTheAdapterIsGivenACdn) {
  publish("1.0.1", "patched");
  fs::rename(program_json, data / "innerupdata.json");
  // Serves the same folder without the hook, so its requests are not recorded. A script bundle
  // that is installed but missing from `requests` came from here.
  const devserver::UpdateServer cdn(site.path());
  start(replace_all(settings(), "\"patch_on_\": true", "\"patch_on_\": false"));
  for (const bool names_cdn : {false, true}) {
    SCOPED_TRACE(names_cdn ? "with a CDN" : "without");
    fs::remove_all(root);
    take_requests();
    VantorApp& app = engine::Node::create("Updater").add<VantorApp>();
    if (names_cdn) app.SetCDN_URL(cdn.url(), cdn.url());
    ResourceCheck check;
    app.Setup(check);
    ASSERT_TRUE(wait_until([&] { return !check.outcome.empty(); }));
    EXPECT_EQ(check.outcome, "success");
    EXPECT_EQ(was_requested(kScripts), !names_cdn);
    EXPECT_TRUE(exists(root / kScripts));
    // The app was given a reference to `check`, so its node goes before `check` leaves scope.
    app.node().destroy();
    run_frames(1);
  }
}

TEST_F(Patch, ScriptsFetchTheVersionTextOrTheReasonForItsAbsence) {
  start(replace_all(settings(), "\"patch_on_\": true", "\"patch_on_\": false"));
  const auto fetch = [&] {
    // The old result is cleared first, or the wait would end at once with the answer to the
    // previous call.
    lua("fetched = nil; Kest.HttpDLoader.Instance:HttpDowdloader(function(ok, text) fetched = tostring(ok) .. ' ' .. "
        "text end)");
    EXPECT_TRUE(wait_until([] { return !lua("return fetched").is_nil(); }));
    return lua("return fetched").as<std::string>();
  };
  EXPECT_EQ(fetch(), "false HTTP status 404");
  // The text need not be JSON, since it is handed to the script unparsed.
  write_file(program_json, "any text");
  EXPECT_EQ(fetch(), "true any text");
}

// A launch killed at one step of a first or a second update, and the launches after it, against the server that the
// parameter names. Each version's main script prints what `says` holds.
class KilledUpdate : public Patch, public testing::WithParamInterface<const char*> {
 protected:
  // The documents are kept as text so that any version can be offered again later; the files of
  // all the patches stay in `site`.
  struct Version {
    std::string program, filelist, says;
  };

  KilledUpdate() : port(server->port()), initconf(settings()) {
    publish_as("1.0.1", "first", "row");
    publish_as("1.0.2", "second", "row");
    // Its script bundle is the first version's again.
    publish_as("1.0.3", "first", "third");
    const std::string none =
        replace_all(versions["1.0.1"].program, R"("resource_version": "1.0.1")", R"("resource_version": "")");
    // The empty version stands for no patch, and the client then runs the game of the installation
    // package.
    versions[""] = {none, versions["1.0.1"].filelist, ""};
  }

  void publish_as(const std::string& version, const std::string& word, const std::string& row) {
    publish(version, word, true, row);
    versions[version] = {read_file(program_json), read_file(filelist_json), word + " " + row};
  }

  void offer(const std::string& version) {
    write_file(program_json, versions.at(version).program);
    write_file(filelist_json, versions.at(version).filelist);
  }

  fs::path served_scripts_of(const std::string& version) const {
    // The last number picks the folder: `1.0.2` gives `patch/7/patch_2`.
    return site / format_text("patch/7/patch_{0}", split(version, '.').at(2)) / kScripts;
  }

  // To its end, or until it has started the game of the installation package, which does not quit.
  std::string run(const std::string& kill_at = "") {
    write_file(data / "initconf.json", initconf);
    test::Program launch("kest", {"--headless", "--data", data.path(), "--fixed-step", "0.02", "--tap", "Panel/cancel"},
                         {"KEST_KILL_AT=" + kill_at});
    // The package's game has to be killed because it does not quit. That gives the same status,
    // 128 + 9 = 137, as a kill at a step, so `package_started` tells the two apart.
    package_started = launch.wait_for_output("from_package: True");
    if (package_started) launch.signal(SIGKILL);
    status = launch.wait();
    return launch.output();
  }

  std::string reported() const {
    const fs::path preferences = data / "preferences.json";
    if (!exists(preferences)) return "";
    const Value version = json_member(parse_json(read_file(preferences)), "CLIENT_RES_VERSION-1.0.0");
    return version.is_nil() ? "" : version.as<std::string>();
  }

  testing::AssertionResult root_holds(const std::string& list) const {
    for (const FileItem& file : FileListInfo::parse(list).bundles) {
      const fs::path path = root / file.bundle_name_;
      if (!exists(path) || md5_hex_of_file(path) != file.md5_) {
        return testing::AssertionFailure() << file.bundle_name_ << " has other bytes";
      }
    }
    return testing::AssertionSuccess();
  }

  // The installed list tells the truth; a game that starts runs the version recorded; a success leaves nothing else.
  void expect_sound(const std::string& output) {
    SCOPED_TRACE(output);
    if (exists(root / "filelist.json")) EXPECT_TRUE(root_holds(read_file(root / "filelist.json"))) << "filelist.json";
    const std::string version = reported();
    // Checked before the lookups with `[]`, which would add an unknown version to the map.
    ASSERT_TRUE(versions.contains(version)) << version;
    // A launch killed at its step may have started the game, but cannot show what it ran.
    const bool killed = status == 128 + SIGKILL && !package_started;
    if (contains(output, "load_bundle_manifest") && !killed) {
      if (version.empty()) EXPECT_TRUE(package_started);
      if (!version.empty()) EXPECT_THAT(output, HasSubstr(versions[version].says + "\n"));
      if (!version.empty()) EXPECT_TRUE(root_holds(versions[version].filelist)) << version;
    }
    if (contains(output, LaunchText::inst().updata_succ_)) expect_nothing_stray(version);
  }

  // Files ending in `.tmp` must be gone at every depth; the other names are checked directly in
  // the root. One empty folder may stay there, for example `1.0.2_tmp` after an update to 1.0.2.
  void expect_nothing_stray(const std::string& version) const {
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
      const std::string name = entry.path().filename();
      EXPECT_FALSE(name.ends_with(".tmp")) << entry.path();
      if (entry.path().parent_path() != root) continue;
      EXPECT_FALSE(name.starts_with("filelist_")) << name;
      if (name.ends_with("_tmp")) EXPECT_TRUE(name == version + "_tmp" && fs::is_empty(entry)) << name;
    }
  }

  // The temporary copies that are whole, which a launch that resumes must not fetch again.
  std::vector<std::string> complete_copies(const std::string& version) const {
    std::vector<std::string> complete;
    for (const FileItem& file : FileListInfo::parse(versions.at(version).filelist).bundles) {
      const fs::path copy = root / (version + "_tmp") / file.bundle_name_;
      if (exists(copy) && md5_hex_of_file(copy) == file.md5_) complete.push_back(file.bundle_name_);
    }
    return complete;
  }

  // The launch after the killed one, against the parameter's server.
  void launch_after_kill(const std::string& from, const std::string& to) {
    const std::string next = GetParam();
    // Both are read before the server is changed and the client runs, because the launch may use
    // up the copies and the damage overwrites the bundle.
    const std::vector<std::string> complete = complete_copies(to);
    const std::string sound_scripts = read_file(served_scripts_of(to));
    if (next == "none") server.reset();
    if (next == "damaged") write_file(served_scripts_of(to), std::string(sound_scripts.size(), 'x'));
    // After a kill between 1.0.1 and 1.0.2, `previous` offers 1.0.1 and `newer` offers 1.0.3. In a
    // first update `previous` offers the empty version, and so the package's game.
    const std::string offered = next == "previous" ? from : next == "newer" ? "1.0.3" : to;
    offer(offered);
    take_requests();
    const std::string output = run();
    expect_sound(output);
    const bool started = package_started || (status == 0 && contains(output, "load_bundle_manifest"));
    if (next == "none" || next == "damaged") {
      // Without a server no game may start. With the damaged bundle either outcome is allowed,
      // since the kill may have come after the sound scripts were fetched.
      EXPECT_TRUE(next == "damaged" || !started);
      return mend_server(sound_scripts, to);
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(reported(), offered);
    if (next == "same") {
      for (const std::string& name : complete) EXPECT_FALSE(was_requested(name)) << name;
    }
  }

  // Once the server is sound again, the update is finished.
  void mend_server(const std::string& sound_scripts, const std::string& version) {
    if (!server) server.emplace(site.path(), port, hook);
    write_file(served_scripts_of(version), sound_scripts);
    expect_sound(run());
    EXPECT_EQ(reported(), version);
    EXPECT_FALSE(package_started);
  }

  void restore(const fs::path& state) {
    for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry);
    if (!state.empty()) fs::copy(state, data.path(), fs::copy_options::recursive);
  }

  const int port;
  const std::string initconf;  // also while there is no server
  std::map<std::string, Version> versions;
  bool package_started = false;
  int status = 0;
};

TEST_P(KilledUpdate, LeavesNothingThatTheNextLaunchesUseWrongly) {
  // With equal script bundles, going from 1.0.2 to 1.0.3 needs the first version's scripts back,
  // so bytes left by the second must not be taken for them.
  ASSERT_EQ(read_file(served_scripts_of("1.0.3")), read_file(served_scripts_of("1.0.1")));
  offer("1.0.1");
  run();
  ASSERT_EQ(reported(), "1.0.1");
  // The state before a second update, put back for each kill point.
  const test::TempFolder first_installed;
  fs::copy(data.path(), first_installed.path(), fs::copy_options::recursive);

  const std::pair<std::string, std::string> updates[] = {{"", "1.0.1"}, {"1.0.1", "1.0.2"}};
  for (const auto& [from, to] : updates) {
    for (const char* point : {"data:3", "download:1", "extract", "withdrawn", "move:1", "move:2", "listed", "recorded",
                              "write:1", "write:2"}) {
      SCOPED_TRACE(from + " to " + to + ", killed at " + point);
      restore(from.empty() ? fs::path() : first_installed.path());
      offer(to);
      expect_sound(run(point));
      // Shows that the run reached the point and died there, and was not ended by `run` itself.
      ASSERT_EQ(status, 128 + SIGKILL);
      ASSERT_FALSE(package_started);

      launch_after_kill(from, to);
    }
  }
  take_requests();
  // What the last round ended with is still on offer, so one more launch must change nothing and
  // ask for the version alone.
  const std::string last = reported();
  expect_sound(run());
  EXPECT_EQ(reported(), last);
  EXPECT_THAT(take_requests(), ElementsAre("program.json"));
}

INSTANTIATE_TEST_SUITE_P(AgainstEachServer, KilledUpdate,
                         testing::Values("same", "previous", "newer", "damaged", "none"));

}  // namespace
}  // namespace kest
