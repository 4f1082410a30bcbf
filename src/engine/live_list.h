// The live components of one class, in the order in which they became live. A class joins in `on_enable` and leaves
// in `on_disable`.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace kest::engine {

template <class T>
class LiveList final : public Service {
 public:
  static const std::vector<T*>& all() { return service<LiveList>().members_; }
  static void add(T& member) { service<LiveList>().members_.push_back(&member); }
  static void remove(T& member) { std::erase(service<LiveList>().members_, &member); }

 private:
  std::vector<T*> members_;
};

}  // namespace kest::engine
