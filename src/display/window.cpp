#include "display/window.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "base/files.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

// For builds with the leak checker: D-Bus, which SDL starts, never frees its complaint about a missing session.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace kest::display {
namespace {

using engine::Screen;

std::string gl_text(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

void report_graphics_device() {
  engine::Device& device = engine::Device::current();
  device.gpu_name = gl_text(GL_RENDERER);
  device.gpu_type = "OpenGLES3";
  device.gpu_vendor = gl_text(GL_VENDOR);
  device.gpu_version = gl_text(GL_VERSION);
}

std::string encode_png(SDL_Surface& picture) {
  // Noise, which does not compress, grows by far less than this.
  std::string png(2 * static_cast<std::size_t>(picture.pitch) * picture.h + 4096, '\0');
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  if (IMG_SavePNG_RW(&picture, stream.get(), 0) != 0) throw IoError(SDL_GetError());
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

// SDL then runs until the process ends. Shutting it down unloads the drivers, which leaks what they still hold.
void start_video() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL falls back on a driver that shows nothing. The environment can still ask for any driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error(std::string("there is no display (") + SDL_GetError() + ")");
}

}  // namespace

Window::Window() {
  start_video();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow("Kest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width(),
                                 Screen::height(),
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw Error(std::string("there is no OpenGL ES 3 (") + SDL_GetError() + ")");
  // The picture stays opaque, whatever is blended over it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  report_graphics_device();
}

Size Window::size() const {
  Size pixels;
  SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
  return {std::max(1, pixels.width), std::max(1, pixels.height)};
}

SDL_Rect Window::picture_area() const {
  const auto [width, height] = size();
  const double zoom = std::min(1.0 * width / Screen::width(), 1.0 * height / Screen::height());
  const int shown_width = std::max(1, round_to_int(Screen::width() * zoom));
  const int shown_height = std::max(1, round_to_int(Screen::height() * zoom));
  return {(width - shown_width) / 2, (height - shown_height) / 2, shown_width, shown_height};
}

Vector2 Window::to_screen(Vector2 fractions) const {
  const auto [width, height] = size();
  const SDL_Rect area = picture_area();
  return {(fractions.x * width - area.x) / area.w * Screen::width(),
          ((1 - fractions.y) * height - area.y) / area.h * Screen::height()};
}

// On a dense display the mouse's units are larger than pixels.
Vector2 Window::fractions_of(int mouse_x, int mouse_y) const {
  Size units;
  SDL_GetWindowSize(window_.get(), &units.width, &units.height);
  return {(mouse_x + 0.5f) / std::max(1, units.width), (mouse_y + 0.5f) / std::max(1, units.height)};
}

void Window::present() {
  const int interval = clamp(Screen::vsync_count, 0, 1);
  if (std::exchange(swap_interval_, interval) != interval) SDL_GL_SetSwapInterval(interval);
  if (Screen::sleep_timeout == Screen::kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  SDL_GL_SwapWindow(window_.get());
}

void Window::save_picture(const std::string& path) const {
  const auto [width, height] = size();
  const Surface picture = make_surface({width, height});
  auto* rows = static_cast<std::uint8_t*>(require(picture).pixels);
  for (int row = 0; row < height; ++row) {
    glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, rows + row * picture->pitch);
  }
  const Surface opaque(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
  write_file(path, encode_png(require(opaque)));
}

}  // namespace kest::display
