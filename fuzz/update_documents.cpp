// Whatever an update server sends is refused, or names only files below the download root.
#include "updater/update_documents.h"

#include <cstdlib>
#include <filesystem>

#include "base/bytes.h"
#include "base/errors.h"

namespace {

void require_below_root(const std::string& name) {
  // An absolute name replaces the root when joined, and "a/../../b" normalises to "/b"; both fail
  // the prefix. Its closing slash also rules out a sibling such as "/downloads2".
  if (!(std::filesystem::path("/downloads") / name).lexically_normal().string().starts_with("/downloads/"))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kest::as_text({data, size});
  try {
    const auto version = kest::VersionInfo::parse(text);
    require_below_root(version.resource_version + "_tmp");
    // Called only to put the accepted text through the number parsing; the result is dropped.
    version.build_number();
  } catch (const kest::Error&) {
  }
  // A separate try, so text refused as a version is still read as a file list.
  try {
    for (const auto& file : kest::FileListInfo::parse(text).bundles) require_below_root(file.bundle_name_);
  } catch (const kest::Error&) {
  }
  return 0;
}
