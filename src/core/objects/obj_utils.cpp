/*
 * Publishes by name the id generators, debug switches, model states and animation names of
 * `ObjUtils`; a new member has to be added to these lists before it can be reached that way.
 */
#include "core/objects/obj_utils.h"

#include "base/describe.h"

namespace kest {

void ObjUtils::describe(Class<ObjUtils>& c) {
  KEST_OPERATIONS(c, gen_client_obj_id, gen_client_sfx_id, gen_client_trigger_id);
  KEST_MEMBERS(c, is_run_ai_, is_loong_damage_zero_, is_mst_damage_zero_, is_max_damage_, is_show_damage_log_);
  KEST_MEMBERS(c, MODEL_UNLOAD, MODEL_LOADING, MODEL_LOADED);
  KEST_MEMBERS(c, ANIM_EVENT_HIT, ANIM_EVENT_END, ANIM_EVENT_SK1, ANIM_EVENT_SK2, ANIM_EVENT_SK3, ANIM_EVENT_SK4,
               ANIM_EVENT_LOOP);
  KEST_MEMBERS(c, ANIM_STAND, ANIM_DEAD, ANIM_MOVE, ANIM_SKILL_101, ANIM_SPAWN, ANIM_WALK, ANIM_ATTACK, ANIM_JUMP);
}

}  // namespace kest
