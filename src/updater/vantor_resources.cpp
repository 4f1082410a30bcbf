// The resource update. Nothing installed is touched until every file has arrived and been verified. Before the first
// file is replaced, the recorded version is withdrawn and the installed list forgets the files to be replaced; after
// them come the new list and the new version. So neither ever vouches for a file whose bytes it does not describe,
// and a launch that is cut off anywhere finishes, or undoes, the update by the same comparison.
#include <algorithm>
#include <set>

#include "base/convert.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/kill_point.h"
#include "base/math.h"
#include "updater/file_download_mgr.h"
#include "updater/launch_text.h"
#include "updater/vantor.h"

namespace kest {
namespace {

namespace fs = std::filesystem;
using engine::Console;

ExpectedContent content_of(const FileItem& file) { return {file.size_, file.md5_}; }

bool is_present(const fs::path& path) {
  std::error_code counts_as_absent;
  return fs::exists(path, counts_as_absent);
}

void move_file(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::rename(from, to);
}

// The version in a name of the two forms that an update leaves for itself: "{version}_tmp" and
// "filelist_{version}.json".
std::optional<std::string> version_left_in(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  std::error_code counts_as_other;
  const fs::file_type type = entry.symlink_status(counts_as_other).type();
  std::string version;
  if (type == fs::file_type::directory && name.ends_with("_tmp")) {
    version = name.substr(0, name.size() - 4);
  } else if (type == fs::file_type::regular && name.starts_with("filelist_") && name.ends_with(".json")) {
    version = name.substr(9, name.size() - 9 - 5);
  } else {
    return std::nullopt;
  }
  return VersionInfo::is_safe_version(version) ? std::optional(version) : std::nullopt;
}

std::string top_folder(const std::string& bundle_name) { return bundle_name.substr(0, bundle_name.find('/')); }

}  // namespace

void Vantor::check_resource_version_proc() {
  update_status_ = EUpdateStatus::GetRemoteFileList;
  delete_file(location_ / ("resource_" + update_data_.appVersion));
  auto info = read_override<VersionInfo>();
  if (!info) info = read_document<VersionInfo>(app_config_path(), false);
  if (!info) return update_program_fail();

  remote_res_version_ = info->resource_version;
  remote_res_buildnum_ = info->build_number();
  download_temp_dir_ = location_ / (remote_res_version_ + "_tmp");
  std::error_code shows_when_downloading;
  fs::create_directories(download_temp_dir_, shows_when_downloading);

  const bool newest = remote_res_version_.empty() || remote_res_version_ == update_data_.resVersion;
  Console::log(format_text("[Vantor](on_download_res_config_return) resource version: {0}, {1}, {2}",
                           remote_res_version_, update_data_.resVersion, newest));
  ver_info = {.is_newest_ = newest,
              .update_type_ = EUpdateType::UpdateResource,
              .version_str_ = remote_res_version_,
              .URL_CDN = info->cdn_url,
              .URL_CDN_BAK = info->cdn_url_bak};
  if (!newest) return fetch_file_list();
  if (record_version(remote_res_version_)) callback_interface_->OnNoticeNewVersionInfo(ver_info, false);
}

void Vantor::fetch_file_list() {
  // Also with the override, or a list left by an earlier attempt would be installed as if it described these files.
  delete_file(remote_filelist_path());
  if (const auto override_list = read_override<FileListInfo>()) {
    Console::log("External filelist ====>true");
    return on_download_filelist_return(override_list);
  }
  res_filelist_task_id_ = FileDownloadMgr::add_task(FileListInfo::url(host_, channel_id_), remote_filelist_path());
}

// As for the version file. The list that is installed after the files must be the one that named them, so a
// downloaded one goes when the override decides.
void Vantor::on_filelist_transfer_end(std::uint64_t task_id, bool is_succ) {
  auto list = read_override<FileListInfo>();
  if (!list && task_id != res_filelist_task_id_) return;
  if (const auto running = std::exchange(res_filelist_task_id_, {})) FileDownloadMgr::remove_task(*running);
  if (list) {
    delete_file(remote_filelist_path());
  } else if (is_succ) {
    list = read_document<FileListInfo>(remote_filelist_path());
  }
  on_download_filelist_return(list);
}

void Vantor::on_download_filelist_return(const std::optional<FileListInfo>& remote) {
  if (!remote) return update_resource_fail();
  const FileListInfo installed = read_document<FileListInfo>(local_filelist_path(), false).value_or(FileListInfo{});
  listed_.clear();
  for (const FileListInfo* list : {&*remote, &installed}) {
    for (const FileItem& file : list->bundles) listed_.insert(top_folder(file.bundle_name_));
  }
  files_ = changed_files(*remote, installed);
  const auto has_copy = [this](const FileItem& file) { return is_present(get_download_temp_path(file)); };
  if (std::ranges::any_of(files_, has_copy)) return verify_temporary_copies();
  offer_download(std::vector(files_.size(), false));
}

// The installed list is trusted: the files that it names are not looked at.
std::vector<FileItem> Vantor::changed_files(const FileListInfo& remote, const FileListInfo& installed) {
  std::map<std::string, std::string> installed_md5;
  for (const FileItem& file : installed.bundles) installed_md5[file.bundle_name_] = file.md5_;
  std::vector<FileItem> changed = remote.bundles;
  std::erase_if(changed, [&](const FileItem& file) {
    const auto known = installed_md5.find(file.bundle_name_);
    return known != installed_md5.end() && known->second == file.md5_;
  });
  return changed;
}

void Vantor::verify_temporary_copies() {
  std::packaged_task<std::vector<bool>(std::stop_token)> verify(
      [files = files_, folder = download_temp_dir_](const std::stop_token& stop) {
        std::vector<bool> verdicts;
        for (const FileItem& file : files) {
          verdicts.push_back(!stop.stop_requested() && content_of(file).matches_file(folder / file.bundle_name_));
        }
        return verdicts;
      });
  verdicts_ = verify.get_future();
  verifier_ = std::jthread(std::move(verify));
}

void Vantor::offer_download(const std::vector<bool>& is_complete) {
  update_status_ = EUpdateStatus::CompareFileList;
  std::int64_t total = 0;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (is_complete[i]) continue;
    delete_file(get_download_temp_path(files_[i]));
    downs_.push_back({files_[i]});
    total += files_[i].size_;
  }
  Console::log(format_text("[Vantor](on_download_filelist_return) files count: {0} {1}", files_.size(), downs_.size()));
  if (!std::in_range<std::int32_t>(total)) return update_resource_fail();
  ver_info.need_download_size_ = need_download_size_ = static_cast<std::int32_t>(total);
  callback_interface_->OnNoticeNewVersionInfo(ver_info, false);
}

