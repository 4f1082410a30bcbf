// A compiled regular expression over UTF-8 text. Any thread may match with it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kest {

class Pattern {
  struct Compiled;

 public:
  class Match {
   public:
    // Group 0 is the whole match. A group that took no part is empty.
    const std::string& group(std::size_t number) const;
    const std::string& group(const char* name) const;
    const std::string& group(int number) const { return group(static_cast<std::size_t>(number)); }
    // In bytes from the start of the text.
    std::size_t position() const { return position_; }
    std::size_t end() const { return position_ + groups_.front().size(); }

   private:
    friend class Pattern;
    std::shared_ptr<const Compiled> compiled_;
    std::vector<std::string> groups_;
    std::size_t position_ = 0;
  };

  // A FormatError for a bad expression. Start it with "(?i)" to ignore case.
  explicit Pattern(std::string_view expression);

  std::optional<Match> find(std::string_view text, std::size_t from = 0) const;
  std::vector<Match> find_all(std::string_view text) const;

 private:
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace kest
