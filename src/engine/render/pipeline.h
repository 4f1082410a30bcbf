// The render pipeline's extension point. Features add passes to each camera's picture; the passes only record what is
// to be done, and a display that has the means carries it out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/material.h"

namespace kest::engine {

// A texture to draw into: the camera's own, or a temporary one under a shader property id.
using RenderTarget = int;
inline constexpr RenderTarget kCameraTarget = -1;

struct TextureDescriptor {
  enum class Format { Rgba8, Rgba32Float };

  int width = 0, height = 0;
  Format format = Format::Rgba8;
};

struct RenderCommand {
  enum class Kind { Acquire, Release, SetTarget, ClearColorAndDepth, Blit };

  Kind kind;
  RenderTarget target;
  TextureDescriptor texture{};           // to acquire
  RenderTarget source = kCameraTarget;   // to copy from,
  std::shared_ptr<Material> material{};  // and through
};

struct CommandBuffer {
  std::string name;
  std::vector<RenderCommand> commands;
};

class RenderPass {
 public:
  // Places in a camera's picture.
  static constexpr int kBeforeTransparents = 450, kAfterTransparents = 500;

  explicit RenderPass(int place) : event(place) {}
  virtual ~RenderPass() = default;

  const int event;

  virtual void Configure(CommandBuffer& /*cmd*/, TextureDescriptor /*camera_texture*/) {}
  virtual CommandBuffer Execute() = 0;
  virtual void FrameCleanup(CommandBuffer& /*cmd*/) {}
};

class RenderFeature : public Asset {
 public:
  using Passes = std::vector<std::unique_ptr<RenderPass>>;

  virtual void Create() {}
  virtual void AddRenderPasses(Passes& passes) = 0;
};

class RenderPipeline final : public Service {
 public:
  static RenderPipeline& current() { return service<RenderPipeline>(); }

  void add_feature(const std::shared_ptr<RenderFeature>& feature);
  // What the features want done for one camera's picture: the set-up, each pass in its place, the clean-up.
  std::vector<CommandBuffer> record(TextureDescriptor camera_texture) const;

  static void describe(Class<RenderPipeline>& c);

 private:
  std::vector<std::shared_ptr<RenderFeature>> features_;
};

}  // namespace kest::engine
