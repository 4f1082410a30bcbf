#include "engine/render/pipeline.h"

#include <map>

#include "base/describe.h"

namespace kest::engine {

void RenderPipeline::add_feature(const std::shared_ptr<RenderFeature>& feature) {
  require(feature).Create();
  features_.push_back(feature);
}

std::vector<CommandBuffer> RenderPipeline::record(TextureDescriptor camera_texture) const {
  RenderFeature::Passes passes;
  for (const auto& feature : features_) feature->AddRenderPasses(passes);
  std::multimap<int, RenderPass*> queue;
  for (const auto& pass : passes) queue.emplace(pass->event, pass.get());

  std::vector<CommandBuffer> buffers{{"Configure", {}}};
  for (const auto& [event, pass] : queue) pass->Configure(buffers.back(), camera_texture);
  for (const auto& [event, pass] : queue) buffers.push_back(pass->Execute());
  buffers.push_back({"Cleanup", {}});
  for (const auto& [event, pass] : queue) pass->FrameCleanup(buffers.back());
  return buffers;
}

void RenderPipeline::describe(Class<RenderPipeline>& c) {
  KEST_GETTERS(c, current);
  KEST_OPERATIONS(c, add_feature);
}

}  // namespace kest::engine
