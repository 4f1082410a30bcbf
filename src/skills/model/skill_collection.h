// A set of skills from which designers' tools draw at random.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "base/object.h"

namespace kest {

class SkillData;

class SkillCollectionData : public Object {
 public:
  using Skills = std::vector<std::shared_ptr<SkillData>>;

  Skills skillCollection;
  KEST_FIELDS(skillCollection);

  // That many different skills, which leave the collection unless `isPutBack`. Nothing, with an error logged, if
  // there are not that many or `quantity` is below 1.
  std::optional<Skills> RandomDraw(int quantity, bool isPutBack);

  static void describe(Class<SkillCollectionData>& c);
};

}  // namespace kest
