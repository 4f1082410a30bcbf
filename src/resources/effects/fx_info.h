// On an effect template: the parts that are switched by the device's quality level when the instance first starts.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "resources/quality/lod_manager.h"

namespace kest {

class FxInfo final : public engine::Behaviour {
 public:
  using Parts = std::vector<Handle<engine::Node>>;

  std::string mount = "B_Root";
  Parts lod_ex, lod1, lod2, lod3;  // hidden from that level downwards, and never shown again
  Parts lod2_active, lod3_active;  // shown only at that level
  KEST_FIELDS(mount, lod_ex, lod1, lod2, lod3, lod2_active, lod3_active);

  void apply_lod(eClientLOD lod) const;
  void set_list_obj(const Parts& parts, bool active) const;

  static void describe(Class<FxInfo>& c);

 private:
  void on_start() override;
};

}  // namespace kest
