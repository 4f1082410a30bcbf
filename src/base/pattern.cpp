/*
 * Wraps PCRE2 and keeps its types out of the header. The constructor compiles an expression once,
 * find makes fresh match data for each call, and find_all repeats find from the end of the last
 * match. A Match copies its texts and shares the compiled code, so it can outlive both the text
 * and the Pattern.
 */
#include "base/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "base/errors.h"

namespace kest {
namespace {

// An empty view may hold a null pointer, so a real empty string goes in its place.
PCRE2_SPTR units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

}  // namespace

struct Pattern::Compiled {
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

const std::string& Pattern::Match::group(std::size_t number) const {
  return checked_at(groups_, static_cast<long long>(number));
}

const std::string& Pattern::Match::group(const char* name) const {
  return checked_at(groups_, pcre2_substring_number_from_name(compiled_->code.get(), units(name)));
}

Pattern::Pattern(std::string_view expression) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  constexpr auto kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  pcre2_code* code = pcre2_compile(units(expression), expression.size(), kOptions, &error, &offset, nullptr);
  if (!code) throw FormatError("bad pattern at " + std::to_string(offset) + ": " + std::string(expression));
  compiled_ = std::make_shared<Compiled>(Compiled{{code, &pcre2_code_free}});
}

std::optional<Pattern::Match> Pattern::find(std::string_view text, std::size_t from) const {
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(compiled_->code.get(), nullptr), &pcre2_match_data_free);
  // No match and an error are both negative. A start beyond the text is such an error, and it ends
  // the loop in find_all.
  if (pcre2_match(compiled_->code.get(), units(text), text.size(), from, 0, data.get(), nullptr) <= 0) return {};

  const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
  Match match;
  match.compiled_ = compiled_;
  match.position_ = bounds[0];
  for (std::size_t i = 0; i < pcre2_get_ovector_count(data.get()); ++i) {
    const PCRE2_SIZE start = bounds[2 * i];
    match.groups_.emplace_back(start == PCRE2_UNSET ? "" : text.substr(start, bounds[2 * i + 1] - start));
  }
  return match;
}

std::vector<Pattern::Match> Pattern::find_all(std::string_view text) const {
  std::vector<Match> matches;
  for (std::size_t from = 0; auto match = find(text, from);) {
    // An empty match moves on by one, or it would be found for ever: a* on "ba" searches from 0,
    // 1, 2 and 3, where it stops.
    from = match->end() + (match->group(0).empty() ? 1 : 0);
    matches.push_back(std::move(*match));
  }
  return matches;
}

}  // namespace kest
