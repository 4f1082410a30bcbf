// Sources that are not packed as they are but turned into another file first: sound banks and navigation meshes.
#pragma once

#include "pack/source_tree.h"

namespace kest::pack {

// Replaces each such source, and the files that went into it, by the result.
void apply_conversions(Files& files);

}  // namespace kest::pack
