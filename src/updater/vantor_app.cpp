/*
 * Runs one update check at a time and stands between the service and the observer. A check first
 * stops the one before it, then sets up a new service and starts it; on_update drives that service
 * frame by frame, and its reports come back through the On... methods. Setup comes before the
 * first check, because the reports go to the observer without a test. The consent to carrier data
 * outlives a single check, so an interrupted download can be started again by TryUpdate once the
 * answer or the network changes.
 */
#include "updater/vantor_app.h"

#include "base/describe.h"
#include "base/format.h"
#include "engine/console.h"
#include "launch/init_conf.h"
#include "launch/path_utils.h"
#include "updater/launch_text.h"

namespace kest {

using engine::Console;
using engine::Reachability;

// Until someone names a CDN, the update server serves the resource files too.
VantorApp::VantorApp() : _downloadUrl(InitConf::patch_addr()), _cdnUrl(_downloadUrl), _cdnUrl_bak(_downloadUrl) {}

void VantorApp::Setup(UpdateObserver& new_observer) {
  observer = new_observer;
  observer->SetUpdateAdapter(*this);
}

void VantorApp::SetParams(std::int64_t appId, std::string appKey, std::string url, std::uint32_t channel) {
  _appId = appId;
  _appKey = std::move(appKey);
  _downloadUrl = std::move(url);
  _channel = channel;
}

void VantorApp::SetCDN_URL(std::string cdn_url, std::string cdn_url_bak) {
  _cdnUrl = std::move(cdn_url);
  _cdnUrl_bak = std::move(cdn_url_bak);
}

void VantorApp::TryUpdate() {
  if (updateType() == EUpdateType::UpdateProgram) return;
  // Set before the start, because the report that passes it on and clears it can come before
  // DoStartAppUpdate returns.
  isTryAgain = true;
  DoStartAppUpdate(updateData);
}

void VantorApp::CheckProgramVersion(std::string appVersion, std::string resVersion) {
  DoStartAppUpdate({EUpdateType::UpdateProgram, std::move(appVersion), std::move(resVersion)});
}

void VantorApp::CheckResourceVersion(std::string appVersion, std::string resVersion) {
  DoStartAppUpdate({EUpdateType::UpdateResource, std::move(appVersion), std::move(resVersion)});
}

void VantorApp::EnsureDownloadResource() {
  if (network() == Reachability::Carrier) confirmNetWork = eConfirmNetWork::CONFIRM;
  if (!mgr) return;
  // Set before the call, which may report and stop the service. Set afterwards, it would stay true
  // with no service running.
  isDownloadingRes = true;
  mgr->continue_update();
}

void VantorApp::DoStartAppUpdate(UpdateData request) {
  StopAppUpdate();
  updateData = std::move(request);
  mgr = std::make_shared<Vantor>();
  mgr->init_mgr({.updateInitType = updateType(),
                 .gameUpdateUrl = InitConf::patch_addr(),
                 .updateChannelId = static_cast<std::uint32_t>(InitConf::patch_port()),
                 .localPath = InitConst::BUNDLE_FILE_FOLDER_DISK_FOR_WRITE(),
                 .updateData = updateData},
                *this);
  if (updateType() == EUpdateType::UpdateResource) mgr->updateCDN(_cdnUrl, _cdnUrl_bak);
  mgr->start_update_service();
}

void VantorApp::StopAppUpdate() {
  // mgr is null before the stop begins, while the local pointer keeps the service for both calls.
  // confirmNetWork is left alone, so watch_network can still resume a stopped download.
  if (const auto stopping = std::exchange(mgr, nullptr)) {
    stopping->stop_update_service();
    stopping->uninit_mgr();
  }
  tryCount = 0;
  exitUpdate = isDownloadingRes = false;
}

void VantorApp::on_update() {
  if (mgr) mgr->update();
  // Tested again because update() may have stopped the service through a report.
  if (mgr && exitUpdate) StopAppUpdate();
  watch_network();
}

Reachability VantorApp::network() const {
  return testNetWork >= 0 ? Reachability{testNetWork} : engine::Device::current().reachability;
}

void VantorApp::watch_network() {
  using enum eConfirmNetWork;
  if (network() == Reachability::Carrier && isDownloadingRes && confirmNetWork == None) {
    exitUpdate = true;
    // Set before the question is shown, so that an answer given inside that call is not
    // overwritten.
    confirmNetWork = MSG_BOX;
    observer->ShowConfirmNetWork({this, &VantorApp::on_carrier_answer});
  } else if (network() == Reachability::LocalNetwork && (confirmNetWork == MSG_BOX || confirmNetWork == WAIT_WIFI)) {
    TryUpdate();
    // Back to None, so a later fall to carrier data asks again. CONFIRM does not come this way and
    // lasts.
    confirmNetWork = None;
  }
}

void VantorApp::on_carrier_answer(bool accepted) {
  confirmNetWork = accepted ? eConfirmNetWork::CONFIRM : eConfirmNetWork::WAIT_WIFI;
  if (accepted) TryUpdate();
}

void VantorApp::OnNoticeNewVersionInfo(const NewVersionInfo& info, bool is_program_result) {
  // Comes before the stop below, which sets mgr to null.
  if (mgr && is_program_result) mgr->updateCDN(info.URL_CDN, info.URL_CDN_BAK);
  if (info.is_newest_) {
    observer->OnUpdateProgress(LaunchText::inst().updata_end_, 99, 100, true);
    StopAppUpdate();
  }
  Console::log(format_text("newest:{0}, version:{1}, needsize:{2}, force:{3}, userdefine:{4}", info.is_newest_,
                           info.version_str_, info.need_download_size_, info.is_force_, info.user_define_str_));
  observer->OnNoticeNewVersion(info.is_newest_, info.version_str_, info.need_download_size_, info.is_force_,
                               info.user_define_str_, isTryAgain, info.URL_CDN, info.URL_CDN_BAK);
  isTryAgain = false;
}

void VantorApp::OnNoticeChangeResourceVersion(const std::string& version) { observer->OnNoticeResChanged(version); }

void VantorApp::OnNoticeUpdateSuccess() {
  // Only a flag, since the service still clears its temporary folder after this report; on_update
  // does the stopping.
  exitUpdate = true;
  _updateMsg = LaunchText::inst().updata_succ_;
  Console::log(_updateMsg);
  observer->OnUpdateProgress(_updateMsg, 1, 1, true);
  observer->OnNoticeUpdateSucc();
}

void VantorApp::OnUpdateProgressInfo(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize,
                                     bool isDownloading) {
  observer->OnUpdateProgress(msg, nowSize, totalSize, isDownloading);
}

void VantorApp::OnUpdateMessageBoxInfo(const std::string& msg, Vantor::MessageBoxType, bool isError,
                                       std::int32_t errorCode) {
  if (isError) {
    Console::error(format_text("{0}: errorCode: {1}", msg, errorCode));
    // With a maximum of 3, the first two failures lead to continue_later and the third stops the
    // check and reaches the observer. With 0 the first one does.
    if (++tryCount < MAX_TRY_COUNT) {
      start_routine(continue_later());
      return;
    }
    StopAppUpdate();
  }
  observer->OnUpdateMessageBox(errorCode, msg);
}

Routine VantorApp::continue_later() {
  co_await seconds(2);
  // The check may have been stopped during the wait.
  if (mgr) mgr->continue_update();
}

void VantorApp::describe(Class<VantorApp>& c) { KEST_GETTERS(c, updateMsg); }

}  // namespace kest
