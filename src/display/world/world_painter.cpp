/*
 * Draws the main camera's view and the overlays stacked on it into target_, then copies the result
 * to the window. Within a view the order matters: the shadow map, the uniforms that hold for the
 * whole view, the solids, then the translucent things blended over them. draw_mesh() adds the
 * uniforms that differ from mesh to mesh, and relies on set_surroundings() having run for the same
 * view. Sprites and particles go through batch_ instead, and are drawn at the latest when it is
 * flushed.
 */
#include "display/world/world_painter.h"

#include "engine/node.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/settings.h"

namespace kest::display {
namespace {

// As many as a mat4 has columns. The order in View::lights decides which ones are left out.
constexpr std::size_t kMostLights = 4;

// Each column of the two matrices is a light. One with a range is a point; for the others the place is the direction
// towards them. Only the first casts shadows.
constexpr auto kFragmentShader = R"(
  uniform mat4 light_places_and_ranges, light_colors, world_to_map;
  uniform vec4 lights_on, color, flash, fog_color;
  uniform vec3 ambient, eye, fog_start_end_density;
  uniform float lit;
  uniform highp sampler2DShadow shadow_map;
  in vec3 world_position, world_normal;
  out vec4 pixel;

  float sunshine(vec3 normal) {
    vec3 point = (world_to_map * vec4(world_position + normal * 0.04, 1.0)).xyz;
    float outside = smoothstep(0.9, 1.0, max(max(abs(point.x), abs(point.y)), abs(point.z)));
    return max(outside, texture(shadow_map, point * 0.5 + vec3(0.5, 0.5, 0.4995)));
  }

  vec3 light(int index, vec3 normal) {
    vec4 source = light_places_and_ranges[index];
    vec3 way = source.w > 0.0 ? source.xyz - world_position : source.xyz;
    float reach = source.w > 0.0 ? max(0.0, 1.0 - length(way) / source.w) : 1.0;
    return light_colors[index].rgb * (lights_on[index] * reach * reach * max(0.0, dot(normal, normalize(way))));
  }

  float fog() {
    vec3 setting = fog_start_end_density;
    float depth = distance(eye, world_position);
    if (setting.z > 0.0) return 1.0 - exp(-pow(depth * setting.z, setting.x));
    return clamp((depth - setting.x) / max(0.001, setting.y - setting.x), 0.0, 1.0);
  }

  void main() {
    vec3 normal = normalize(world_normal);
    // A little more from the sky than from the ground keeps forms readable in the shade.
    vec3 total = ambient * (1.0 + 0.25 * normal.y) + light(0, normal) * sunshine(normal);
    total += light(1, normal) + light(2, normal) + light(3, normal);
    vec3 surface = mix(color.rgb * mix(vec3(1.0), total, lit), flash.rgb, flash.a);
    pixel = vec4(mix(surface, fog_color.rgb, fog_color.a * fog()), color.a);
  })";

// With a density, the first number is the power to which the thickness is raised.
glm::vec3 fog_numbers(const engine::RenderSettings& settings) {
  if (settings.fog_mode == engine::FogMode::Linear) return {settings.fog_start_distance, settings.fog_end_distance, 0};
  // The tiny minimum keeps a density of 0 out of the shader's linear branch, which a third number
  // of 0 selects. With a density of 0.05 and a depth of 20 the thickness is 1 and the fog 1 -
  // exp(-1), about 0.63, for either power.
  return {settings.fog_mode == engine::FogMode::Exponential ? 1 : 2, 0, std::max(settings.fog_density, 1e-9f)};
}

// Smooth edges cost a software renderer most of its speed.
int sample_count() { return engine::Device::current().gpu_name.starts_with("llvmpipe") ? 0 : 4; }

}  // namespace

WorldPainter::WorldPainter(gl::TriangleBatch& batch, Pictures& pictures)
    : batch_(batch), pictures_(pictures), program_(Shapes::kVertexShader, kFragmentShader) {}

void WorldPainter::draw(SDL_Rect area) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Draws no more pixels than are shown or than the game's screen has: a screen of 1280 by 720
  // shown at 1920 by 1080 is drawn at 1280 by 720 and enlarged.
  const Size size{std::min(area.w, engine::Screen::width()), std::min(area.h, engine::Screen::height())};
  if (!target_ || target_->size() != size) target_.emplace(size, sample_count());
  glEnable(GL_DEPTH_TEST);
  glClearColor(camera->background.r, camera->background.g, camera->background.b, 1);
  draw_view(View(*camera), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const auto& overlay : camera->stack) {
    // Without the colour bit the picture so far stays, and with fresh depth the overlay covers it
    // however far away its things are.
    if (overlay && overlay->is_live()) draw_view(View(*overlay), GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_DEPTH_TEST);
  target_->copy_to_window(area);
}

