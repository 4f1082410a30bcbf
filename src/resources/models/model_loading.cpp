/*
 * Gets a pooled model instance in two steps. A caller first asks for an idle one, which needs no
 * waiting, and if the handle comes back empty it runs the routine, which fills that same handle.
 */
#include "resources/models/model_loading.h"

#include "core/kest_log.h"
#include "core/objects/obj.h"
#include "core/scene_manager.h"
#include "resources/resource_loader.h"

namespace kest {

std::shared_ptr<PooledPrefabResource> take_idle_model(std::string_view path, int key) {
  auto model = std::make_shared<PooledPrefabResource>();
  model->asset_type_ = eAssetType::Model;
  ResourceLoader::Instance()->load_prefab_from_pool_without_enumerator(path, *model, ResourcePoolType::MODEL, key);
  return model;
}

Routine load_model_for(Handle<Obj> owner, std::string path, int key, std::shared_ptr<PooledPrefabResource> model) {
  while (owner && SceneManager::Instance()->is_changing_scene_) co_await end_of_frame();
  // Tested anew after the wait, since the owner may go meanwhile. Both refusals leave the handle
  // unfilled, so the caller must test it.
  if (!owner) {
    KestLog::log_warning("obj is null");
  } else if (owner->is_deleted()) {
    KestLog::log_format("[ObjManager](load_model_async)obj had been deleted: {0} {1}",
                        static_cast<std::int32_t>(owner->obj_type), owner->get_server_id());
  } else {
    co_await ResourceLoader::Instance()->load_prefab_from_pool(std::move(path), model, ResourcePoolType::MODEL, key);
  }
}

}  // namespace kest
