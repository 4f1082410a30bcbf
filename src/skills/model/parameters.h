// The records that the factory builds from table cells. All are plain values; distances are in metres.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/enum.h"
#include "base/fields.h"
#include "base/math.h"
#include "battle/unit/unit_data.h"
#include "resources/attach_points.h"

namespace kest::engine {
class AnimationClip;
}

namespace kest {

class BuffData;
class ProjectileData;

// A clip of a fighter's model; null if the model lacks it.
using Clip = std::shared_ptr<engine::AnimationClip>;

// Whom a skill's buff is for.
KEST_ENUM(BuffTarget, std::int32_t, Self, Target);
// Whom a condition looks at.
KEST_ENUM(UnitType, std::int32_t, caster, target);

struct PushParameter {
  float distance = 0;
  KEST_FIELDS(distance);
};

struct HitParameter {
  float distance = 0;
  float leastStunTime = 0;
  std::string hitAnim;
  KEST_FIELDS(distance, leastStunTime, hitAnim);
};

struct BlowParameter {
  float distance = 0;
  float height = 0;
  KEST_FIELDS(distance, height);
};

// Without a name it shows nothing.
struct EffectParameter {
  std::string visualEffectName;
  AttachPointEnum attachTo = AttachPointEnum::Origin;
  Vector3 offset;
  KEST_FIELDS(visualEffectName, attachTo, offset);
};

struct ImpactParameter {
  float damagePct = 0;
  PushParameter push;
  HitParameter hit;
  BlowParameter blow;
  std::shared_ptr<BuffData> buff;
  EffectParameter hitEffect;
  float frameLock = 0;
  float cameraShake = 0;
  std::int32_t toughnessAttack = 0;
  bool canDefend = false;
  bool canDodge = false;
  bool canParry = false;
  std::string direction;
  std::int32_t hitAudio = 0;
  bool unstop = false;  // cannot be blocked
  std::string id;       // of the row it was made from
  KEST_FIELDS(damagePct, push, hit, blow, buff, hitEffect, frameLock, cameraShake, toughnessAttack, canDefend, canDodge,
              canParry, direction, hitAudio, unstop, id);

  // False for a field that its row left out.
  bool given() const { return !id.empty(); }
};

// The volumes lie in the frame of their skill's cast or of their projectile. One without any extent was left out.
struct BoxColliderParameter {
  Vector3 center;
  Vector3 size;  // the full size
  KEST_FIELDS(center, size);

  bool given() const { return size != Vector3::zero; }
};

struct SphereColliderParameter {
  Vector3 center;
  float radius = 0;
  KEST_FIELDS(center, radius);

  bool given() const { return radius != 0; }
};

struct CylinderColliderParameter {
  Vector3 center;
  float radius = 0;
  float height = 0;
  KEST_FIELDS(center, radius, height);
};

struct ProjectileParameter {
  float startTime = 0;  // in skill time
  std::shared_ptr<ProjectileData> projectileData;
  // Both relative to the caster and the cast rotation; the rotation as Euler angles.
  Vector3 birthPositionOffset;
  Vector3 birthRotation;
  KEST_FIELDS(startTime, projectileData, birthPositionOffset, birthRotation);
};

struct SkillRangeParameter {
  float min = 0;
  float max = 0;  // 0 is no upper bound
  KEST_FIELDS(min, max);
};

// Which enemy zones count as a threat: those of these kinds that strike within that many seconds.
struct WarningZoneParameter {
  float warningTimeCountDown = 1;
  bool checkUnit = false;
  bool checkProjectile = false;
  KEST_FIELDS(warningTimeCountDown, checkUnit, checkProjectile);
};

// Where a designer's tool puts a unit.
struct UnitSpawnParameter {
  Vector3 position;
  Quaternion rotation;
  UnitData unit;
  KEST_FIELDS(position, rotation, unit);
};

}  // namespace kest
