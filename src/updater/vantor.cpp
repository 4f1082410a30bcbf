// The service's life cycle and the program check. The resource update is in vantor_resources.cpp.
#include "updater/vantor.h"

#include "base/files.h"
#include "base/format.h"
#include "engine/platform/application.h"
#include "launch/init_conf.h"
#include "updater/file_download_mgr.h"
#include "updater/launch_text.h"

namespace kest {

using engine::Console;

void Vantor::init_mgr(const UpdateInitInfo& info, UpdateCallBackInterface& callback) {
  update_type_ = info.updateInitType;
  host_ = info.gameUpdateUrl;
  location_ = info.localPath;
  channel_id_ = info.updateChannelId;
  update_data_ = info.updateData;
  callback_interface_ = callback;
  FileDownloadMgr::add_task_callback({this, &Vantor::on_task_return}, {this, &Vantor::on_task_progress});
}

void Vantor::uninit_mgr() {
  callback_interface_.reset();
  FileDownloadMgr::remove_task_callback({this, &Vantor::on_task_return}, {this, &Vantor::on_task_progress});
}

void Vantor::updateCDN(std::string url, std::string urlBak) {
  cdn_host_ = std::move(url);
  cdn_host_bak_ = std::move(urlBak);
}

void Vantor::start_update_service() {
  const auto self = share(*this);
  if (update_type_ == EUpdateType::UpdateResource) {
    check_resource_version_proc();
  } else if (update_type_ == EUpdateType::UpdateProgram) {
    check_program_version_proc();
  }
}

// Resources go on only from CompareFileList, where offer_download leaves them; in another state
// download_resource just logs and returns. The program has no download here, so its version check
// runs again from the start.
void Vantor::continue_update() {
  const auto self = share(*this);
  if (update_type_ == EUpdateType::UpdateResource) {
    download_resource();
  } else if (update_type_ == EUpdateType::UpdateProgram) {
    check_program_version_proc();
  }
}

void Vantor::stop_update_service() {
  // Both kinds are stopped whatever the current type. Type and status go to None last, after which
  // on_task_return, on_task_progress and continue_update match none of their branches.
  stop_update_resource();
  stop_update_program();
  update_type_ = EUpdateType::None;
  update_status_ = EUpdateStatus::None;
}

void Vantor::update() {
  const auto self = share(*this);
  FileDownloadMgr::instance().update();
  // A zero wait keeps the frame from blocking while the temporary copies are checked. get() leaves
  // the future invalid, so each set of verdicts is offered once. If a report from the line above
  // stopped the service, stop_update_resource has emptied the future and nothing is offered.
  if (verdicts_.valid() && verdicts_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    offer_download(verdicts_.get());
  }
}

// The step waiting for a document hears of every transfer that ends, since an override may have appeared meanwhile.
void Vantor::on_task_return(std::uint64_t task_id, bool is_succ, std::int32_t code) {
  error_code_ = code;
  if (update_type_ == EUpdateType::UpdateProgram && update_status_ == EUpdateStatus::CheckProgramVersion) {
    on_program_config_transfer_end(task_id, is_succ);
  } else if (update_type_ == EUpdateType::UpdateResource && awaits_file_list()) {
    on_filelist_transfer_end(task_id, is_succ);
  } else if (update_status_ == EUpdateStatus::DownloadResource) {
    on_download_resource_return(task_id, is_succ);
  }
}

void Vantor::on_task_progress(std::uint64_t task_id, std::int32_t nowSize, std::int32_t totalSize) {
  if (update_status_ == EUpdateStatus::DownloadResource) {
    update_download_nowsize(task_id, nowSize);
  } else if (update_status_ == EUpdateStatus::CheckProgramVersion) {
    callback_interface_->OnUpdateProgressInfo(LaunchText::inst().check_program_title_, nowSize, totalSize, true);
  }
}

void Vantor::report_failure(const std::string& text) {
  callback_interface_->OnUpdateMessageBoxInfo(text, MessageBoxType::MessageBoxType_Normal, true, error_code_);
}

template <class Document>
std::optional<Document> Vantor::read_document(const Path& path, bool report_failure) {
  // Reading and parsing share the try, so an Error from either gives an empty result. Passing
  // false only silences the log, for documents that may well be missing, such as the installed
  // list.
  try {
    return Document::parse(read_file(path));
  } catch (const Error& error) {
    if (report_failure) Console::error(path.string() + ": " + error.what());
    return std::nullopt;
  }
}

template <class Document>
std::optional<Document> Vantor::read_override() {
  const Path path = Path(engine::Application::persistent_data_path()) / Document::kOverrideFile;
  std::error_code counts_as_absent;
  // An override that exists but cannot be parsed is logged and then counts as none, so the caller
  // goes on as if there were no such file.
  return exists(path, counts_as_absent) ? read_document<Document>(path) : std::nullopt;
}

// The resource update calls these from another source file, where the bodies above cannot be seen.
// Without the instantiations it would not link, and a new document type needs its own here.
template std::optional<VersionInfo> Vantor::read_document(const Path&, bool);
template std::optional<FileListInfo> Vantor::read_document(const Path&, bool);
template std::optional<VersionInfo> Vantor::read_override();
template std::optional<FileListInfo> Vantor::read_override();

// A file that will not go shows when it is next written.
void Vantor::delete_file(const Path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// For channel 7 this is program_7 in the download root. The resource check reads the same file, so
// what the program check leaves here is its input.
Vantor::Path Vantor::app_config_path() const { return location_ / format_text("program_{0}", channel_id_); }

void Vantor::check_program_version_proc() {
  Console::log("check_program_version_proc " + update_data_.appVersion + " " + update_data_.resVersion);
  update_status_ = EUpdateStatus::CheckProgramVersion;
  delete_file(app_config_path());
  // An override is answered at once, before start_update_service returns and without a transfer.
  // The old version file is gone by then in either case.
  if (const auto override_info = read_override<VersionInfo>()) {
    Console::log("External json ====>true");
    return on_download_program_config_return(override_info);
  }
  Console::log("External json ====>false");
  app_config_task_id_ = FileDownloadMgr::add_task(VersionInfo::url(host_, channel_id_), app_config_path());
}

// With an override, any transfer's end decides, even a failed one. A version file cut off in its download must not be
// read by the resource check.
void Vantor::on_program_config_transfer_end(std::uint64_t task_id, bool is_succ) {
  // Say task 5 fetches the version file and task 9 ends. Without an override this returns and task
  // 5 runs on; with one, task 5 is removed, its file deleted and the override reported.
  auto info = read_override<VersionInfo>();
  // Compared before stop_update_program empties the id, since afterwards no task would match it.
  const bool is_own = task_id == app_config_task_id_;
  if (!info && !is_own) return;
  stop_update_program();
  if (!is_own) delete_file(app_config_path());
  // Without an override only the own task gets this far. If it failed, info stays empty and the
  // call below reports the failure.
  if (!info && is_succ) info = read_document<VersionInfo>(app_config_path());
  on_download_program_config_return(info);
}

void Vantor::on_download_program_config_return(const std::optional<VersionInfo>& info) {
  if (!info) return update_program_fail();
  update_status_ = EUpdateStatus::GetRemoteVersion;
  // Equality, not order: with app version 1.2.0, a remote 1.1.0 also counts as a new version.
  const bool newest = info->build_version == update_data_.appVersion;
  Console::log(
      format_text("[Vantor](on_download_program_config_return) remote version: {0}, app version: {1}, newest: {2}",
                  info->build_version, update_data_.appVersion, newest));
  ver_info = {.is_newest_ = newest,
              .is_force_ = false,
              .update_type_ = EUpdateType::UpdateProgram,
              .user_define_str_ = info->download_url,
              .version_str_ = info->build_version,
              .URL_CDN = info->cdn_url,
              .URL_CDN_BAK = info->cdn_url_bak};
  // An empty login server leaves InitConf as it is, including a server set by an earlier check.
  if (info->login_server.empty()) {
    Console::log(format_text("loginserver====>no change!!! {0}", InitConf::iChangeLogin));
  } else {
    InitConf::iChangeLogin = true;
    InitConf::LoginServerHot = info->login_server;
    Console::log(format_text("loginserver====>infoserver = {0}   hot = {1}  ibool = {2}", info->login_server,
                             InitConf::LoginServerHot, InitConf::iChangeLogin));
  }
  // Has to stay last, as the adapter stops the service from inside this call when the version is
  // the newest.
  callback_interface_->OnNoticeNewVersionInfo(ver_info, true);
}

void Vantor::update_program_fail() { report_failure(LaunchText::inst().program_update_fail_); }

void Vantor::stop_update_program() {
  if (const auto task_id = std::exchange(app_config_task_id_, {})) FileDownloadMgr::remove_task(*task_id);
}

}  // namespace kest
