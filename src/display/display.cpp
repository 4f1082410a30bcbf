#include "display/display.h"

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
  Speaker speaker;
};

Display::Display() : parts_(std::make_unique<Parts>()) {}

Display::~Display() = default;

void Display::take_input() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      engine::Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      parts_->pointer.cancel();
      engine::Engine::current().set_paused(true);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      engine::Engine::current().set_paused(false);
    } else {
      parts_->pointer.take(event);
    }
  }
}

void Display::present() {
  parts_->speaker.update();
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
}

}  // namespace kest::display
