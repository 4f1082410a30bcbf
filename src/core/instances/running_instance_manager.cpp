/*
 * Creates instances, files them by id and moves the current and attached roles between them.
 * `CreateInstance` picks a factory, which constructs and starts the instance, and `AddInstance`
 * records its id and slot. `MakeCurrent` takes leave of the previous instance, enters the next and
 * only then destroys the old one if asked. Each of these steps can call listeners or overrides
 * that destroy instances, so the code holds its own shared pointers and checks `is_destroyed`
 * again. Every destruction passes through `retire`, which acts once per instance.
 */
#include "core/instances/running_instance_manager.h"

#include "base/describe.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "host/lua/lua_ui_manager.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

constexpr auto kPreviewId = static_cast<std::uint64_t>(Const::EINSTANCE::PREVIEW);
constexpr auto kVirtualId = static_cast<std::uint64_t>(Const::EINSTANCE::VIRTUAL);
constexpr auto kRobotId = static_cast<std::uint64_t>(Const::EINSTANCE::ROBOT);
constexpr auto kFirstIdAfterFights = static_cast<std::uint64_t>(Const::EINSTANCE::MAX_INST);

// The robot and preview ids win over `is_battle`. The result is empty if the program has not set
// that host, and `CreateInstance` then throws.
RunningInstanceManager::Factory factory_for(std::uint64_t instance_id, bool is_battle) {
  const auto& hosts = RunningInstanceManager::host_factories;
  if (instance_id == kRobotId) return hosts.robot;
  if (instance_id == kPreviewId) return hosts.preview;
  if (is_battle) return hosts.standard;
  return &make_instance<RunningInstanceBase>;
}

}  // namespace

using InstancePtr = RunningInstanceManager::InstancePtr;

void RunningInstanceManager::Init() {
  EventMng::add_listener<OnLoadModelSucc>({this, &RunningInstanceManager::on_load_model_succ});
  EventMng::add_listener<BeforeChangeScene>({this, &RunningInstanceManager::on_before_change_scene});
}

void RunningInstanceManager::Release() {
  // The object and method pairs must match those in `Init`, or the listeners would stay
  // registered.
  EventMng::rm_listener<OnLoadModelSucc>({this, &RunningInstanceManager::on_load_model_succ});
  EventMng::rm_listener<BeforeChangeScene>({this, &RunningInstanceManager::on_before_change_scene});
}

void RunningInstanceManager::Update() {
  // An instance may destroy itself in here, which clears `_current_instance`; `retire` keeps the
  // object alive until the frame ends.
  if (_current_instance) _current_instance->Update();
}

InstancePtr RunningInstanceManager::CreateInstance(std::uint64_t instance_id, std::int32_t scene_id,
                                                   const Action& on_complete, bool is_battle, bool is_transition) {
  // For a known id, the scene, the completion action and both flags are ignored, so `on_complete`
  // does not run again.
  if (auto existing = GetInstance(instance_id)) return existing;
  if (instance_id == kVirtualId) return nullptr;
  if (!setting::scene_info::pkg[scene_id]) {
    KestLog::err_format("[RunningInstanceManager](CreateInstance) instance {0} has no scene data {1}", instance_id,
                        scene_id);
    return nullptr;
  }
  const Factory factory = factory_for(instance_id, is_battle);
  if (!factory) throw NotSupportedError(format_text("there is no battle host for instance {0}", instance_id));
  const InstancePtr instance = factory(_current_pos_idx, instance_id, scene_id, on_complete, is_transition);
  // Starting the instance runs its `on_init`, which may have filed another under the same id. The
  // new one is then destroyed, and the filed one is returned.
  if (!AddInstance(instance)) destroy(instance);
  return GetInstance(instance_id);
}

bool RunningInstanceManager::AddInstance(const InstancePtr& instance) {
  // An instance that was destroyed before it was filed is refused, as `retire` would never run its
  // cleanup again.
  if (require(instance).is_destroyed() || !_instance_map.add(instance->instance_id, instance)) return false;
  _pos_idx_map.insert(instance->pos_idx);
  GenerateCurPosIdx(instance->pos_idx);
  return true;
}

void RunningInstanceManager::GenerateCurPosIdx(std::int64_t last_pos_idx) {
  // The search goes on from the last slot: after slot 3, with 4 and 5 in use, the next is 6. A
  // slot freed behind the counter is not reused until the counter has wrapped to 0.
  _current_pos_idx = last_pos_idx < Const::MAX_RUN_INST_POS_INX ? last_pos_idx + 1 : 0;
  for (int tries = 0; tries < Const::MAX_RUN_INST_POS_INX && _pos_idx_map.contains(_current_pos_idx); ++tries) {
    ++_current_pos_idx;
  }
}

