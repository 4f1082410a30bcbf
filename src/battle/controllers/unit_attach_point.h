// Two bones of a model, named by its template for the scripts.
#pragma once

#include "engine/node.h"

namespace kest {

class UnitAttachPoint : public engine::Component {
 public:
  Handle<engine::Node> origin, chest;
  KEST_FIELDS(origin, chest);
};

}  // namespace kest
