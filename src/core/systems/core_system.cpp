/*
 * Gives each core system its place in the calling order. The constructor looks the class's name up
 * in one enumeration per kind of call and stores the results in an array indexed by
 * ESystemInterfaceType.
 */
#include "core/systems/core_system.h"

#include "base/describe.h"

namespace kest {
namespace {

// A system's order for a kind of call is the enumerator that bears its class's name, or else 0.
KEST_ENUM(EInitializableOrder, std::int32_t, EventSystem = -2147483648, LodManager, ClientVersion, CrashReportSystem,
          Default = 0, UIManager, IconHelper);
KEST_ENUM(EResetableOrder, std::int32_t, Default);
KEST_ENUM(EFixedUpdateableOrder, std::int32_t, Default);
KEST_ENUM(EUpdateableOrder, std::int32_t, Default, InstanceManager);
KEST_ENUM(ELateUpdateableOrder, std::int32_t, Default);

template <class... Order>
auto orders_of(const std::string& name) {
  // The elements must follow ESystemInterfaceType; the closing 0 is for ApplicationPause, which
  // has no enumeration. The name InstanceManager yields 0, 0, 0, 1, 0, 0.
  return std::array{static_cast<std::int32_t>(parse_enum<Order>(name).value_or(Order::Default))..., 0};
}

}  // namespace

ICoreSystem::ICoreSystem(const std::type_info& system_class)
    : _execute_orders(orders_of<EInitializableOrder, EResetableOrder, EFixedUpdateableOrder, EUpdateableOrder,
                                ELateUpdateableOrder>(type_name(system_class))) {}

std::int32_t ICoreSystem::GetExecuteOrder(ESystemInterfaceType kind) const {
  return checked_at(_execute_orders, static_cast<int>(kind));
}

// The registry's lists are sorted only in ModifySystemInterfaceExecuteOrder, so a new order has no
// effect until that runs again.
void ICoreSystem::SetExecuteOrder(ESystemInterfaceType kind, std::int32_t order) {
  checked_at(_execute_orders, static_cast<int>(kind)) = order;
}

void ICoreSystem::describe(Class<ICoreSystem>& c) { KEST_OPERATIONS(c, GetExecuteOrder, SetExecuteOrder); }

}  // namespace kest
