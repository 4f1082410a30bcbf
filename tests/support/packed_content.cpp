/*
 * Packs a test's source files into a temporary folder.
 */
#include "support/packed_content.h"

#include "core/const.h"
#include "pack/package.h"

namespace kest::test {

std::string sample_package() { return KEST_SAMPLE_PACKAGE; }

PackedContent::PackedContent(SourceFiles files, Base base) {
  // merge skips paths that are already there, so a test's own file wins over the sample's.
  if (base == kOverSample) files.merge(pack::read_source_tree(KEST_SAMPLE_SOURCE));
  pack::write_package(pack::build_package(std::move(files)), folder_.path());
}

std::filesystem::path PackedContent::bundle_file(const std::string& name) const {
  return folder_ / Const::DIR_STREAMING_BUNDLES / name;
}

}  // namespace kest::test
