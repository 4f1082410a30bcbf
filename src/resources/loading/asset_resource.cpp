/*
 * Ties a holder to an asset record. Without an owner the hold is one counted reference, taken in
 * `set_obj` and returned by `destroy`.
 */
#include "resources/loading/asset_resource.h"

#include "base/describe.h"
#include "core/kest_log.h"
#include "resources/resource_loader.h"

namespace kest {

std::shared_ptr<AssetResource> AssetResource::create(Handle<Object> owner) {
  auto resource = std::make_shared<AssetResource>();
  if (owner) resource->referrence_ = std::move(owner);
  return resource;
}

void AssetResource::set_obj(AssetObject& record) {
  if (obj_) {
    KestLog::log_error("reused a assetresource");
    destroy();
  }
  obj_ = share(record);
  // With an owner, the loader is told of the pair and no reference is added here.
  referrence_ ? ResourceLoader::Instance()->mark_asset(*referrence_, record) : record.add_ref();
}

void AssetResource::destroy() {
  // The hold is emptied first, so a repeated call does nothing.
  if (const auto record = std::exchange(obj_, nullptr)) record->decrence_ref();
}

void AssetResource::describe(Class<AssetResource>& c) {
  c.constructor<>();
  KEST_GETTERS(c, asset_);
  KEST_OPERATIONS(c, create, set_obj, get_obj, destroy);
}

}  // namespace kest
