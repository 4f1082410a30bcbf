/*
 * Draws the console's button and window and then runs the commands chosen in them. The widgets
 * exist only while the console is shown; without them `take` leaves events to the game. The button
 * and the window's own close box both work on the shared `is_open`.
 */
#include "display/console/console_overlay.h"

#include "engine/dev_console/developer_console.h"

namespace kest::display {

using engine::DeveloperConsole;

void ConsoleOverlay::draw() {
  if (!DeveloperConsole::is_shown()) return widgets_.reset();
  if (!widgets_) widgets_.emplace(window_, batch_);
  widgets_->draw([this] {
    describe_button();
    if (DeveloperConsole::current().is_open) describe_window();
  });
  // Comes after the widgets are drawn, because a command may change what they were walking
  // through.
  commands_.run_requests();
}

void ConsoleOverlay::describe_button() {
  // The pivot {1, 0} puts the window's upper right corner at this point, whatever its width.
  ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x, 0}, ImGuiCond_Always, {1, 0});
  ImGui::Begin("button", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::PushStyleColor(ImGuiCol_Button,
                        log_.failure_count() > 0 ? ImVec4(0.8f, 0.1f, 0.1f, 1) : ImVec4(0, 0, 0, 0.4f));
  if (ImGui::Button("Console")) DeveloperConsole::current().is_open ^= true;
  ImGui::PopStyleColor();
  if (DeveloperConsole::shows_fps()) ImGui::Text("%.0f fps", widgets_->frame_rate());
  ImGui::End();
}

void ConsoleOverlay::describe_window() {
  const ImVec2 room = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({room.x * 0.05f, room.y * 0.08f}, ImGuiCond_Appearing);
  ImGui::SetNextWindowSize({room.x * 0.9f, room.y * 0.86f}, ImGuiCond_Appearing);
  // ImGui wants End and EndChild even where the matching Begin returns false, so they stand
  // outside the tests.
  if (ImGui::Begin("Console", &DeveloperConsole::current().is_open)) {
    if (ImGui::BeginChild("commands", {ImGui::GetContentRegionAvail().x * 0.36f, 0})) commands_.describe();
    ImGui::EndChild();
    ImGui::SameLine();
    if (ImGui::BeginChild("log")) log_.describe();
    ImGui::EndChild();
  }
  ImGui::End();
}

}  // namespace kest::display
