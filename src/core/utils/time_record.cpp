/*
 * Collects timed points under labels in one shared map, and logs the spans between them.
 * BeginRecord opens a label, AddRecord appends to it, and EndRecord takes it out and prints it. A
 * TimeRecordHandle makes these calls in the right order, with `be_record_` telling whether it has
 * a record open.
 */
#include "core/utils/time_record.h"

#include "base/describe.h"
#include "base/lasting.h"
#include "core/kest_log.h"
#include "engine/console.h"
#include "engine/time.h"

namespace kest {

using engine::Time;

TimeRecord& TimeRecord::instance() { return lasting<TimeRecord>(); }

void TimeRecord::BeginRecord(const std::string& label) {
  // A record already open under this label is left as it is, start time included, so a label has
  // to be unique among the open ones.
  if (!records.try_emplace(label, RecordInfo{Time::frame(), Time::real_now()}).second) {
    KestLog::err_format("Record Exist: {0}", label);
  }
}

void TimeRecord::AddRecord(const std::string& label, std::string_view tag) {
  const auto open = records.find(label);
  if (open == records.end()) return KestLog::err_format("AddRecord not Exist: {0}", label);
  open->second.list.push_back({std::string(tag), Time::real_now(), Time::frame()});
}

bool TimeRecord::EndRecord(const std::string& label, float time) {
  if (!enable) return false;
  // Taken out before the duration is checked: a record too short to be logged is closed as well,
  // and its label is free again.
  auto closed = records.extract(label);
  if (!closed) {
    KestLog::err_format("Record Not Exist: {0}", label);
    return false;
  }
  RecordInfo& record = closed.mapped();
  const float now = Time::real_now();
  const float duration = now - record.startTime;
  if (time > 0 && duration < time) return false;

  // This last point gives the final tag a span, and means that `tag_lines` gets at least one
  // entry. A list of one is a record without marks.
  record.list.push_back({"[end]", now, Time::frame()});
  KestLog::log(format_text("Record: {0}, duration: {1:f4}({2}:{3})\n", label, duration,
                           Time::frame() - record.starFrame, record.starFrame) +
               tag_lines(record.list) + format_text("startTime: {0:f4}, endTime: {1:f4}\n", record.startTime, now));
  return true;
}

std::string TimeRecord::tag_lines(const std::vector<TagInfo>& tags) {
  if (tags.size() == 1) return format_text("tag: {0}, time:{1:f4}({2})\n", tags[0].tag, tags[0].time, tags[0].frame);
  std::string lines;
  for (std::size_t i = 0; i + 1 < tags.size(); ++i) {
    const TagInfo& from = tags[i];
    const TagInfo& to = tags[i + 1];
    const bool bare_end = to.tag == ".";
    lines += format_text(bare_end ? "use: {2:f4}({3}), {0}\n" : "use: {2:f4}({3}-{4}), {0} ~ {1}\n", from.tag, to.tag,
                         to.time - from.time, to.frame - from.frame, from.frame);
    // Keeps "." from starting a span: the tags a, ".", b, "[end]" give "a" and "b ~ [end]", and
    // the time between "." and b is not shown.
    if (bare_end) ++i;
  }
  return lines;
}

void TimeRecord::describe(Class<TimeRecord>& c) {
  KEST_GETTERS(c, instance);
  KEST_OPERATIONS(c, BeginRecord, AddRecord);
  c.operation("EndRecord", &TimeRecord::EndRecord).defaults(-1.0f);
}

TimeRecordHandle::~TimeRecordHandle() {
  engine::guarded([this] { Dispose(); });
}

void TimeRecordHandle::mark(std::string_view tag) {
  // Only the first mark finds the flag unset and opens the record. A mark after `finish` opens a
  // new one.
  if (!std::exchange(be_record_, true)) TimeRecord::instance().BeginRecord(label);
  TimeRecord::instance().AddRecord(label, tag);
}

bool TimeRecordHandle::finish(float time) {
  // The flag is cleared first, so a second `finish`, or the destructor after one, stops here and
  // returns false without an error in the log.
  return std::exchange(be_record_, false) && TimeRecord::instance().EndRecord(label, time);
}

void TimeRecordHandle::describe(Class<TimeRecordHandle>& c) {
  c.constructor<std::string>();
  KEST_OPERATIONS(c, mark, Dispose);
  c.operation("finish", &TimeRecordHandle::finish).defaults(-1.0f);
}

}  // namespace kest
