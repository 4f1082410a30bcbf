/*
 * Prepares a scene's shared fight data on creation, and converts grid cells with their region to
 * single numbers and back.
 */
#include "battle/game_manager.h"

#include "base/describe.h"
#include "battle/controllers/animation_info.h"
#include "battle/global_controller.h"
#include "battle/required_parts.h"
#include "engine/platform/screen.h"

namespace kest {
namespace {

constexpr int kCellsPerColumn = 1000;

}  // namespace

void GameManager::Initial() {
  Singleton::Initial();
  engine::Screen::sleep_timeout = engine::Screen::kNeverSleep;
  required_component<GlobalController>(node()).Initial();
  required_component<AnimationInfoController>(node()).Initial();
}

void GameManager::describe(Class<GameManager>& c) {
  c.property("instance", [] { return instance(); });
  KEST_OPERATIONS(c, Initial);
}

// Cell (3, -5) in region 7 gives 203 * 1000 + 195 = 203195, then 20319507. To be reversible, y
// must lie in -200..799 and reg in 0..99; the result fits an int for x up to 21273.
int GridUtility::GridToIndex(int x, int y, int reg) {
  const std::int64_t cell = (std::int64_t{x} + OffsetGridX) * kCellsPerColumn + y + OffsetGridY;
  return static_cast<int>(cell * RegionMax + reg);
}

// Undoes the packing: 20319507 splits into region 7 and cell 203195, which gives x = 203 - 200 and
// y = 195 - 200.
std::array<int, 3> GridUtility::IndexToGrid(int index) {
  const int cell = index / RegionMax;
  return {cell / kCellsPerColumn - OffsetGridX, cell % kCellsPerColumn - OffsetGridY, index % RegionMax};
}

void GridUtility::describe(Class<GridUtility>& c) {
  KEST_MEMBERS(c, OffsetGridX, OffsetGridY, RegionMax);
  KEST_OPERATIONS(c, GridToIndex, IndexToGrid);
}

}  // namespace kest
