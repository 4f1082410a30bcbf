// The scene component that prepares the fight's shared data and keeps the screen awake, and the plain holders that
// content and scripts use beside it.
#pragma once

#include <array>
#include <vector>

#include "base/math.h"
#include "battle/unit/unit_data.h"
#include "core/systems/singleton.h"
#include "engine/assets/asset.h"

namespace kest {

// Needs a GlobalController and an AnimationInfoController on its node.
class GameManager : public Singleton<GameManager> {
 public:
  void Initial() override;

  static void describe(Class<GameManager>& c);

 protected:
  void on_create() override { Initial(); }
};

// Packs a cell, from -200 on along both axes, and a region below `RegionMax` into one number.
class GridUtility {
 public:
  static constexpr int OffsetGridX = 200;
  static constexpr int OffsetGridY = 200;
  static constexpr int RegionMax = 100;

  static int GridToIndex(int x, int y, int reg);
  // (x, y, reg)
  static std::array<int, 3> IndexToGrid(int index);

  static void describe(Class<GridUtility>& c);
};

class PlayerData : public engine::Asset {
 public:
  std::vector<UnitData> heros;
  KEST_FIELDS(heros);
};

KEST_ENUM(NavPathStatus, std::int32_t, Complete, Partial, Invalid);

struct NavMeshPath2D {
  std::vector<Vector3> corners;
  NavPathStatus status = NavPathStatus::Complete;
  KEST_FIELDS(corners, status);
};

class GridManager : public engine::Component {};
class Ball : public engine::Component {};

}  // namespace kest
