// Records the console log. A failure that was logged and that the test has not claimed fails the test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/console.h"

namespace kest::test {

class LogCapture : public Object {
 public:
  LogCapture();
  ~LogCapture() override;

  // Claims the logged failures that contain `text`, and says how many there were.
  int take_errors(std::string_view text);
  // The entries of any level that contain `text`.
  int count(std::string_view text) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void on_entry(std::string message, std::string stack_trace, engine::LogLevel level);

  std::vector<std::string> lines_;
  std::vector<std::string> unclaimed_;
};

}  // namespace kest::test
