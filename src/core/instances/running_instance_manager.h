// The core system that owns the running instances by id, gives each a world slot and switches between them.
// At most one is current, and one more may be attached: alive in the background, with its content still shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "base/ordered_map.h"
#include "core/instances/running_instance_base.h"
#include "core/systems/core_system.h"

namespace kest {

class RunningInstanceManager final : public TCoreSystem<RunningInstanceManager>,
                                     public IInitializable,
                                     public IResetable,
                                     public IUpdateable {
 public:
  using InstancePtr = std::shared_ptr<RunningInstanceBase>;
  // A `make_instance<Host>`.
  using Factory = std::function<InstancePtr(std::int64_t, std::uint64_t, std::int32_t, Action, bool)>;
  struct HostFactories {
    Factory standard, preview, robot;
  };
  // The battle hosts lie in a later layer, so the program sets these.
  static inline HostFactories host_factories;

  // Model loads wait while this is set; a scene's first load sets it, and so may the scripts.
  bool is_changing_instance = false;
  KEST_FIELDS(is_changing_instance);

  // Gives the existing instance for a known id. Empty for the virtual instance's id and for an unknown scene.
  InstancePtr CreateInstance(std::uint64_t instance_id, std::int32_t scene_id, const Action& on_complete,
                             bool is_battle = true, bool is_transition = false);
  // Files an instance that a script has constructed in the slot `GetNextPosIdx`. False if its id is taken.
  bool AddInstance(const InstancePtr& instance);
  std::int64_t GetNextPosIdx() const { return _current_pos_idx; }

  void ChangeToInstance(std::uint64_t instance_id, bool is_destory_last = false, bool is_transition = false,
                        bool is_last_attach = false, bool is_gc = true);
  // The same for an instance that has been filed, and the only way into virtual training.
  void MakeCurrent(const InstancePtr& next, bool is_destory_last = false, bool is_transition = false,
                   bool is_last_attach = false, bool is_gc = true);
  void ChangeToAttachInstance();
  void ChangeToVirtualInstance(bool /*is_destroy_last*/ = true) {}
  void clear_attach_inst();

  // The instance stays in memory until the frame ends, so it may destroy itself.
  void DestroyInstance(std::uint64_t instance_id);
  void DestroyAllBattleInstances();

  // Each is empty if there is none.
  InstancePtr GetInstance(std::uint64_t instance_id) const;
  InstancePtr GetCurrentInstance() const { return _current_instance; }
  InstancePtr GetAttachInstance() const { return _attach_instance; }
  InstancePtr GetVirtualInstance() const;
  std::uint64_t GetLastInstanceId() const { return _last_instance_id; }
  bool IsVirtualInstanceActive() const;
  bool IsFightInstActive() const;
  bool IsAttachInstanceActive() const { return _attach_instance != nullptr; }

  void Init() override;
  void Release() override;
  void Reset() override {}
  void Update() override;

  static void describe(Class<RunningInstanceManager>& c);

 private:
  void GenerateCurPosIdx(std::int64_t last_pos_idx);
  void enter(const InstancePtr& instance);
  void destroy(const InstancePtr& instance);
  // Calls `OnDestroy`; false if that has happened before.
  static bool retire(const InstancePtr& instance);
  void on_before_change_scene(std::int32_t id, std::int32_t last);
  void on_load_model_succ(std::uint64_t obj_id);

  std::int32_t _cam_priority = 0;
  std::int64_t _current_pos_idx = 0;  // moves only forward, and wraps
  std::uint64_t _last_instance_id = 0;
  InstancePtr _current_instance;
  InstancePtr _attach_instance;
  bool is_clearing_attach_ = false;
  OrderedMap<std::uint64_t, InstancePtr> _instance_map;
  std::set<std::int64_t> _pos_idx_map;  // the slots in use
};

}  // namespace kest
