#include "display/console/console_overlay.h"

#include "engine/scene.h"

namespace kest::display {

void ConsoleOverlay::draw() {
  if (!engine::Scene::current().find("initLoader/LogRoot")) return widgets_.reset();
  if (!widgets_) widgets_.emplace(window_, batch_);
  widgets_->draw([this] {
    describe_button();
    if (is_open_) describe_window();
  });
}

void ConsoleOverlay::describe_button() {
  ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x, 0}, ImGuiCond_Always, {1, 0});
  ImGui::Begin("button", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::PushStyleColor(ImGuiCol_Button,
                        log_.failure_count() > 0 ? ImVec4(0.8f, 0.1f, 0.1f, 1) : ImVec4(0, 0, 0, 0.4f));
  if (ImGui::Button("Console")) is_open_ = !is_open_;
  ImGui::PopStyleColor();
  ImGui::End();
}

void ConsoleOverlay::describe_window() {
  const ImVec2 room = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({room.x * 0.05f, room.y * 0.08f}, ImGuiCond_Appearing);
  ImGui::SetNextWindowSize({room.x * 0.9f, room.y * 0.7f}, ImGuiCond_Appearing);
  if (ImGui::Begin("Console", &is_open_)) log_.describe();
  ImGui::End();
}

}  // namespace kest::display
