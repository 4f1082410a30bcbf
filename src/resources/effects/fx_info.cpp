/*
 * Switches the parts of an effect by quality level. Hiding adds up from level to level: at L2 the
 * lists `lod_ex`, `lod1` and `lod2` are hidden, `lod3_active` is hidden too, and `lod2_active` is
 * shown.
 */
#include "resources/effects/fx_info.h"

#include "base/describe.h"
#include "engine/render/renderer.h"

namespace kest {

void FxInfo::on_start() {
  // Without a manager the parts stay as the template has them.
  if (const auto grading = LodManager::Instance()) apply_lod(grading->lod);
}

void FxInfo::apply_lod(eClientLOD lod) const {
  if (lod < eClientLOD::L1_EX || lod > eClientLOD::L3) return;  // no level of the table
  set_list_obj(lod_ex, false);
  if (lod >= eClientLOD::L1) set_list_obj(lod1, false);
  if (lod >= eClientLOD::L2) set_list_obj(lod2, false);
  if (lod >= eClientLOD::L3) set_list_obj(lod3, false);
  // Hiding comes first, so that a part in both lists shows at both levels.
  if (lod != eClientLOD::L2) set_list_obj(lod2_active, false);
  if (lod != eClientLOD::L3) set_list_obj(lod3_active, false);
  if (lod == eClientLOD::L2) set_list_obj(lod2_active, true);
  if (lod == eClientLOD::L3) set_list_obj(lod3_active, true);
}

void FxInfo::set_list_obj(const Parts& parts, bool active) const {
  // Loops over a copy, so that a change to the list while parts are being switched cannot
  // invalidate the loop.
  for (const auto& part : Parts(parts)) {
    if (!part) continue;
    part->set_active(active);
    for (auto* renderer : part->all_in_children<engine::Renderer>()) renderer->set_enabled(active);
  }
}

void FxInfo::describe(Class<FxInfo>& c) { KEST_OPERATIONS(c, apply_lod, set_list_obj); }

}  // namespace kest