void WorldPainter::draw_view(const View& view, GLbitfield cleared) {
  glDisable(GL_BLEND);
  // Comes before bind(), because it leaves its own framebuffer and viewport in place.
  shadows_.draw(view, shapes_);
  target_->bind();
  glClear(cleared);
  set_surroundings(view);
  for (const Visible& solid : view.solids) draw_mesh(view, solid);

  glEnable(GL_BLEND);
  // Translucent things are still hidden by solids but leave no depth, or one could cut out another
  // drawn after it.
  glDepthMask(GL_FALSE);
  batch_.begin(view.world_to_clip);
  for (const Visible& visible : view.translucent) draw_translucent(view, visible);
  // Waiting quads must go out before depth writes return. Those must be back on for the next
  // glClear, which obeys the mask.
  batch_.flush();
  glDepthMask(GL_TRUE);
}

void WorldPainter::set_surroundings(const View& view) const {
  // Unused columns point up and have no colour, since normalize() of a zero vector is undefined
  // and could spoil the sum.
  glm::mat4 places(glm::vec4(0, 1, 0, 0), {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}), colors(0);
  for (std::size_t i = 0; i < std::min(view.lights.size(), kMostLights); ++i) {
    const engine::Light& light = *view.lights[i];
    // The minimum keeps the range above 0, which is how the shader tells a point light.
    places[i] = light.kind == engine::LightKind::Point
                    ? glm::vec4(gl::vec(light.node().position()), std::max(light.range, kTinyLength))
                    : glm::vec4(gl::vec(-light.node().forward()), 0);
    colors[i] = gl::vec(light.color) * light.intensity;
  }
  const auto& settings = engine::RenderSettings::current();
  program_.use();
  program_.set("world_to_clip", view.world_to_clip);
  program_.set("world_to_map", shadows_.world_to_map());
  program_.set("light_places_and_ranges", places);
  program_.set("light_colors", colors);
  program_.set("ambient", glm::vec3(gl::vec(settings.environment_light())));
  program_.set("eye", glm::vec3(view.camera_to_world[3]));
  // Fog that is off has an alpha of 0, so the shader mixes in none of it.
  program_.set("fog_color", glm::vec4(glm::vec3(gl::vec(settings.fog_color)), settings.fog ? 1 : 0));
  program_.set("fog_start_end_density", fog_numbers(settings));
}

void WorldPainter::draw_mesh(const View& view, const Visible& visible) const {
  glm::vec4 lights_on(0);
  for (std::size_t i = 0; i < std::min(view.lights.size(), kMostLights); ++i) {
    // The index is that of the columns in set_surroundings(), so both loops must go through the
    // lights alike.
    lights_on[i] = engine::Layers::includes(view.lights[i]->culling_mask, visible.renderer->node().layer) ? 1 : 0;
  }
  program_.use();
  program_.set("lights_on", lights_on);
  program_.set("lit", visible.lit ? 1.0f : 0.0f);
  program_.set("color", visible.color);
  program_.set("flash", visible.flash);
  glBindTexture(GL_TEXTURE_2D, shadows_.texture());
  shapes_.draw(program_, visible);
}

void WorldPainter::draw_translucent(const View& view, const Visible& visible) {
  if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(visible.renderer)) {
    add_sprite(*sprite, visible);
  } else if (const auto* particles = dynamic_cast<const engine::ParticleRenderer*>(visible.renderer)) {
    add_particles(view, *particles, visible);
  } else if (visible.mesh()) {
    // The waiting quads come earlier in the sorted order, so they have to be drawn before the
    // mesh.
    batch_.flush();
    draw_mesh(view, visible);
  }
}

void WorldPainter::add_sprite(const engine::SpriteRenderer& renderer, const Visible& visible) {
  if (!renderer.sprite || !(renderer.pixels_per_unit > 0)) return;
  // A sprite of 200 by 100 pixels at 100 to the unit gets (1, 0.5), half its extent of 2 by 1.
  const glm::vec2 half = glm::vec2(renderer.sprite->width, renderer.sprite->height) / (2 * renderer.pixels_per_unit);
  // The first two columns are the node's axes with its scale, so a sprite turns with its node.
  batch_.add_quad(pictures_.of(renderer.sprite), visible.to_world[3], visible.to_world[0] * half.x,
                  visible.to_world[1] * half.y, visible.color);
}

void WorldPainter::add_particles(const View& view, const engine::ParticleRenderer& renderer, const Visible& visible) {
  const auto* system = renderer.node().get<engine::ParticleSystem>();
  if (!system) return;
  system->get_particles(particles_);
  // The node's x scale stands for all directions: a size of 0.5 at scale 2 gives 0.25 * 2 = 0.5.
  const float radius = renderer.size / 2 * glm::length(visible.to_world[0]);
  for (const engine::Particle& particle : particles_) {
    // Places come from the node's space but the sides from the camera's axes, so the dots face the
    // viewer. The colour runs from the renderer's own at age 0 to end_color at age 1.
    batch_.add_quad(pictures_.dot(), visible.to_world * glm::vec4(gl::vec(particle.position), 1),
                    view.camera_to_world[0] * radius, view.camera_to_world[1] * radius,
                    glm::mix(visible.color, gl::vec(renderer.end_color), particle.age));
  }
}

}  // namespace kest::display
