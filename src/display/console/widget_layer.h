// Dear ImGui, joined to the window's events and to the batch that draws. At most one exists at a time.
#pragma once

#include <imgui.h>

#include <functional>
#include <optional>

#include "display/gl/triangle_batch.h"
#include "display/window.h"

namespace kest::display {

class WidgetLayer {
 public:
  WidgetLayer(const Window& window, gl::TriangleBatch& batch);

  // True if the event fell on a widget, and so is not for the game.
  bool take(const SDL_Event& event);
  // One frame: `describe` calls ImGui.
  void draw(const std::function<void()>& describe);
  // Frames a second, over the last few.
  float frame_rate() const { return 1 / mean_frame_seconds_; }

 private:
  void take_key(const SDL_KeyboardEvent& key);
  void play_back_input();
  void render(const ImDrawList& list);

  const Window& window_;
  gl::TriangleBatch& batch_;
  Owned<ImGuiContext, ImGui::DestroyContext> context_;
  std::optional<gl::Texture> glyphs_;
  std::vector<SDL_Event> input_;  // not yet seen by a frame
  Uint64 last_frame_ms_ = SDL_GetTicks64();
  float mean_frame_seconds_ = 1.0f / 30;
};

}  // namespace kest::display
