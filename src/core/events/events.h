// The catalogue of the global event bus. Each event is an empty type that carries its listeners' parameters, and is
// the key under which C++ and the scripts (`Kest.OnConnected`) know it. Most are raised only by the scripts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/math.h"
#include "core/events/event.h"

namespace kest {

// Declarations are enough here because the catalogue names these five types only by reference, and
// a function type can be formed over a reference to an incomplete class. This keeps the battle and
// resource headers out of everything that includes the catalogue. A listener that reads a member
// of such an argument must include the header that defines its class.
class BattleRunningInstanceBase;
class PooledPrefabResource;
class SfxEffect;
class SkillData;
class UnitController;

namespace setting {
// The row stays incomplete too. A shared_ptr to an incomplete type can be copied, passed on and
// destroyed, because the way to delete the row was fixed when the first pointer to it was made.
// The const lets several listeners share one row without changing it through this pointer.
struct StyleRow;
}
using StyleRowPointer = std::shared_ptr<const setting::StyleRow>;

// A trailing "_" only keeps a name apart from another C++ type; the scripts do not see it.
// clang-format off
#define KEST_EVENT_CATALOGUE(EVENT) \
  EVENT(OnLoadPooledPrefabSucc, (PooledPrefabResource& result)) \
  EVENT(OnTableLoaded, ()) \
  EVENT(OnShowDialog, (int dialog_id, int dialog_type)) \
  EVENT(OnShowImage, (const std::string& image_name)) \
  EVENT(OnResolutionChange, ()) \
  EVENT(OnLoginEnterGameSceneFinish, ()) \
  EVENT(BeforeChangeScene, (int id, int last)) \
  EVENT(AfterChangeScene, (int id, int last)) \
  EVENT(AfterChangeInstance, (int id, int last)) \
  EVENT(InstanceFinish, (bool result)) \
  EVENT(ShowInstanceResultAnim, (bool result)) \
  EVENT(InstancePause, (bool pause)) \
  EVENT(LoadSceneFinish, (std::uint64_t id)) \
  EVENT(VirtualCameraListFinish, ()) \
  EVENT(OnFightChatDialogClose, ()) \
  EVENT(OnAttachInstanceDestroy, ()) \
  EVENT(MoveVirtualCameraFinish, ()) \
  EVENT(OnConnected, (int id)) \
  EVENT(OnDisconnect, (int id, bool sender)) \
  EVENT(xcrrd, (int id, int sender)) \
  EVENT(OnEntryFail, ()) \
  EVENT(SetWaitingUI, (int id)) \
  EVENT(ReLoginEvevt, ()) \
  EVENT(ReLoginScene, (bool isDisAll)) \
  EVENT(ReLoginGMEvevt, ()) \
  EVENT(OnReset, ()) \
  EVENT(ReportCreateRoleInfo, (const std::string& message)) \
  EVENT(OnRandomPlayerName, (const std::string& name)) \
  EVENT(OnUpdateNoticeInfo, (const std::string& title, const std::string& info)) \
  EVENT(OnUpdateServerNoticeData, ()) \
  EVENT(OnSkillEnd, (std::uint64_t obj_id)) \
  EVENT(OnNavigationEnd, (std::uint64_t obj_id)) \
  EVENT(OnLoadModelSucc, (std::uint64_t obj_id)) \
  EVENT(DeadStart, (std::uint64_t obj_id)) \
  EVENT(MonsterLoadSucc, (std::uint64_t server_id)) \
  EVENT(MonsterHPChange, (std::uint64_t server_id, float cur_hp)) \
  EVENT(MonsterAiSwtich, (std::uint64_t server_id, bool value)) \
  EVENT(CameraMove, (Vector3 pos)) \
  EVENT(MonsterSpawnEnd, (std::uint64_t obj_id)) \
  EVENT(EndlessScoreAdd, (float score)) \
  EVENT(WaveEnergyChange, ()) \
  EVENT(EnergySfxCreate, (Vector3 pos)) \
  EVENT(CarStateChange, (std::uint64_t server_id, const std::string& state)) \
  EVENT(HandlerMsgCallBack, (const std::string& message)) \
  EVENT(OnAnimationEnd, (const std::string& wnd_name, const std::string& animation_clip_name, const std::string& animation_event_name)) \
  EVENT(sfx_effect_callback_, (SfxEffect& sfx)) \
  EVENT(OnInitial, (UnitController& arg)) \
  EVENT(OnUnitShowInterface, (UnitController& arg)) \
  EVENT(OnUnitRemoveInterface, (UnitController& arg)) \
  EVENT(OnFightLogicEnd, ()) \
  EVENT(OnFightEnd, (BattleRunningInstanceBase& running_instance)) \
  EVENT(OnHPChange, (std::uint64_t server_id, float percent, int cur_hp, int max_hp)) \
  EVENT(OnPowerChange, (std::uint64_t server_id, float percent)) \
  EVENT(OnOverloadValueChange, (std::uint64_t server_id, float percent)) \
  EVENT(OnOverloadChunkChange, (std::uint64_t server_id, float chunk_count)) \
  EVENT(OnBuffStart, (int camp, const std::string& buff_id)) \
  EVENT(OnBuffRemove, (int camp, const std::string& buff_id)) \
  EVENT(OnFightStateChange, (int state)) \
  EVENT(OnClickChatLink, (const std::string& link_value, int link_id)) \
  EVENT(OnClientJudgeWin, (bool is_enemy_win)) \
  EVENT(OnActiveReactVCam, ()) \
  EVENT(OnDeactiveReactVCam, ()) \
  EVENT(OnActiveSkill, (const std::string& skill_id, Vector3 pos)) \
  EVENT(OnChangeStyle, (StyleRowPointer style_cfg, StyleRowPointer prev)) \
  EVENT(OnDestroyInstance, (std::uint64_t instance_id)) \
  EVENT(OnCommonFadeInFinish, ()) \
  EVENT(OnCoolDown, (int slot, SkillData& skill))
// clang-format on

#define KEST_DECLARE_EVENT(Name, parameters) \
  struct Name : Event<void parameters> {};
// Turns each row into a type of its own: EVENT(OnConnected, (int id)) becomes struct OnConnected :
// Event<void (int id)> {}. The parentheses round the parameters keep their commas inside one macro
// argument and then serve as the parameter list of the function type. OnSkillEnd and
// OnNavigationEnd have the same parameters but remain different keys, since the struct is the key;
// two rows of one name would not compile. The catalogue macro stays defined and can be expanded
// again with another EVENT. A row added at the end needs a backslash on the row before it.
KEST_EVENT_CATALOGUE(KEST_DECLARE_EVENT)
#undef KEST_DECLARE_EVENT

}  // namespace kest
