#include "display/display.h"

#include "display/console/console_overlay.h"
#include "display/interface_painter.h"
#include "display/pointer.h"
#include "display/speaker.h"
#include "display/window.h"
#include "display/world/world_painter.h"
#include "engine/console.h"
#include "engine/platform/application.h"

namespace kest::display {

struct Display::Parts {
  Window window;
  Pointer pointer{window};
  gl::TriangleBatch batch;
  Pictures pictures;
  WorldPainter world{batch, pictures};
  InterfacePainter interface{batch, pictures};
  ConsoleOverlay console{window, batch};
  Speaker speaker;
  bool is_paused = false;
};

Display::Display() : parts_(std::make_unique<Parts>()) {}

Display::~Display() = default;

void Display::take_input() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      engine::Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      set_paused(true);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      set_paused(false);
    } else if (!parts_->console.take(event)) {
      parts_->pointer.take(event);
    }
  }
}

// The game is told, and falls silent. Its frames go on, or the server would drop it.
void Display::set_paused(bool paused) {
  if (paused) parts_->pointer.cancel();
  parts_->is_paused = paused;
  engine::Engine::current().set_paused(paused);
}

void Display::present() {
  parts_->speaker.update(parts_->is_paused);
  draw();
  parts_->window.present();
}

void Display::save_screenshot(const std::string& path) {
  draw();
  parts_->window.save_picture(path);
}

void Display::draw() {
  const SDL_Rect area = parts_->window.picture_area();
  parts_->pictures.forget_unused();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  engine::guarded([&] { parts_->world.draw(area); });
  engine::guarded([&] { parts_->interface.draw(area); });
  parts_->console.draw();
}

}  // namespace kest::display
