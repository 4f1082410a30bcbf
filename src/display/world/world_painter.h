// Draws what the main camera sees, and then each camera stacked on it, at the resolution that the game has chosen.
#pragma once

#include <optional>

#include "display/gl/render_target.h"
#include "display/gl/triangle_batch.h"
#include "display/pictures.h"
#include "display/world/shadow_map.h"
#include "engine/render/particle_system.h"

namespace kest::display {

class WorldPainter {
 public:
  WorldPainter(gl::TriangleBatch& batch, Pictures& pictures);

  // `area` is the part of the window that shows the game's screen.
  void draw(SDL_Rect area);

 private:
  void draw_view(const View& view, GLbitfield cleared);
  void set_surroundings(const View& view) const;
  void draw_mesh(const View& view, const Visible& visible) const;
  void draw_translucent(const View& view, const Visible& visible);
  void add_sprite(const engine::SpriteRenderer& renderer, const Visible& visible);
  void add_particles(const View& view, const engine::ParticleRenderer& renderer, const Visible& visible);

  gl::TriangleBatch& batch_;
  Pictures& pictures_;
  gl::Program program_;
  Shapes shapes_;
  ShadowMap shadows_;
  std::optional<gl::RenderTarget> target_;
  std::vector<engine::Particle> particles_;
};

}  // namespace kest::display
