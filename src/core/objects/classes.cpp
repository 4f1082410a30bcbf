/*
 * Tells the type registry which classes exist and what they derive from. The two helpers take
 * their arguments in opposite order: `register_classes` names the shared base first, or void for
 * none, while `register_class` names the class first and its base second.
 */
#include "core/objects/classes.h"

#include "base/describe.h"
#include "core/geometry/math_utils.h"
#include "core/geometry/obb_rect.h"
#include "core/geometry/utility.h"
#include "core/geometry/vector_extensions.h"
#include "core/instances/running_instance_manager.h"
#include "core/instances/scene_prefab.h"
#include "core/objects/behaviours.h"
#include "core/objects/obj_manager.h"
#include "tables/fight_tables.h"

namespace kest {

// A base registered here stands before the classes derived from it, as `Root`, `ComponentRoot` and
// `Obj` show; keep to that when adding one.
void register_object_classes() {
  register_classes<void, Root, Component, ObjType, ObjUtils>();
  register_class<ComponentRoot, Root>();
  register_class<Obj, ComponentRoot>();
  register_classes<Component, ComponentObj, ComponentServerData, ComponentAttribute, ComponentKeyFrame>();
  register_classes<engine::Behaviour, BehaviourBase, Rotate>();
  register_class<ObjBehavior, BehaviourBase>();
  register_classes<engine::Component, StreetObject, IndustryObject, BrushData, ScenePrefab>();

  register_classes<void, EINSTANCE_STATE, RunningInstanceBase, RenderSettingConfig>();
  register_classes<ICoreSystem, ObjManager, RunningInstanceManager>();

  register_class<ComponentOBBRect, Component>();
  register_classes<ComponentOBBRect, ComponentOBBRectAttack, ComponentOBBRectHurt>();
  register_classes<void, MathUtils, Vector3Extension, QuaternionExtension, Utility>();
}

}  // namespace kest
