// The bases of the singletons that are no core systems.
#pragma once

#include "base/lasting.h"
#include "base/object.h"
#include "core/kest_log.h"
#include "engine/component.h"

namespace kest {

// A plain object, made at first use, which lasts for the run.
template <class T>
class TSingleton : public Object {
 public:
  static Handle<T> Instance() {
    auto& instance = lasting<Slot>().instance;
    if (!instance) instance = std::make_shared<T>();
    return instance;
  }

 private:
  struct Slot {
    std::shared_ptr<T> instance;
  };
};

// A scene component. The first one to call `Initial` is the instance until it is destroyed.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  static Handle<T> instance() { return instance_; }

  virtual void Initial() {
    if (instance_) return KestLog::err_format("正在重复创建单例[{0}]", type_name(typeid(*this)));
    instance_ = static_cast<T*>(this);
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace kest
