#pragma once

#include "pack/source_tree.h"

namespace kest::pack {

// A zip archive of at least one entry. It records no time, so the same entries give the same bytes.
std::string write_zip(const Files& entries);

}  // namespace kest::pack
