// The ResourceLoader's instances of templates, plain and pooled.
#include "base/scope_exit.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/scene_manager.h"
#include "engine/assets/instantiate.h"
#include "resources/loading/game_object_cache_pool.h"
#include "resources/resource_loader.h"

namespace kest {
namespace {

using engine::Node;

// Where instances are handed out: out of sight, until their user moves them into place.
Vector3 parking_position() { return SceneManager::BOTTOM_HEAVEN_POS; }

// Makes an instance known to its pool. A reused instance already has a marker, which get_or_add
// finds again, so calling this twice adds nothing.
PooledGameObject& adopt(Node& instance, GameObjectCachePool& pool, int key) {
  auto& marker = instance.get_or_add<PooledGameObject>();
  marker.init(pool, key);
  marker.set_detach(ePoolStatus::Used);
  return marker;
}

// An idle instance, now in use and below `parent` if one is given; null if the pool has none.
Node* reuse(GameObjectCachePool& pool, int key, Node* parent, Vector3 position, bool active) {
  const Handle<PooledGameObject> marker = pool.get(key);
  if (!marker) return nullptr;
  // The marker comes out of the pool as Pooled. Left so, recycle() would ignore it, and its
  // destruction would be taken for that of an idle instance.
  marker->set_detach(ePoolStatus::Used);
  Node& instance = marker->node();
  // Without a parent the instance stays below the pool's idle root; a caller that wants it
  // elsewhere must move it.
  if (parent) instance.set_parent(parent, false);
  instance.set_position(position);
  // Switched on last, so that it is already in place when it becomes active.
  instance.set_active(active);
  return &instance;
}

}  // namespace

// Builds one pool for each ResourcePoolType, with the enumerator as index. The idle roots hang
// below one node that survives scene loads, so idle instances outlast a scene. UI and AUDIO share
// an idle root but have separate pools and limits.
void ResourceLoader::init_pool() {
  Node& root = Node::create("pooled_prefab_root");
  root.survives_scene_load = true;
  const auto add_pool = [this](ResourcePoolType type, Node& idle_root, int total, int for_each_key) {
    dic_prefab_pools_[static_cast<std::size_t>(type)] =
        std::make_shared<GameObjectCachePool>(idle_root, total, for_each_key);
  };
  add_pool(ResourcePoolType::DEFALUT, Node::create("pooled_prefab_default", &root), 0, 0);
  add_pool(ResourcePoolType::MODEL, Node::create("pooled_prefab_model", &root), 500, 100);
  add_pool(ResourcePoolType::SFX, Node::create("pooled_prefab_sfx", &root), 1500, 500);
  add_pool(ResourcePoolType::BUILDING, Node::create("pooled_objects_building", &root), 500, 100);
  Node& ui_root = Node::create("pooled_objects_ui", &root);
  add_pool(ResourcePoolType::UI, ui_root, 500, 100);
  add_pool(ResourcePoolType::AUDIO, ui_root, 500, 100);
  add_pool(ResourcePoolType::HUDFONT, Node::create("pooled_objects_hudfont", &root), 500, 100);
}

// Both the index and the slot are checked, so init_pool must have run before any pooled load.
GameObjectCachePool& ResourceLoader::get_prefab_pools(ResourcePoolType type) const {
  return require(checked_at(dic_prefab_pools_, static_cast<int>(type)));
}

void ResourceLoader::clear_pool_cache() {
  using enum ResourcePoolType;
  // The types are listed by hand: a new pool type has to be added here as well as in init_pool, or
  // it is never cleared.
  for (const auto type : {DEFALUT, MODEL, BUILDING, HUDFONT, SFX, AUDIO, UI}) get_prefab_pools(type).clear_all_cache();
}

// Loads the asset, makes an instance and leaves it in result->go_. Failure is not reported
// otherwise: go_ stays as it was, and callers test it.
Routine ResourceLoader::load_prefab(std::string path, std::shared_ptr<PrefabResource> result, Handle<Node> parent,
                                    bool survive_scene_change, bool keep_asset) {
  if (path.empty()) co_return;
  const Handle<PrefabResource> receiver = require(result);
  // Remembered before the wait, because afterwards an empty handle could mean either that no
  // parent was given or that the parent has been destroyed. In the second case no instance is
  // made.
  const bool wants_parent = static_cast<bool>(parent);
  const auto loaded = std::make_shared<AssetResource>();
  // Runs on every way out, early returns included. On success that is after mark_asset, so the
  // instance has its own count on the asset before this load lets go.
  const ScopeExit release([&] { loaded->destroy(); });
  co_await load_asset(path, &type_of<Node>(), loaded, result->asset_type_);
  if (!loaded->asset_() || !receiver || (wants_parent && !parent)) co_return;

  const Node& original = cast<Node>(*loaded->asset_());
  // With keep_asset the instance keeps the template's own placement; otherwise it is parked out of
  // sight with the template's rotation.
  Node& instance = keep_asset ? engine::instantiate(original, parent.get())
                              : engine::instantiate(original, parking_position(), original.rotation(), parent.get());
  mark_asset(instance, *loaded->get_obj());
  // Only an instance without a parent is flagged; one below a parent shares that parent's fate.
  instance.survives_scene_load = survive_scene_change && !parent;
  result->go_ = instance;
}

// Delivers an idle instance if the pool has one, without waiting for a load, and otherwise loads a
// new one and adopts it. Both ways end in on_load_succ; after a failed load the callback is not
// run and go_ stays empty.
Routine ResourceLoader::load_prefab_from_pool(std::string path, std::shared_ptr<PooledPrefabResource> result,
                                              ResourcePoolType pool_type, int key, bool active_on_load,
                                              Handle<Node> parent) {
  const Handle<PooledPrefabResource> receiver = require(result);
  // Overwriting go_ would lose the earlier instance without returning it to its pool.
  if (receiver->go_) co_return KestLog::log_error("reuse an mon released pooledprefabresource !");
  GameObjectCachePool& pool = get_prefab_pools(pool_type);
  if (Node* idle = reuse(pool, key, parent.get(), parking_position(), active_on_load)) {
    result->go_ = idle;
  } else {
    // Without a parent the new instance goes below the pool's root, which survives scene loads.
    // Since load_prefab then sees a parent, its survive flag has no effect here.
    const Handle<Node> holder = parent ? parent : pool.get_root_tran();
    co_await load_prefab(path, result, holder, true, false);
    if (!receiver || !receiver->go_) co_return;
    adopt(*receiver->go_, pool, key);
  }
  result->on_load_succ();
}

// Only takes an idle instance and never loads. On false the result is untouched and the caller
// must use the routine; on true the load callback is not called.
bool ResourceLoader::load_prefab_from_pool_without_enumerator(std::string_view /*path*/, PooledPrefabResource& result,
                                                              ResourcePoolType pool_type, int key,
                                                              bool active_on_load) {
  Node* idle = reuse(get_prefab_pools(pool_type), key, nullptr, parking_position(), active_on_load);
  if (idle) result.go_ = idle;
  return idle != nullptr;
}

// Works at once, from a template that is already loaded, so the returned marker is ready to use.
// No asset is marked here: the caller has to keep the template's asset in use.
PooledGameObject& ResourceLoader::load_prefab_from_pool(int key, const Node& original, Node* parent,
                                                        ResourcePoolType pool_type) {
  GameObjectCachePool& pool = get_prefab_pools(pool_type);
  Node* instance = reuse(pool, key, parent, Vector3::zero, true);
  if (!instance) {
    instance = &engine::instantiate(original, parent);
    instance->set_active(true);
  } else if (!parent) {
    // reuse() left the instance below the pool's idle root, so it is taken out to stand without a
    // parent, as a new one would.
    instance->set_parent(nullptr, false);
  }
  return adopt(*instance, pool, key);
}

// Returns without a result; the callback gets the instance later, and is not called if the load
// fails. The instance does not come from a pool and is not adopted by one.
void ResourceLoader::LoadPrefab(std::string uri, PrefabCallback callback) {
  Global::StartCoroutine(
      load_ui_prefab_(std::move(uri), std::make_shared<PooledPrefabResource>(), std::move(callback)));
}

Routine ResourceLoader::load_ui_prefab_(std::string uri, std::shared_ptr<PrefabResource> result,
                                        PrefabCallback callback) {
  // With no parent and the survive flag set, the instance outlasts scene changes. It keeps the
  // template's placement.
  co_await load_prefab(uri, result, nullptr, true, true);
  if (require(result).go_ && callback) callback(*result->go_);
}

}  // namespace kest
