#pragma once

#include "pack/source_tree.h"

namespace kest::pack {

// One text asset for each table that has a source, in each of the two forms.
struct TableAssets {
  Files json;
  Files binary;
};

// From "tables/NAME.json" and "tables/NAME/*.json". A key may be in only one of a table's files.
TableAssets table_assets(const Files& source);

}  // namespace kest::pack
