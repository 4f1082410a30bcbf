// A pipeline feature that has the interface drawn into a floating-point texture, and then composes that onto the
// camera's picture through `material`. The texture lives for one camera's picture only.
#pragma once

#include "engine/render/pipeline.h"

namespace kest {

class GammaUIFix final : public engine::RenderFeature {
 public:
  std::shared_ptr<engine::Material> material;
  KEST_FIELDS(material);

  void AddRenderPasses(Passes& passes) override;
};

}  // namespace kest
