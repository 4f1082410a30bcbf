// The update service: one check of the program or of the resources, and for resources the download that follows.
// The adapter makes one for each check and may drop it from inside any report, so every way in keeps it alive and
// every report is the last thing its step does, or is followed only by what a stopped service may still do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/enum.h"
#include "base/object.h"
#include "updater/update_documents.h"
#include "updater/update_interfaces.h"

namespace kest {

struct NewVersionInfo {
  bool is_newest_ = true;
  bool is_force_ = true;
  std::int32_t need_download_size_ = 0;  // in bytes
  EUpdateType update_type_ = EUpdateType::None;
  std::string user_define_str_;  // where to get the program
  std::string version_str_;
  std::string URL_CDN;
  std::string URL_CDN_BAK;
};

class Vantor : public Object {
 public:
  KEST_MEMBER_ENUM(EUpdateStatus, std::int32_t, None, CheckProgramVersion, GetRemoteVersion, CheckResourceVersion,
                   GetRemoteFileList, CompareFileList, DownloadResource, ExtractResource);
  KEST_MEMBER_ENUM(MessageBoxType, std::int32_t, MessageBoxType_Normal = 1, MessageBoxType_Retry);

  struct UpdateInitInfo {
    EUpdateType updateInitType = EUpdateType::UpdateProgram;
    std::string gameUpdateUrl;
    std::uint32_t updateChannelId = 0;
    std::string localPath;  // the download root
    UpdateData updateData;
  };

  class UpdateCallBackInterface {
   public:
    virtual ~UpdateCallBackInterface() = default;
    virtual void OnNoticeNewVersionInfo(const NewVersionInfo& info, bool is_program_result) = 0;
    virtual void OnNoticeChangeResourceVersion(const std::string& version) = 0;
    virtual void OnNoticeUpdateSuccess() = 0;
    virtual void OnUpdateProgressInfo(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize,
                                      bool isDownloading) = 0;
    virtual void OnUpdateMessageBoxInfo(const std::string& msg, MessageBoxType type, bool isError,
                                        std::int32_t errorCode) = 0;
  };

  void init_mgr(const UpdateInitInfo& info, UpdateCallBackInterface& callback);
  void uninit_mgr();
  void updateCDN(std::string url, std::string urlBak);

  void start_update_service();
  // After the player's confirmation.
  void continue_update();
  void stop_update_service();
  void update();

 private:
  using Path = std::filesystem::path;

  struct DownItem {
    FileItem file_;
    std::int32_t now_size_ = 0;  // as counted in `cur_download_size_`
  };

  template <class Document>
  static std::optional<Document> read_document(const Path& path, bool report_failure = true);
  template <class Document>
  static std::optional<Document> read_override();
  static void delete_file(const Path& path);

  void on_task_return(std::uint64_t task_id, bool is_succ, std::int32_t code);
  void on_task_progress(std::uint64_t task_id, std::int32_t nowSize, std::int32_t totalSize);
  void report_failure(const std::string& text);
  Path app_config_path() const;

  void check_program_version_proc();
  void on_program_config_transfer_end(std::uint64_t task_id, bool is_succ);
  void on_download_program_config_return(const std::optional<VersionInfo>& info);
  void update_program_fail();
  void stop_update_program();

  void check_resource_version_proc();
  void fetch_file_list();
  // Until the list has been compared; its temporary copies may still be being verified.
  bool awaits_file_list() const { return update_status_ == EUpdateStatus::GetRemoteFileList && !verdicts_.valid(); }
  void on_filelist_transfer_end(std::uint64_t task_id, bool is_succ);
  void on_download_filelist_return(const std::optional<FileListInfo>& remote);
  static std::vector<FileItem> changed_files(const FileListInfo& remote, const FileListInfo& installed);
  void verify_temporary_copies();
  void offer_download(const std::vector<bool>& is_complete);
  void download_resource();
  void update_download_nowsize(std::uint64_t task_id, std::int32_t now_size);
  void on_download_resource_return(std::uint64_t task_id, bool is_succ);
  void Remove_Failed_file(std::size_t index) const;
  void extract_resources();
  void forget_replaced_files() const;
  void remove_other_versions() const;
  // The empty version withdraws the one recorded, so that the installation package is read.
  bool record_version(const std::string& version);
  void update_resource_fail();
  void stop_update_resource();
  std::string get_remote_file_url(const FileItem& file) const;
  Path get_download_temp_path(const FileItem& file) const { return download_temp_dir_ / file.bundle_name_; }
  Path remote_filelist_path() const { return location_ / ("filelist_" + remote_res_version_ + ".json"); }
  Path local_filelist_path() const { return location_ / "filelist.json"; }

  std::int32_t error_code_ = 0;  // of the last transfer that ended
  EUpdateType update_type_ = EUpdateType::None;
  EUpdateStatus update_status_ = EUpdateStatus::None;
  std::uint32_t channel_id_ = 0;
  std::string host_;
  std::string cdn_host_;
  std::string cdn_host_bak_;
  Path location_;
  NewVersionInfo ver_info;
  Handle<UpdateCallBackInterface> callback_interface_;
  UpdateData update_data_;
  std::optional<std::uint64_t> app_config_task_id_;

  std::string remote_res_version_;
  std::string remote_res_buildnum_;
  Path download_temp_dir_;
  std::optional<std::uint64_t> res_filelist_task_id_;
  std::vector<FileItem> files_;   // what differs from the installed list
  std::set<std::string> listed_;  // the names in the download root that the files of either list begin with
  std::vector<DownItem> downs_;   // those of them that have no complete temporary copy
  std::vector<std::size_t> list_fail_;
  std::vector<std::size_t> list_succ_;
  std::int32_t need_download_size_ = 0;
  std::int32_t cur_download_size_ = 0;
  std::map<std::uint64_t, std::size_t> task_to_idx_;  // the running downloads, as indexes into `downs_`
  std::future<std::vector<bool>> verdicts_;           // for each of `files_`, whether its copy is complete
  std::jthread verifier_;
};

}  // namespace kest