void RunningInstanceManager::ChangeToInstance(std::uint64_t instance_id, bool is_destory_last, bool is_transition,
                                              bool is_last_attach, bool is_gc) {
  const InstancePtr next = GetInstance(instance_id);
  // An unknown id is ignored without an error. The virtual instance is turned away here and has to
  // go through `MakeCurrent`.
  if (next && instance_id != kVirtualId) MakeCurrent(next, is_destory_last, is_transition, is_last_attach, is_gc);
}

void RunningInstanceManager::MakeCurrent(const InstancePtr& next, bool is_destory_last, bool is_transition,
                                         bool is_last_attach, bool is_gc) {
  const std::uint64_t instance_id = require(next).instance_id;
  // The pointer itself must be the one filed, not merely one with the same id. Otherwise the
  // current instance could be one that `DestroyInstance` cannot find.
  if (GetInstance(instance_id) != next) throw ArgumentError(format_text("instance {0} is not filed", instance_id));
  // Changing to the current instance does nothing at all: no transition, no event, and
  // `is_destory_last` does not destroy it.
  if (next == _current_instance) return;
  if (is_transition) LuaUIManager::Instance()->start_transition();

  const InstancePtr previous = _current_instance;
  if (previous && is_last_attach) {
    // An attached instance gets no `OnExit`, so its content stays switched on. `OnAttach` may
    // destroy it, and then it must not be kept as the attached one.
    previous->OnAttach();
    if (!previous->is_destroyed()) _attach_instance = previous;
  } else if (previous) {
    previous->OnExit(instance_id);
  }
  // 0 stands for no previous instance, both in `_last_instance_id` and in the event.
  const std::uint64_t previous_id = previous ? previous->instance_id : 0;
  _last_instance_id = previous_id;
  enter(next);
  // The next instance has taken over by now, so destroying the old one does not clear
  // `_current_instance`.
  if (previous && is_destory_last) destroy(previous);

  if (is_transition) LuaUIManager::Instance()->end_transition(is_gc);
  EventMng::dispatch<AfterChangeInstance>(static_cast<std::int32_t>(instance_id),
                                          static_cast<std::int32_t>(previous_id));
}

void RunningInstanceManager::ChangeToAttachInstance() {
  // This copy keeps the instance at hand, since `clear_attach_inst` empties the member before
  // `enter` runs.
  const InstancePtr next = _attach_instance;
  if (!next) return;
  if (_current_instance) {
    _last_instance_id = _current_instance->instance_id;
    _current_instance->OnExit(next->instance_id);
  }
  // The instance is current before the listeners hear that the attachment has ended. When
  // `OnEnter` then clears the attachment again, the member is normally empty and no second event
  // goes out.
  _current_instance = next;
  clear_attach_inst();
  enter(next);
}

// A listener may have destroyed the instance on the way here.
void RunningInstanceManager::enter(const InstancePtr& instance) {
  _current_instance = instance->is_destroyed() ? nullptr : instance;
  // Each entry gets a higher priority than the one before: 2, then 4, then 6. The number rises
  // even if the instance turns out to be destroyed.
  _cam_priority += 2;
  if (_current_instance) instance->OnEnter(_cam_priority);
}

// Listeners still find the attached instance, and may destroy it or switch to it without hearing of that again.
// Their errors are only logged, since this is called in the middle of a switch or a destruction.
void RunningInstanceManager::clear_attach_inst() {
  // The flag stops a second event when a listener destroys the attached instance, because
  // `destroy` calls back into this method.
  if (!_attach_instance || is_clearing_attach_) return;
  const InstancePtr leaving = _attach_instance;
  is_clearing_attach_ = true;
  // The guard holds back a listener's error, so the flag is always reset below.
  engine::guarded([] { EventMng::dispatch<OnAttachInstanceDestroy>(); });
  is_clearing_attach_ = false;
  // A listener may have attached a different instance meanwhile, and that one stays.
  if (_attach_instance == leaving) _attach_instance = nullptr;
}

void RunningInstanceManager::DestroyInstance(std::uint64_t instance_id) {
  if (const InstancePtr instance = GetInstance(instance_id)) destroy(instance);
}

