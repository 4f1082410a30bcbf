// A core system is a service that the registry (SystemManager) creates once, owns, and drives through whichever of
// the life-cycle interfaces it implements. app/systems.cpp lists them all.
//
//   class TimerMng : public TCoreSystem<TimerMng>, public IInitializable, public IUpdateable { ... };
//   TimerMng::Instance()->deltaTime
#pragma once

#include <array>
#include <cstdint>

#include "base/enum.h"
#include "base/object.h"

namespace kest {

KEST_ENUM(ESystemInterfaceType, std::int32_t, Initializable, Resetable, FixedUpdateable, Updateable, LateUpdateable,
          ApplicationPause, Count);

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
};

class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void Reset() = 0;
};

class IFixedUpdateable {
 public:
  virtual ~IFixedUpdateable() = default;
  virtual void FixedUpdate() = 0;
};

class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  virtual void Update() = 0;
};

class ILateUpdateable {
 public:
  virtual ~ILateUpdateable() = default;
  virtual void LateUpdate() = 0;
};

class IApplicationPause {
 public:
  virtual ~IApplicationPause() = default;
  virtual void ApplicationPause(bool paused) = 0;
};

class ICoreSystem : public Object {
 public:
  ICoreSystem(const ICoreSystem&) = delete;
  ICoreSystem& operator=(const ICoreSystem&) = delete;

  // Lower orders are called first.
  std::int32_t GetExecuteOrder(ESystemInterfaceType kind) const;
  void SetExecuteOrder(ESystemInterfaceType kind, std::int32_t order);

  static void describe(Class<ICoreSystem>& c);

 protected:
  // The orders follow from the name of the system's class.
  explicit ICoreSystem(const std::type_info& system_class);

 private:
  std::array<std::int32_t, static_cast<std::size_t>(ESystemInterfaceType::Count)> _execute_orders{};
};

template <class T>
class TCoreSystem : public ICoreSystem {
 public:
  // Empty until the system's constructor runs, and again once it is destroyed.
  static Handle<T> Instance() { return static_cast<T*>(_instance); }

  ~TCoreSystem() override {
    if (_instance == this) _instance = nullptr;
  }

 protected:
  TCoreSystem() : ICoreSystem(typeid(T)) { _instance = this; }

 private:
  static inline TCoreSystem* _instance = nullptr;
};

}  // namespace kest
