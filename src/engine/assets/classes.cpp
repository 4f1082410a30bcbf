/*
 * Registers the asset classes level by level, so that each base is registered before the classes
 * that name it.
 */
#include "engine/assets/classes.h"

#include "base/describe.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/builtin_assets.h"

namespace kest::engine {

void register_asset_classes() {
  register_classes<void, Asset, AssetBundle, BuiltinAssets>();
  register_classes<Asset, TextAsset, Texture, SceneAsset>();
  register_class<Sprite, Texture>();
}

}  // namespace kest::engine
