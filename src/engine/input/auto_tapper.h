// Touch input without a screen: taps interface nodes, given by the ends of their paths, each time one becomes
// visible. A node counts as visible once a finger could reach it: active, uncovered and, if a button, interactable.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"

namespace kest::engine {

class AutoTapper : public Service {
 public:
  // "(Clone)" in a node's name may be left out.
  void watch(const std::string& path_end);

  void begin_frame() override;

 private:
  bool is_watched(const Node& node) const;

  std::vector<std::string> path_ends_;
  std::vector<Handle<Node>> tapped_;
};

}  // namespace kest::engine
