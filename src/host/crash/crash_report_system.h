// The core system that sets the crash agent up, if the launch configuration asks for reports.
#pragma once

#include <string>

#include "base/fields.h"
#include "core/systems/core_system.h"

namespace kest {

class CrashReportSystem final : public TCoreSystem<CrashReportSystem>, public IInitializable {
 public:
  class ExceptionProbe;

  CrashReportSystem();

  // From the table `func_para`. Only the first is used here.
  const std::string CrashReportAppIDForAndroid;
  const std::string CrashReportAppKeyForAndroid;
  const std::string CrashReportAppIDForiOS;
  const std::string CrashReportAppKeyForiOS;
  KEST_FIELDS(CrashReportAppIDForAndroid, CrashReportAppKeyForAndroid, CrashReportAppIDForiOS, CrashReportAppKeyForiOS);

  void Init() override;
  void Release() override {}
  void set_user_id(const std::string& user_id);

  static void describe(Class<CrashReportSystem>& c);

 private:
  void init_crash_report() const;
};

}  // namespace kest
