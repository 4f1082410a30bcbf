// The launch stage that brings the resources up to date: program check, resource check, the player's confirmation,
// download. It never ends while the program is not the newest. Owned by the launcher.
#pragma once

#include <memory>

#include "launch/enter_stage.h"
#include "updater/ui_patch.h"
#include "updater/update_interfaces.h"

namespace kest {

class PatchStage : public EnterStage, public UpdateObserver {
 public:
  void init() override;
  bool keepWaiting() const override { return patching_; }
  // After the launcher's last stage.
  static void SetPatchEnd();

  EPatchStatus status() const { return status_; }

  void SetUpdateAdapter(IUpdateAdapter& new_adapter) override;
  void OnNoticeNewVersion(bool isNewest, const std::string& version, std::uint32_t downloadSize, bool isForce,
                          const std::string& userDefine, bool tryAgain, const std::string& cdn,
                          const std::string& cdn_bak) override;
  void OnUpdateProgress(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize,
                        bool isDownloading) override;
  void OnUpdateMessageBox(std::int32_t errorCode, const std::string& msg) override;
  void OnNoticeUpdateSucc() override { patching_ = false; }
  void OnNoticeResChanged(const std::string& newVersion) override;

 private:
  void set_status(EPatchStatus status);
  void check(EUpdateType type);
  void offer_program(const std::string& version, const std::string& address);
  void offer_resources(std::uint32_t bytes);
  void on_download_answer(bool first_button);
  void on_failure_answer(bool retry);

  EPatchStatus status_ = EPatchStatus::StartPatch;
  Handle<IUpdateAdapter> adapter;
  std::shared_ptr<UIPatch> ui_patch_;
  static inline Handle<UIPatch> temp_patch_;
  bool patching_ = true;
};

}  // namespace kest
