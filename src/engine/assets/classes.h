#pragma once

namespace kest::engine {

void register_asset_classes();

}  // namespace kest::engine
