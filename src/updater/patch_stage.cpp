#include "updater/patch_stage.h"

#include "base/format.h"
#include "engine/platform/application.h"
#include "launch/version_helper.h"
#include "updater/launch_text.h"
#include "updater/vantor_app.h"

namespace kest {

using engine::Application;

void PatchStage::init() {
  set_status(EPatchStatus::StartPatch);
  patching_ = true;
  VantorApp& app = engine::Node::create("Vantor").add<VantorApp>();
  temp_patch_ = ui_patch_ = std::make_shared<UIPatch>();
  app.Setup(*this);
}

void PatchStage::SetPatchEnd() { temp_patch_->set_progress_value(LaunchText::inst().enter_game_, 1, 1, false); }

void PatchStage::set_status(EPatchStatus status) {
  status_ = status;
  if (ui_patch_) ui_patch_->refresh_by_patch_status(status);
}

void PatchStage::check(EUpdateType type) {
  if (type == EUpdateType::UpdateProgram) {
    adapter->CheckProgramVersion(VersionHelper::app_version(), VersionHelper::res_version());
  } else if (type == EUpdateType::UpdateResource) {
    adapter->CheckResourceVersion(VersionHelper::app_version(), VersionHelper::res_version());
  }
}

void PatchStage::SetUpdateAdapter(IUpdateAdapter& new_adapter) {
  adapter = new_adapter;
  set_status(EPatchStatus::CheckProgramVer);
  check(EUpdateType::UpdateProgram);
}

void PatchStage::OnNoticeNewVersion(bool isNewest, const std::string& version, std::uint32_t downloadSize, bool,
                                    const std::string& userDefine, bool, const std::string& cdn,
                                    const std::string& cdn_bak) {
  if (adapter->updateType() == EUpdateType::UpdateProgram) {
    if (!isNewest) return offer_program(version, userDefine);
    set_status(EPatchStatus::CheckResVersion);
    adapter->SetCDN_URL(cdn, cdn_bak);
    check(EUpdateType::UpdateResource);
  } else if (adapter->updateType() == EUpdateType::UpdateResource) {
    if (!isNewest) return offer_resources(downloadSize);
    patching_ = false;
  }
}

void PatchStage::offer_program(const std::string& version, const std::string& address) {
  const LaunchText& texts = LaunchText::inst();
  ui_patch_->show_confirm(texts.title_, format_text(texts.program_update_content_, version),
                          texts.program_update_button_, [address](bool first_button) {
                            if (!first_button) Application::open_url(address);
                          });
}

void PatchStage::offer_resources(std::uint32_t bytes) {
  const LaunchText& texts = LaunchText::inst();
  const double mebibytes = static_cast<float>(bytes) * kMebibytesPerByte;
  const std::string size = format_text("{0}MB", std::nearbyint(mebibytes * 100) / 100);
  ui_patch_->show_confirm(texts.title_, format_text(texts.res_update_content_, size), texts.res_update_button_,
                          {this, &PatchStage::on_download_answer});
}

void PatchStage::on_download_answer(bool first_button) {
  if (first_button) return;
  set_status(EPatchStatus::DownloadRes);
  adapter->EnsureDownloadResource();
}

void PatchStage::OnUpdateProgress(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize, bool) {
  ui_patch_->set_progress_value(msg, nowSize, totalSize == 0 ? 1 : totalSize, false);
}

void PatchStage::OnUpdateMessageBox(std::int32_t errorCode, const std::string& msg) {
  const LaunchText& texts = LaunchText::inst();
  ui_patch_->show_message_box(texts.update_fail_title_, format_text(texts.update_fail_content_, msg, errorCode),
                              texts.retry_button_text_, texts.quit_button_text_,
                              {this, &PatchStage::on_failure_answer});
}

void PatchStage::on_failure_answer(bool retry) { retry ? check(adapter->updateType()) : Application::Quit(); }

void PatchStage::OnNoticeResChanged(const std::string& newVersion) { VersionHelper::update_res_version(newVersion); }

}  // namespace kest
