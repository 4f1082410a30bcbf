#include "resources/loading/classes.h"

#include "base/describe.h"
#include "resources/loading/bundle_manifest.h"

namespace kest {

void register_loading_classes() {
  register_class<FileItem>();
  register_class<BundleItem, FileItem>();
  register_class<BundleManifest, engine::Asset>();
}

}  // namespace kest
