/*
 * Adds two passes that work as a pair around the transparent stage. The first acquires a texture,
 * makes it the target and clears it; the second blits it onto the camera's target and then
 * releases it. They share no object, only the texture's id, so both must be queued for the acquire
 * and the release to balance.
 */
#include "resources/view/gamma_ui_fix.h"

#include "engine/render/settings.h"

namespace kest {
namespace {

using engine::CommandBuffer;
using Kind = engine::RenderCommand::Kind;

engine::RenderTarget ui_texture() { return engine::Shader::property_id("_UITexture"); }

class DrawUIIntoRTPass final : public engine::RenderPass {
 public:
  DrawUIIntoRTPass() : RenderPass(kBeforeTransparents) {}

  // The descriptor is a copy, so only the format differs from the camera's texture, and the
  // caller's own is unchanged.
  void Configure(CommandBuffer& cmd, engine::TextureDescriptor camera_texture) override {
    camera_texture.format = engine::TextureDescriptor::Format::Rgba32Float;
    cmd.commands.push_back({Kind::Acquire, ui_texture(), camera_texture});
  }

  CommandBuffer Execute() override {
    return {"Draw UI Into RT Pass", {{Kind::SetTarget, ui_texture()}, {Kind::ClearColorAndDepth, ui_texture()}}};
  }
};

class BlitPass final : public engine::RenderPass {
 public:
  explicit BlitPass(std::shared_ptr<engine::Material> material)
      : RenderPass(kAfterTransparents), material_(std::move(material)) {}

  CommandBuffer Execute() override {
    return {"Blit Pass",
            {{.kind = Kind::Blit, .target = engine::kCameraTarget, .source = ui_texture(), .material = material_}}};
  }

  void FrameCleanup(CommandBuffer& cmd) override { cmd.commands.push_back({Kind::Release, ui_texture()}); }

 private:
  std::shared_ptr<engine::Material> material_;
};

}  // namespace

void GammaUIFix::AddRenderPasses(Passes& passes) {
  passes.push_back(std::make_unique<DrawUIIntoRTPass>());
  // The pass takes the material as it is at this call; one assigned later reaches only passes
  // added after that.
  passes.push_back(std::make_unique<BlitPass>(material));
}

}  // namespace kest
