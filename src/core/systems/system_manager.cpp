/*
 * Creates the core systems, owns them and calls them in order. One list holds ownership, and a
 * call list for each life-cycle interface points into it. LoadAndInitSystem registers the systems
 * of a pass, sorts the call lists and then initialises the newcomers. The frame and pause calls go
 * through only in the Ready state, so nothing is updated during initialisation, a reset or after
 * shutdown.
 */
#include "core/systems/system_manager.h"

#include <algorithm>
#include <map>

#include "base/describe.h"
#include "engine/ui/pointer_router.h"
#include "host/lua/lua_ui_manager.h"
#include "resources/audio/audio_manager.h"
#include "tables/table_loader_system.h"

namespace kest {
namespace {

// A system that is added meanwhile waits for the next pass.
template <class List, class Call>
void run_pass(const List& list, Call call) {
  // Indexes stay valid if a call registers a system and the list grows, which iterators need not.
  const std::size_t count = list.systems.size();
  for (std::size_t i = 0; i < count; ++i) call(*list.systems[i]);
}

// The initialisable list also holds systems from the registry's constructor and from the other
// pass. Matching the exact class and the pass keeps OnInit from initialising those a second time.
bool belongs_to_pass(const IInitializable& system, bool is_init_at_start) {
  return std::ranges::any_of(SystemManager::catalogue().in_passes, [&](const RegisterSystemAttribute& attribute) {
    return attribute.type_->cpp_type == typeid(system) && attribute.is_init_at_start_ == is_init_at_start;
  });
}

}  // namespace

// The lists differ in element type, so the visitor must be generic.
template <class Visit>
void SystemManager::for_each_list(Visit visit) {
  visit(initializable_list_);
  visit(resetable_list_);
  visit(fixed_updateable_list_);
  visit(updateable_list_);
  visit(late_updateable_list_);
  visit(application_pause_list_);
}

SystemCatalogue& SystemManager::catalogue() { return lasting<SystemCatalogue>(); }

SystemManager::SystemManager() {
  for (const TypeInfo* type : catalogue().with_registry) {
    // The list grows only if the new system implements IInitializable, and then its last entry is
    // that system.
    const std::size_t started = initializable_list_.systems.size();
    RegisterSystem(*type);
    // No pass initialises these, and the next one may need it at once.
    if (initializable_list_.systems.size() > started) initializable_list_.systems.back()->Init();
  }
}

// Tells whether the tables are loaded, which is separate from the Ready state that lets frame
// calls through.
bool SystemManager::is_ready() const { return TableLoaderSystem::is_loaded_; }

void SystemManager::RegisterSystem(const TypeInfo& type) {
  // A type that cannot be made by default, or is no Object, is passed over without an error, as is
  // one that is no core system.
  if (!type.is_object || !type.make_default) return;
  auto system = std::dynamic_pointer_cast<ICoreSystem>(type.make_default().as<std::shared_ptr<Object>>());
  if (system) RegisterSystem(std::move(system));
}

void SystemManager::RegisterSystem(std::shared_ptr<ICoreSystem> system) {
  ICoreSystem& added = require(system);
  core_system_list_.push_back(std::move(system));
  for_each_list([&]<class Interface>(CallList<Interface>& list) {
    // A cross-cast from the system to an interface that ICoreSystem does not derive from. A system
    // with both IInitializable and IUpdateable lands in two lists.
    if (auto* implementer = dynamic_cast<Interface*>(&added)) list.systems.push_back(implementer);
  });
}

void SystemManager::LoadAndInitSystem(bool is_init_at_start) {
  LoadSystem(is_init_at_start);
  // Sorting comes between registration and OnInit, so that the Init calls themselves follow the
  // order.
  ModifySystemInterfaceExecuteOrder();
  OnInit(is_init_at_start);
}

void SystemManager::LoadSystem(bool is_init_at_start) {
  _system_state = SystemState::Initializing;
  for (const RegisterSystemAttribute& attribute : catalogue().in_passes) {
    if (attribute.is_init_at_start_ == is_init_at_start) RegisterSystem(*attribute.type_);
  }
}

// Sorts every list anew, earlier systems included. Systems A, B and C with orders 0, 1 and 0 come
// out as A, C, B.
void SystemManager::ModifySystemInterfaceExecuteOrder() {
  for_each_list([]<class Interface>(CallList<Interface>& list) {
    std::multimap<std::int32_t, Interface*> by_order;  // equals keep their order
    for (Interface* system : list.systems)
      by_order.emplace(cast<ICoreSystem>(*system).GetExecuteOrder(list.kind), system);
    list.systems.clear();
    for (const auto& [order, system] : by_order) list.systems.push_back(system);
  });
}

void SystemManager::OnInit(bool is_init_at_start) {
  // The click handler is installed in the starting pass alone.
  if (is_init_at_start)
    engine::service<engine::PointerRouter>().on_any_click = {this, &SystemManager::BtnClickCallBack};
  run_pass(initializable_list_, [&](IInitializable& system) {
    if (belongs_to_pass(system, is_init_at_start)) system.Init();
  });
  _system_state = SystemState::Ready;
}

// Releases in the same order as Init, not in reverse. The state changes first, so a reset or a
// frame call made meanwhile does nothing.
void SystemManager::OnRelease() {
  _system_state = SystemState::Shutdown;
  run_pass(initializable_list_, [](IInitializable& system) { system.Release(); });
}

void SystemManager::OnReset() {
  // A reset ends by setting Ready, which after a shutdown would let frame calls reach released
  // systems.
  if (_system_state == SystemState::Shutdown) return;
  _system_state = SystemState::Resetting;
  run_pass(resetable_list_, [](IResetable& system) { system.Reset(); });
  _system_state = SystemState::Ready;
}

void SystemManager::OnFixedUpdate() {
  if (_system_state == SystemState::Ready) run_pass(fixed_updateable_list_, [](auto& system) { system.FixedUpdate(); });
}

// The state is read once, before the pass; if a system changes it in its Update, the rest of the
// pass still runs.
void SystemManager::OnUpdate() {
  if (_system_state == SystemState::Ready) run_pass(updateable_list_, [](auto& system) { system.Update(); });
}

void SystemManager::OnLateUpdate() {
  if (_system_state == SystemState::Ready) run_pass(late_updateable_list_, [](auto& system) { system.LateUpdate(); });
}

void SystemManager::OnApplicationPause(bool paused) {
  if (_system_state != SystemState::Ready) return;
  run_pass(application_pause_list_, [&](auto& system) { system.ApplicationPause(paused); });
}

void SystemManager::BtnClickCallBack(const engine::PointerEvent& event) {
  if (const auto audio = AudioManager::Instance()) audio->player_ui_click_audio();
  if (const auto ui = LuaUIManager::Instance()) ui->show_click_effect({event.position.x, event.position.y, 0});
}

void SystemManager::destroy_systems() {
  _system_state = SystemState::Shutdown;
  // The call lists hold bare pointers, so they are emptied before the owners go. The owners are
  // then let go one by one, the latest registered first, so that a system goes before those
  // registered ahead of it.
  for_each_list([](auto& list) { list.systems.clear(); });
  while (!core_system_list_.empty()) core_system_list_.pop_back();
}

// The passes are the driver's alone: a second registration would replace systems that are in use.
void SystemManager::describe(Class<SystemManager>& c) {
  KEST_GETTERS(c, Instance, system_state_, is_ready);
  KEST_OPERATIONS(c, OnReset, BtnClickCallBack);
}

}  // namespace kest