std::string Vantor::get_remote_file_url(const FileItem& file) const {
  if (!file.path_.empty()) return cdn_host_ + "/patch/" + file.path_ + "/" + file.bundle_name_;
  Console::log("get_remote_file_url is Empty!!!");
  return format_text("{0}/patch/{1}/patch_{2}/{3}", cdn_host_, channel_id_, remote_res_buildnum_, file.bundle_name_);
}

// The download manager refuses no task, so the backup address is never needed.
void Vantor::download_resource() {
  if (update_status_ != EUpdateStatus::CompareFileList) return Console::log("download_resource==return==>");
  update_status_ = EUpdateStatus::DownloadResource;
  for (std::size_t i = 0; i < downs_.size(); ++i) {
    const FileItem& file = downs_[i].file_;
    task_to_idx_[FileDownloadMgr::add_task(get_remote_file_url(file), get_download_temp_path(file), content_of(file))] =
        i;
  }
  if (!downs_.empty()) return;
  Console::log("[Vantor] (download_resource) downs: 0, succ: 0, fail: 0");
  extract_resources();
}

void Vantor::update_download_nowsize(std::uint64_t task_id, std::int32_t now_size) {
  const auto running = task_to_idx_.find(task_id);
  if (running == task_to_idx_.end()) {
    return Console::log(
        format_text("[Vantor] (update_download_nowsize) task_id = {0}, Count ={1}", task_id, downs_.size()));
  }
  DownItem& item = downs_[running->second];
  now_size = std::min(now_size, item.file_.size_);
  cur_download_size_ += now_size - std::exchange(item.now_size_, now_size);
  const int percent = floor_to_int(100.0 * cur_download_size_ / std::max(need_download_size_, 1));
  callback_interface_->OnUpdateProgressInfo(format_text(LaunchText::inst().res_downloading_text_, percent),
                                            cur_download_size_, need_download_size_, true);
}

