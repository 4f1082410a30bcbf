#include "updater/update_documents.h"

#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"

namespace kest {
namespace {

// Members that the client does not know are ignored.
template <class Record>
Record read_record(const Value& object, std::initializer_list<const char*> required) {
  for (const char* name : required) {
    if (json_member(object, name).is_nil()) throw FormatError(format_text("the member {0} is missing", name));
  }
  Record record;
  for_each_field(record, [&]<class F>(std::string_view name, F& field) { field = json_member(object, name).as<F>(); });
  return record;
}

}  // namespace

std::string VersionInfo::url(std::string_view host, std::uint32_t channel) {
  return format_text("{0}/Version/{1}/program.json", host, channel);
}

VersionInfo VersionInfo::parse(std::string_view json) {
  auto info = read_record<VersionInfo>(parse_json(json), {"build_version", "resource_version"});
  if (!is_safe_version(info.resource_version)) {
    throw FormatError("the resource version cannot be part of a file name: " + info.resource_version);
  }
  return info;
}

bool VersionInfo::is_safe_version(std::string_view version) {
  return !contains(version, "/") && is_safe_relative_path(std::string(version) + "_tmp");
}

std::string VersionInfo::build_number() const {
  const auto parts = split(resource_version.empty() ? build_version : resource_version, '.');
  return parts.size() >= 3 ? parts[2] : "";
}

std::string FileListInfo::url(std::string_view host, std::uint32_t channel) {
  return format_text("{0}/Version/{1}/filelist.json", host, channel);
}

FileListInfo FileListInfo::parse(std::string_view json) {
  FileListInfo list;
  std::set<std::string> names;
  for (const Value& entry : json_member(parse_json(json), "bundles").items()) {
    const FileItem& file = list.bundles.emplace_back(read_record<FileItem>(entry, {"bundle_name_", "size_"}));
    if (!is_safe_relative_path(file.bundle_name_)) throw FormatError("unsafe file name: " + file.bundle_name_);
    if (!names.insert(file.bundle_name_).second) throw FormatError("listed twice: " + file.bundle_name_);
    if (file.size_ < 0) throw FormatError("negative size: " + file.bundle_name_);
  }
  return list;
}

}  // namespace kest
