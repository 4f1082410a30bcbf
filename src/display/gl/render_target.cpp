#include "display/gl/render_target.h"

namespace kest::display::gl {

RenderTarget::RenderTarget(Size size, int samples) : size_(size) {
  const auto attach = [size](GLuint storage, GLenum attachment, GLenum format, int sample_count) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sample_count, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
  attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  attach(resolved_color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, size_.width, size_.height);
}

// In two steps, since samples cannot be joined and stretched at once.
void RenderTarget::copy_to_window(SDL_Rect area) const {
  const auto copy = [this](GLuint from, GLuint to, SDL_Rect place, GLenum filter) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size_.width, size_.height, place.x, place.y, place.x + place.w, place.y + place.h,
                      GL_COLOR_BUFFER_BIT, filter);
  };
  copy(drawn_, resolved_, {0, 0, size_.width, size_.height}, GL_NEAREST);
  copy(resolved_, 0, area, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kest::display::gl
