#include "display/console/log_view.h"

#include <vector>

#include "base/text.h"

namespace kest::display {
namespace {

using engine::LogLevel;

constexpr std::size_t kMostLines = 2000;
constexpr std::size_t kLongestLine = 400;  // bytes; the terminal has the rest

ImVec4 color_of(LogLevel level) {
  if (level == LogLevel::Warning) return {1, 0.85f, 0.3f, 1};
  return is_failure(level) ? ImVec4(1, 0.4f, 0.35f, 1) : ImVec4(0.85f, 0.85f, 0.85f, 1);
}

}  // namespace

LogView::LogView()
    : listener_([this](const std::string& message, const std::string&, LogLevel level) { add(message, level); }) {
  engine::Console::add_listener(listener_);
}

LogView::~LogView() { engine::Console::remove_listener(listener_); }

void LogView::add(const std::string& message, LogLevel level) {
  failure_count_ += is_failure(level);
  for (const auto& line : split(message, '\n')) lines_.push_back({line.substr(0, kLongestLine), level});
  while (lines_.size() > kMostLines) lines_.pop_front();
}

void LogView::describe() {
  if (ImGui::Button("Clear")) {
    lines_.clear();
    failure_count_ = 0;
  }
  ImGui::SameLine();
  ImGui::Checkbox("Only problems", &only_problems_);
  ImGui::SameLine();
  filter_.Draw("Filter", 200);
  if (ImGui::BeginChild("lines", {}, true, ImGuiWindowFlags_HorizontalScrollbar)) describe_lines();
  ImGui::EndChild();
}

void LogView::describe_lines() const {
  std::vector<const Line*> shown;
  for (const Line& line : lines_) {
    if (filter_.PassFilter(line.text.c_str()) && !(only_problems_ && line.level == LogLevel::Log))
      shown.push_back(&line);
  }
  ImGuiListClipper clipper;
  for (clipper.Begin(static_cast<int>(shown.size())); clipper.Step();) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      ImGui::TextColored(color_of(shown[i]->level), "%s", shown[i]->text.c_str());
    }
  }
  // Follows new lines unless the user has scrolled up.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

}  // namespace kest::display
