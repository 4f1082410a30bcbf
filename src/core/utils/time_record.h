// Measures slow operations in the field: a record collects tagged points in real time, and logs the spans between
// them when it ends. Use it through a TimeRecordHandle. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/object.h"

namespace kest {

class TimeRecord : public Object {
 public:
  static TimeRecord& instance();

  bool enable = true;
  KEST_FIELDS(enable);

  void BeginRecord(const std::string& label);
  // The tag "." only ends the span before it.
  void AddRecord(const std::string& label, std::string_view tag);
  // True if the summary was logged; it is not for a record shorter than `time` seconds.
  bool EndRecord(const std::string& label, float time = -1);

  static void describe(Class<TimeRecord>& c);

 private:
  struct TagInfo {
    std::string tag;
    float time = 0;
    std::int64_t frame = 0;
  };
  struct RecordInfo {
    std::int64_t starFrame = 0;
    float startTime = 0;
    std::vector<TagInfo> list;
  };

  static std::string tag_lines(const std::vector<TagInfo>& tags);

  std::map<std::string, RecordInfo> records;
};

// Opens its record at the first mark, and ends it at `finish` or when it is destroyed.
class TimeRecordHandle : public Object {
 public:
  explicit TimeRecordHandle(std::string label) : label(std::move(label)) {}
  TimeRecordHandle(const TimeRecordHandle&) = delete;
  TimeRecordHandle& operator=(const TimeRecordHandle&) = delete;
  ~TimeRecordHandle() override;

  void mark(std::string_view tag);
  bool finish(float time = -1);
  void Dispose() { finish(); }

  static void describe(Class<TimeRecordHandle>& c);

 private:
  bool be_record_ = false;
  std::string label;
};

// Marks a scope for a profiler. It measures nothing itself.
class ProfileSample {
 public:
  explicit ProfileSample(std::string_view /*name*/) {}

  bool profiling = true;

  void Stop() { profiling = false; }
  void Dispose() { Stop(); }
};

}  // namespace kest
