// The one list of the tables, for the code that treats them all alike.
#pragma once

#include "tables/fight_tables.h"
#include "tables/messages.h"
#include "tables/parameter_tables.h"
#include "tables/presentation_tables.h"
#include "tables/translate_lan.h"

namespace kest::setting {

// Calls `visit(T::pkg)` for every table T.
template <class Visit>
void for_each_table(Visit&& visit) {
  [&]<class... T>(std::type_identity<void(T...)>) {
    (visit(T::pkg), ...);
  }(std::type_identity<void(unit, skill_config, skill_condition_config, skill_preview, buff, impact, projectile,
                            projecile, weapon, style, robot_click, model_info, sfx_info, scene_info, audio_info, color,
                            UIPanelData, GpuEvaluate, func_para, func_para_order, TranslateLan, Messages)>());
}

}  // namespace kest::setting
