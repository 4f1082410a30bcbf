// The developer console over the game: a small button in the upper right corner, which opens the commands beside the
// log. It is there while the game shows the console's node.
#pragma once

#include "display/console/command_view.h"
#include "display/console/log_view.h"
#include "display/console/widget_layer.h"

namespace kest::display {

class ConsoleOverlay {
 public:
  ConsoleOverlay(const Window& window, gl::TriangleBatch& batch) : window_(window), batch_(batch) {}

  // True if the event fell on the console, and so is not for the game.
  bool take(const SDL_Event& event) { return widgets_ && widgets_->take(event); }
  void draw();

 private:
  void describe_button();
  void describe_window();

  const Window& window_;
  gl::TriangleBatch& batch_;
  std::optional<WidgetLayer> widgets_;
  LogView log_;
  CommandView commands_;
};

}  // namespace kest::display