void RunningInstanceManager::destroy(const InstancePtr& instance) {
  // The instance is still filed while its `OnDestroy` runs, so it can be looked up there. A nested
  // call for the same instance ends here.
  if (!retire(instance)) return;
  // An instance that `AddInstance` refused shares its id with the filed one, whose entry and slot
  // must remain.
  if (GetInstance(instance->instance_id) == instance) {
    _instance_map.erase(instance->instance_id);
    _pos_idx_map.erase(instance->pos_idx);
  }
  if (_current_instance == instance) _current_instance = nullptr;
  if (_attach_instance == instance) clear_attach_inst();
}

bool RunningInstanceManager::retire(const InstancePtr& instance) {
  // The mark is set before `OnDestroy`, so a destruction started from inside it does not run the
  // cleanup twice.
  if (std::exchange(instance->is_destroyed_, true)) return false;
  engine::Engine::keep_until_frame_end(instance);
  // An error in one instance's cleanup does not stop the caller from removing it or from going on
  // to the others.
  engine::guarded([&] { instance->OnDestroy(); });
  return true;
}

void RunningInstanceManager::DestroyAllBattleInstances() {
  // Walks a copy, because `destroy` erases from the map.
  for (const auto& [id, instance] : OrderedMap(_instance_map)) {
    if (instance->is_battle_host()) destroy(instance);
  }
}

void RunningInstanceManager::on_before_change_scene(std::int32_t id, std::int32_t /*last*/) {
  // A change to the main scene leaves the instances alone.
  if (id == Const::MAIN_SCENE_ID) return;
  // The map stays filled during this pass, so instances can still find each other while they clean
  // up. The second pass empties it first and skips those already retired.
  for (const auto& [instance_id, instance] : OrderedMap(_instance_map)) retire(instance);
  // What listeners have created meanwhile goes too.
  for (const auto& [instance_id, instance] : std::exchange(_instance_map, {})) retire(instance);
  _pos_idx_map.clear();
  // Cleared before the attachment, so listeners no longer find a current instance that has been
  // destroyed.
  _current_instance = nullptr;
  clear_attach_inst();
}

void RunningInstanceManager::on_load_model_succ(std::uint64_t obj_id) {
  const auto obj = ObjManager::Instance()->get_obj(obj_id);
  // Only fight bots are reported to their host; other models that load are ignored.
  if (!obj || obj->obj_type != ObjType::OT_FIGHT_BOT) return;
  if (const auto host = obj->running_instace; host && !host->is_destroyed()) host->on_fighter_loaded(obj_id);
}

InstancePtr RunningInstanceManager::GetInstance(std::uint64_t instance_id) const {
  const InstancePtr* found = _instance_map.get(instance_id);
  return found ? *found : nullptr;
}

InstancePtr RunningInstanceManager::GetVirtualInstance() const {
  const InstancePtr instance = GetInstance(kVirtualId);
  // An instance filed under the virtual id counts only if it is a battle host.
  return instance && instance->is_battle_host() ? instance : nullptr;
}

bool RunningInstanceManager::IsVirtualInstanceActive() const {
  return _current_instance && _current_instance->instance_id == kVirtualId;
}

bool RunningInstanceManager::IsFightInstActive() const {
  return _current_instance && _current_instance->instance_id < kFirstIdAfterFights;
}

void RunningInstanceManager::describe(Class<RunningInstanceManager>& c) {
  KEST_OPERATIONS(c, AddInstance, GetNextPosIdx, ChangeToAttachInstance, clear_attach_inst, DestroyInstance,
                  DestroyAllBattleInstances, GetInstance, GetCurrentInstance, GetAttachInstance, GetVirtualInstance,
                  GetLastInstanceId, IsVirtualInstanceActive, IsFightInstActive, IsAttachInstanceActive);
  KEST_OPERATIONS(c, Init, Release, Reset, Update);
  // A function pointer carries no default arguments, so scripts get them from here. They cover the
  // last parameters and must be kept equal to those in the header.
  c.operation("CreateInstance", &RunningInstanceManager::CreateInstance).defaults(nullptr, true, false);
  c.operation("ChangeToInstance", &RunningInstanceManager::ChangeToInstance).defaults(false, false, false, true);
  c.operation("MakeCurrent", &RunningInstanceManager::MakeCurrent).defaults(false, false, false, true);
  c.operation("ChangeToVirtualInstance", &RunningInstanceManager::ChangeToVirtualInstance).defaults(true);
}

}  // namespace kest
