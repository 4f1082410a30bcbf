/*
 * Draws skills at random from a collection by partly shuffling a copy of it. Null entries are
 * dropped from the copy first, so they count neither towards the limit nor as picks.
 */
#include "skills/model/skill_collection.h"

#include <algorithm>

#include "base/describe.h"
#include "core/kest_log.h"
#include "engine/random.h"
#include "skills/model/skill_data.h"

namespace kest {

std::optional<SkillCollectionData::Skills> SkillCollectionData::RandomDraw(int quantity, bool isPutBack) {
  Skills drawn = skillCollection;
  std::erase(drawn, nullptr);
  const auto count = static_cast<int>(drawn.size());
  if (quantity > count || quantity < 1) {
    KestLog::log_error(quantity > count ? "随机抽取list过程中请求的随机值大于list长度"
                                        : "随机抽取list过程中请求的随机值必须大于等于1");
    return std::nullopt;
  }
  // Place i is swapped with an entry from i onwards, so earlier picks stay put: drawing 2 of 5
  // settles places 0 and 1, and `resize` cuts off the rest.
  for (int i = 0; i < quantity; ++i) {
    auto& pick = checked_at(drawn, i);
    std::swap(pick, checked_at(drawn, engine::Random::range(i, count)));
    if (!isPutBack) skillCollection.erase(std::ranges::find(skillCollection, pick));
  }
  drawn.resize(static_cast<std::size_t>(quantity));
  return drawn;
}

void SkillCollectionData::describe(Class<SkillCollectionData>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, RandomDraw);
}

}  // namespace kest
