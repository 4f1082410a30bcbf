// The registry of the core systems. It creates and owns them, initialises them in two passes, and calls them each
// frame, every list by ascending execute order and then in the order of registration.
#pragma once

#include <memory>
#include <vector>

#include "base/type_info.h"
#include "core/systems/core_system.h"
#include "core/systems/singleton.h"

namespace kest {

namespace engine {
struct PointerEvent;
}

KEST_ENUM(SystemState, std::int32_t, Initializing, Ready, Resetting, Shutdown);

// Has a class registered by the first pass (`is_init_at_start_`) or by the second.
struct RegisterSystemAttribute {
  const TypeInfo* type_ = nullptr;
  bool is_init_at_start_ = true;
};

// The game's systems in the order of their registration, as app/systems.cpp states them.
struct SystemCatalogue {
  std::vector<const TypeInfo*> with_registry;  // created and started along with the registry
  std::vector<RegisterSystemAttribute> in_passes;
};

class SystemManager : public TSingleton<SystemManager> {
 public:
  static SystemCatalogue& catalogue();

  SystemManager();

  SystemState system_state_() const { return _system_state; }
  // The tables have been loaded.
  bool is_ready() const;

  // A class that is no core system is dropped.
  void RegisterSystem(const TypeInfo& type);
  void RegisterSystem(std::shared_ptr<ICoreSystem> system);

  void LoadAndInitSystem(bool is_init_at_start);
  void LoadSystem(bool is_init_at_start);
  void ModifySystemInterfaceExecuteOrder();
  // An error leaves the registry `Initializing`.
  void OnInit(bool is_init_at_start);
  void OnRelease();
  void OnReset();

  // Only when `Ready`. An error ends the pass and reaches the caller.
  void OnFixedUpdate();
  void OnUpdate();
  void OnLateUpdate();
  void OnApplicationPause(bool paused);

  void BtnClickCallBack(const engine::PointerEvent& event);

  // At the end of the run: destroys the systems, the last first, so that their threads and files are closed.
  void destroy_systems();

  static void describe(Class<SystemManager>& c);

 private:
  template <class Interface>
  struct CallList {
    ESystemInterfaceType kind;
    std::vector<Interface*> systems;
  };

  template <class Visit>
  void for_each_list(Visit visit);

  SystemState _system_state = SystemState::Initializing;
  std::vector<std::shared_ptr<ICoreSystem>> core_system_list_;
  CallList<IInitializable> initializable_list_{ESystemInterfaceType::Initializable};
  CallList<IResetable> resetable_list_{ESystemInterfaceType::Resetable};
  CallList<IFixedUpdateable> fixed_updateable_list_{ESystemInterfaceType::FixedUpdateable};
  CallList<IUpdateable> updateable_list_{ESystemInterfaceType::Updateable};
  CallList<ILateUpdateable> late_updateable_list_{ESystemInterfaceType::LateUpdateable};
  CallList<IApplicationPause> application_pause_list_{ESystemInterfaceType::ApplicationPause};
};

}  // namespace kest
