// The latest entries of the console log, as a list that can be filtered.
#pragma once

#include <imgui.h>

#include <deque>
#include <string>

#include "engine/console.h"

namespace kest::display {

class LogView {
 public:
  LogView();
  ~LogView();

  // Calls ImGui.
  void describe();
  // Since the list was last cleared.
  int failure_count() const { return failure_count_; }

 private:
  struct Line {
    std::string text;
    engine::LogLevel level;
  };

  void add(const std::string& message, engine::LogLevel level);
  void describe_lines() const;

  engine::Console::Listener listener_;
  std::deque<Line> lines_;
  int failure_count_ = 0;
  ImGuiTextFilter filter_;
  bool only_problems_ = false;
};

}  // namespace kest::display
