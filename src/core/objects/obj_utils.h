// What the object model shares: the kinds of object, the client's id counters, animation names and debug switches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/enum.h"
#include "base/math.h"

namespace kest {

// A declaration is enough, since `property_callback` only passes a pointer.
class ComponentRoot;

// The kinds run from 1 to 5, so a value-initialised `obj_type` of 0 matches none of them.
KEST_ENUM(ObjType, std::int32_t, OT_FIGHT_BOT = 1, OT_STREET_BUILDING, OT_PRODUCT_BUILDING, OT_CLIENT_OBJ,
          OT_SCENE_OBJ);

class ObjUtils {
 public:
  using property_callback = Delegate<void(ComponentRoot* root, std::int32_t index, const Value& value)>;
  // The callback may move the point.
  using move_event_callback = Delegate<void(std::string_view key_name, std::shared_ptr<Vector3> pos)>;
  using keyframe_callback = Delegate<void(std::string_view anim_event)>;

  // Each counts from 1.
  static std::uint64_t gen_client_obj_id() { return ++init_obj_id_; }
  // Incremented before it is returned, so the first id is 1 and 0 stays free to mean no id. The
  // three counters are separate: an object and an effect may carry the same number.
  static std::uint64_t gen_client_sfx_id() { return ++init_sfx_id_; }
  static std::uint64_t gen_client_trigger_id() { return ++init_trigger_id_; }

  // Static and writable, so a change applies to the whole process at once.
  static inline bool is_run_ai_ = true;
  static inline bool is_loong_damage_zero_ = false;
  static inline bool is_mst_damage_zero_ = false;
  static inline bool is_max_damage_ = false;
  static inline bool is_show_damage_log_ = false;

  static constexpr std::uint8_t MODEL_UNLOAD = 0, MODEL_LOADING = 1, MODEL_LOADED = 2;

  static constexpr std::string_view ANIM_EVENT_HIT = "hit";
  static constexpr std::string_view ANIM_EVENT_END = "end";
  static constexpr std::string_view ANIM_EVENT_SK1 = "sk1";
  static constexpr std::string_view ANIM_EVENT_SK2 = "sk2";
  static constexpr std::string_view ANIM_EVENT_SK3 = "sk3";
  static constexpr std::string_view ANIM_EVENT_SK4 = "sk4";
  static constexpr std::string_view ANIM_EVENT_LOOP = "loop";
  // The text can differ from the constant's name: standing is "idle" and dead is "die".
  static constexpr std::string_view ANIM_STAND = "idle";
  static constexpr std::string_view ANIM_DEAD = "die";
  static constexpr std::string_view ANIM_MOVE = "move";
  static constexpr std::string_view ANIM_SKILL_101 = "skill_101";
  static constexpr std::string_view ANIM_SPAWN = "spawn";
  static constexpr std::string_view ANIM_WALK = "walk";
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_JUMP = "jump";

  static void describe(Class<ObjUtils>& c);

 private:
  // Nothing here sets the counters back, so ids are not reused after objects are deleted or the
  // scene changes. They are plain integers without locking, so ids must be drawn from one thread.
  static inline std::uint64_t init_obj_id_ = 0;
  static inline std::uint64_t init_sfx_id_ = 0;
  static inline std::uint64_t init_trigger_id_ = 0;
};

}  // namespace kest
