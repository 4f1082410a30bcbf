/*
 * Listens to the engine's console for as long as it lives, and when destroyed fails the test once
 * for each error that take_errors() has not claimed.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"

namespace kest::test {

LogCapture::LogCapture() { engine::Console::add_listener({this, &LogCapture::on_entry}); }

LogCapture::~LogCapture() {
  engine::Console::remove_listener({this, &LogCapture::on_entry});
  for (const std::string& error : unclaimed_) ADD_FAILURE() << "unexpected error in the log: " << error;
}

// Claims every match at once. The lines stay in `lines_`, so count() still finds them.
int LogCapture::take_errors(std::string_view text) {
  return static_cast<int>(std::erase_if(unclaimed_, [&](const std::string& error) { return contains(error, text); }));
}

int LogCapture::count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(lines_, [&](const std::string& line) { return contains(line, text); }));
}

void LogCapture::on_entry(std::string message, std::string, engine::LogLevel level) {
  // Copied here, because the next line moves the message away.
  if (is_failure(level)) unclaimed_.push_back(message);
  lines_.push_back(std::move(message));
}

}  // namespace kest::test
