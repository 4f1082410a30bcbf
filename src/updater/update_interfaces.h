// How the patch stage and the update adapter speak to each other.
#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/enum.h"

namespace kest {

KEST_ENUM(EUpdateType, std::int32_t, None, UpdateProgram, UpdateResource);

struct UpdateData {
  EUpdateType updateType = EUpdateType::None;
  std::string appVersion;
  std::string resVersion;
};

class IUpdateAdapter {
 public:
  virtual ~IUpdateAdapter() = default;
  // Of the last check, also after it has stopped.
  virtual EUpdateType updateType() const = 0;
  virtual void SetParams(std::int64_t appId, std::string appKey, std::string url, std::uint32_t channel) = 0;
  virtual void SetCDN_URL(std::string cdn_url, std::string cdn_url_bak) = 0;
  virtual std::uint32_t GetCurrentDownSpeed() const = 0;
  virtual void TryUpdate() = 0;
  virtual void ExitUpdate() = 0;
  virtual void CheckProgramVersion(std::string appVersion, std::string resVersion) = 0;
  virtual void CancelProgramUpdate() = 0;
  virtual void EnsureDownloadProgram() = 0;
  virtual void CheckResourceVersion(std::string appVersion, std::string resVersion) = 0;
  virtual void CancelResourceUpdate() = 0;
  virtual void EnsureDownloadResource() = 0;
  virtual void CheckSourceAndSync(std::string appVersion, std::string resVersion) = 0;
};

class UpdateObserver {
 public:
  using Answer = Delegate<void(bool)>;

  virtual ~UpdateObserver() = default;
  virtual void SetUpdateAdapter(IUpdateAdapter& adapter) = 0;
  virtual void OnNoticeNewVersion(bool isNewest, const std::string& version, std::uint32_t downloadSize, bool isForce,
                                  const std::string& userDefine, bool tryAgain, const std::string& cdn,
                                  const std::string& cdn_bak) = 0;
  virtual void OnUpdateProgress(const std::string& msg, std::uint32_t nowSize, std::uint32_t totalSize,
                                bool isDownloading) = 0;
  virtual void OnUpdateMessageBox(std::int32_t errorCode, const std::string& msg) = 0;
  virtual void OnNoticeUpdateSucc() = 0;
  virtual void OnNoticeResChanged(const std::string& newVersion) = 0;
  // An observer need not put these questions to the player; they then stay unanswered.
  virtual void ShowConfirmBox(const std::string& /*title*/, const std::string& /*content*/,
                              const std::string& /*button*/, const Answer& /*answer*/) {}
  virtual void ShowConfirmNetWork(const Answer& /*answer*/) {}
};

}  // namespace kest
