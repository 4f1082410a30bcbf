/*
 * Registers the flag constants and flag tests of a bundle entry for reflection.
 */
#include "resources/loading/bundle_manifest.h"

#include "base/describe.h"

namespace kest {

void BundleItem::describe(Class<BundleItem>& c) {
  KEST_MEMBERS(c, FLAG_LOAD_FROM_EXTERNAL, FLAG_HOT_LOAD_BUNDLE);
  KEST_GETTERS(c, is_from_install_package_, is_hot_load);
}

}  // namespace kest