void Vantor::on_download_resource_return(std::uint64_t task_id, bool is_succ) {
  if (!task_to_idx_.contains(task_id)) return Console::log("on_download_resource_return==return==>");
  const std::size_t index = task_to_idx_.at(task_id);
  if (is_succ) update_download_nowsize(task_id, downs_[index].file_.size_);
  if (update_status_ != EUpdateStatus::DownloadResource) return;
  is_succ ? list_succ_.push_back(index) : list_fail_.push_back(index);
  kill_point("download");
  task_to_idx_.erase(task_id);
  if (task_to_idx_.empty()) return list_fail_.empty() ? extract_resources() : update_resource_fail();
  for (const std::size_t failed : list_fail_) Remove_Failed_file(failed);
  Console::log(format_text("[Vantor] (on_download_resource_return) 2222 downs: {0}, succ: {1}, fail: {2}",
                           downs_.size(), list_succ_.size(), list_fail_.size()));
}

void Vantor::Remove_Failed_file(std::size_t index) const {
  const Path copy = get_download_temp_path(downs_[index].file_);
  Console::log(format_text("[Vantor] (Remove_Failed_file) id = {0}, path ={1}", index, copy));
  delete_file(copy);
}

void Vantor::extract_resources() {
  update_status_ = EUpdateStatus::ExtractResource;
  Console::log("[Vantor](extract_resources)");
  kill_point("extract");
  if (!files_.empty()) {
    if (!record_version("")) return;
    kill_point("withdrawn");
    if (!engine::guarded([this] { forget_replaced_files(); })) return update_resource_fail();
  }
  const bool moved = engine::guarded([this] {
    for (const FileItem& file : files_) {
      kill_point("move");
      move_file(get_download_temp_path(file), location_ / file.bundle_name_);
    }
    if (!is_present(remote_filelist_path())) return;
    move_file(remote_filelist_path(), local_filelist_path());
    // Bundles arrive by download, so only the list, which is also written in place, can have drafts.
    remove_stale_drafts(local_filelist_path());
  });
  if (!moved) return update_resource_fail();
  kill_point("listed");
  if (!record_version(remote_res_version_)) return;
  kill_point("recorded");
  callback_interface_->OnNoticeUpdateSuccess();
  std::error_code error;
  fs::remove_all(download_temp_dir_, error);
  if (error) Console::log(error.message());
  remove_other_versions();
}

// In one write: a list that is cut off would vouch for nothing at all.
void Vantor::forget_replaced_files() const {
  auto installed = read_document<FileListInfo>(local_filelist_path(), false);
  if (!installed) return;
  std::set<std::string> replaced;
  for (const FileItem& file : files_) replaced.insert(file.bundle_name_);
  std::erase_if(installed->bundles, [&](const FileItem& file) { return replaced.contains(file.bundle_name_); });
  write_file(local_filelist_path(), to_json(to_value(*installed), 2));
}

// What runs for versions that were given up have left. A bundle folder is kept even where its name looks the same,
// also one that the new list drops: files that leave the list stay.
void Vantor::remove_other_versions() const {
  std::vector<fs::path> left;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(location_, error)) {
    const auto version = version_left_in(entry);
    if (version && *version != remote_res_version_ && !listed_.contains(entry.path().filename())) {
      left.push_back(entry.path());
    }
  }
  for (const fs::path& path : left) {
    fs::remove_all(path, error);
    if (error) Console::log(path.string() + ": " + error.message());
  }
}

// A version that cannot be stored is a failure the player can retry, not a stage that never ends.
bool Vantor::record_version(const std::string& version) {
  if (engine::guarded([&] { callback_interface_->OnNoticeChangeResourceVersion(version); })) return true;
  report_failure(LaunchText::inst().res_update_fail_);
  return false;
}

void Vantor::update_resource_fail() {
  const LaunchText& texts = LaunchText::inst();
  switch (update_status_) {
    case EUpdateStatus::GetRemoteFileList:
      return report_failure(texts.res_get_filelist_error_);
    case EUpdateStatus::CompareFileList:
      return report_failure(texts.res_compare_filelist_error_);
    case EUpdateStatus::DownloadResource:
      return report_failure(texts.res_download_fail_);
    case EUpdateStatus::ExtractResource:
      return report_failure(texts.res_extract_fail_);
    default:
      return report_failure(texts.res_update_fail_);
  }
}

void Vantor::stop_update_resource() {
  if (const auto task_id = std::exchange(res_filelist_task_id_, {})) FileDownloadMgr::remove_task(*task_id);
  for (const auto& running : std::exchange(task_to_idx_, {})) FileDownloadMgr::remove_task(running.first);
  verifier_ = {};
  verdicts_ = {};
  files_.clear();
  downs_.clear();
  list_fail_.clear();
  list_succ_.clear();
}

}  // namespace kest
