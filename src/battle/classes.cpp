/*
 * Registers the battle's enums, data structs and classes together with their bases, in four groups
 * that run one after another. `register_class` takes the class first and its base second, whereas
 * `register_classes` takes the shared base first and then the classes; `void` stands where no base
 * is named. Within a group, a base registered here comes before the classes that derive from it.
 * No group names a base that another group registers.
 */
#include "battle/classes.h"

#include "base/describe.h"
#include "battle/bars/skill_bar.h"
#include "battle/bars/unit_fight_info.h"
#include "battle/bars/value_bars.h"
#include "battle/camera/battle_camera_manager.h"
#include "battle/camera/target_group_controller.h"
#include "battle/controllers/animation_info.h"
#include "battle/controllers/unit_agent_controller.h"
#include "battle/controllers/unit_ai_controller.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_attach_point.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "battle/controllers/unit_test_controller.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/controllers/weapon.h"
#include "battle/fight_manager.h"
#include "battle/fight_system.h"
#include "battle/flows/battle_flow_base.h"
#include "battle/flows/battle_newbie_flow.h"
#include "battle/flows/battle_preview_flow.h"
#include "battle/game_manager.h"
#include "battle/global_controller.h"
#include "battle/hosts/attribute_buffer.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/hosts/newbie_running_instance.h"
#include "battle/hosts/preview_running_instance.h"
#include "battle/hosts/robot_running_instance.h"
#include "battle/hosts/virtual_running_instance.h"
#include "battle/log/fight_logger.h"
#include "battle/log/logger.h"
#include "battle/panels/damage_counters.h"
#include "battle/panels/skill_list.h"
#include "battle/unit/unit_controller.h"
#include "engine/animation/animation_clip.h"
#include "skills/model/skill_data.h"

namespace kest {
namespace {

// The chain Entity, FightEntity, UnitController goes down one level per call, because a call names
// a single base for everything it lists. In the same way UnitMotion is listed among the components
// first and then serves as the base of the three motions.
void register_fighters() {
  register_classes<void, FloatStatsEnum, IntStatsEnum, BoolStatsEnum, Entity::GizmoShape, AttachPointEnum,
                   AttachPointParameter, UnitData, AnimationClipParameter>();
  register_classes<engine::Behaviour, Entity, UnitAIController, UnitTestController>();
  register_class<FightEntity, Entity>();
  register_class<UnitController, FightEntity>();
  register_classes<engine::Component, UnitAgentController, UnitColliderController, UnitAnimationController,
                   UnitWeaponController, UnitAttachPoint, UnitMotion>();
  register_classes<UnitMotion, UnitLinearMotionController, UnitFollowController, UnitLinearRotateController>();
  register_class<Weapon, Root>();
}

// BattleFlowBase goes in without a base next to the fight manager, and further down becomes the
// base of the three flows. The nested FlyChunk and Chunk follow the hosts that declare them.
void register_hosts() {
  register_class<FightSystem, ICoreSystem>();
  register_classes<void, FightManager, FightManager::FightState, BattleFlowBase>();
  register_class<BattleRunningInstanceCommonBase, RunningInstanceBase>();
  register_class<BattleRunningInstanceBase, BattleRunningInstanceCommonBase>();
  // A new host belongs in this list if it derives directly from BattleRunningInstanceBase. One
  // that derives from a listed host needs its own call below, with that host as the base.
  register_classes<BattleRunningInstanceBase, BattleNewbieRunningInstance, BattlePreviewRunningInstance,
                   BattleVirtualRunningInstance, BattleRobotRunningInstance>();
  register_classes<void, AttributeBuffer, BattleNewbieRunningInstance::FlyChunk, BattleRobotRunningInstance::Chunk>();
  register_classes<BattleFlowBase, BattleNewbieFlow, BattlePreviewFlow, BattleStandardFlow>();
  register_classes<void, FightLogger, FightUnitData, SkillActionData, SkillActionCollectData, KestEditor::Logger>();
}

void register_scene_parts() {
  register_classes<void, GridUtility, NavPathStatus, NavMeshPath2D>();
  // The call has to match the C++ base: AnimationInfoData is an asset, while the
  // AnimationInfoController that holds it is a component, so the two stand in different calls.
  register_classes<engine::Asset, GlobalData, PlayerData, AnimationInfoData>();
  register_classes<engine::Component, GlobalController, AnimationInfoController, GridManager, Ball>();
  register_classes<engine::Behaviour, GameManager, BattleCameraBase, TargetGroupController>();
  register_class<BattleCameraManager, BattleCameraBase>();
}

// The bars form the deepest chain: Behaviour, UnitInterfaceElement, ValueBar, OverheadBar,
// HealthBar, with one call per level. A class that changes its base must move to the call naming
// the new base, below the one that registers that base.
void register_interface() {
  register_class<UI_UnitFightInfoManager, engine::Component>();
  register_classes<engine::Behaviour, UI_UnitFightInfo, UnitInterfaceElement>();
  register_classes<UnitInterfaceElement, SkillBar, ValueBar>();
  register_classes<ValueBar, PowerBar, OverheadBar>();
  register_classes<OverheadBar, HealthBar, OverloadValueBar>();
  register_classes<engine::Component, UI_DamageCounter, UI_DamageCounterGroup, UI_SkillInfoGroup>();
  register_classes<engine::Behaviour, UI_SkillInfo, UI_SkillDisplayManager>();
}

}  // namespace

void register_battle_classes() {
  register_fighters();
  register_hosts();
  register_scene_parts();
  register_interface();
}

}  // namespace kest
