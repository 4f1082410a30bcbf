// What the model and the shadow of a scene object share: each is an instance from the pool of models.
#pragma once

#include <memory>
#include <string>

#include "engine/routine.h"
#include "resources/loading/prefab_resource.h"

namespace kest {

class Obj;

// A handle for one such instance, filled already if the pool has one idle.
std::shared_ptr<PooledPrefabResource> take_idle_model(std::string_view path, int key);

// Fills the handle once no scene change is under way, unless the owner has gone by then or the load fails.
Routine load_model_for(Handle<Obj> owner, std::string path, int key, std::shared_ptr<PooledPrefabResource> model);

}  // namespace kest
