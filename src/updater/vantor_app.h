// The update adapter, on the node "Vantor": starts a service for each check, pumps it, passes its reports to the
// patch stage, and stops a download that finds itself on carrier data unasked.
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/platform/device.h"
#include "updater/update_interfaces.h"
#include "updater/vantor.h"

namespace kest {

class VantorApp : public engine::Behaviour, public IUpdateAdapter, public Vantor::UpdateCallBackInterface {
 public:
  KEST_MEMBER_ENUM(eConfirmNetWork, std::int32_t, None, MSG_BOX, CONFIRM, WAIT_WIFI);

  // Failures are retried without the player while there have been fewer than this.
  std::int32_t MAX_TRY_COUNT = 0;
  // A `Reachability` to use in place of the device's, or -1.
  std::int32_t testNetWork = -1;
  KEST_FIELDS(MAX_TRY_COUNT, testNetWork);

  VantorApp();

  void Setup(UpdateObserver& new_observer);
  // The last final message of a check.
  const std::string& updateMsg() const { return _updateMsg; }

  EUpdateType updateType() const override { return updateData.updateType; }
  void SetParams(std::int64_t appId, std::string appKey, std::string url, std::uint32_t channel) override;
  void SetCDN_URL(std::string cdn_url, std::string cdn_url_bak) override;
  std::uint32_t GetCurrentDownSpeed() const override { return 0; }
  void TryUpdate() override;
  void ExitUpdate() override { StopAppUpdate(); }
  void CheckProgramVersion(std::string appVersion, std::string resVersion) override;
  void CancelProgramUpdate() override { StopAppUpdate(); }
  void EnsureDownloadProgram() override { EnsureDownloadResource(); }
  void CheckResourceVersion(std::string appVersion, std::string resVersion) override;
  void CancelResourceUpdate() override { StopAppUpdate(); }
  void EnsureDownloadResource() override;
  void CheckSourceAndSync(std::string, std::string) override {}

  void OnNoticeNewVersionInfo(const NewVersionInfo& info, bool is_program_result) override;
  void OnNoticeChangeResourceVersion(const std::string& version) override;
  void OnNoticeUpdateSuccess() override;
  void OnUpdateProgressInfo(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize,
                            bool isDownloading) override;
  void OnUpdateMessageBoxInfo(const std::string& msg, Vantor::MessageBoxType type, bool isError,
                              std::int32_t errorCode) override;

  static void describe(Class<VantorApp>& c);

 protected:
  void on_update() override;
  void on_destroy() override { StopAppUpdate(); }

 private:
  void DoStartAppUpdate(UpdateData request);
  void StopAppUpdate();
  Routine continue_later();
  engine::Reachability network() const;
  void watch_network();
  void on_carrier_answer(bool accepted);

  Handle<UpdateObserver> observer;
  std::shared_ptr<Vantor> mgr;  // null while no check runs
  UpdateData updateData;
  bool exitUpdate = false;  // a stop is due in the next frame
  bool isDownloadingRes = false;
  bool isTryAgain = false;
  std::int32_t tryCount = 0;
  std::string _downloadUrl;  // kept, never read
  std::string _cdnUrl;       // what each resource check downloads from
  std::string _cdnUrl_bak;
  std::string _updateMsg;
  eConfirmNetWork confirmNetWork = eConfirmNetWork::None;

  // The account with an outside update service; this one needs none.
  std::int64_t _appId = 0;
  std::string _appKey;
  std::uint32_t _channel = 59474;
};

}  // namespace kest
