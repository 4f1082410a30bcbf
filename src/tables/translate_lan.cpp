/*
 * Turns a text id into display text: the part before the first colon finds the row, the table
 * language picks the column, and the id's parts fill the placeholders. An id that has no row comes
 * back whole. Nothing is kept between calls but the compiled pattern.
 */
#include "tables/translate_lan.h"

#include <algorithm>

#include "base/format.h"
#include "base/pattern.h"
#include "base/text.h"
#include "engine/console.h"
#include "tables/language_config.h"

namespace kest::setting {
namespace {

using engine::Console;

// The piece that a placeholder selects, or else, after an error line, the placeholder itself.
std::string fill_placeholder(const Pattern::Match& match, std::string_view text, std::span<const std::string> pieces) {
  const std::string& placeholder = match.group(0);
  const std::string& digits = match.group(1);
  const auto number = parse_number<std::int32_t>(digits);
  // With "hit:Ann:5" there are three pieces, so "<#2>" gives "5" and "<#3>" is refused, as 3 is
  // not below 3.
  if (number && std::cmp_less(*number, pieces.size())) return pieces[static_cast<std::size_t>(*number)];

  // This tells a plain number that is out of range from digits of other scripts, which \p{Nd}
  // accepts too.
  if (std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
    Console::error(format_text("get_translate_language_base {0} {1} {2} failed!!! {3}", pieces[0], text, placeholder,
                               "there is no argument " + digits));
  } else {
    Console::error(format_text("get_translate_language_base {0} {1} {2} to int failed", pieces[0], text, placeholder));
  }
  return placeholder;
}

std::string fill_placeholders(std::string_view text, std::span<const std::string> pieces) {
  static const Pattern placeholder(R"(<#(\p{Nd}+)>)");
  std::string result;
  std::size_t copied = 0;
  for (const Pattern::Match& match : placeholder.find_all(text)) {
    // Matches are found in the row's text alone, so a "<#1>" inside an argument is copied and not
    // filled in turn.
    result += text.substr(copied, match.position() - copied);
    result += fill_placeholder(match, text, pieces);
    copied = match.end();
  }
  return result += text.substr(copied);
}

}  // namespace

std::string TranslatedText::text() const { return TranslateLan::get_translate_language(id); }

std::string TranslateLan::get_translate_language(std::string_view messages_id) {
  if (messages_id.empty()) return {};
  const std::string_view key = messages_id.substr(0, messages_id.find(':'));
  const bool has_arguments = key.size() != messages_id.size();
  const Row row = pkg[key];
  if (!row) {
    if (has_arguments) Console::error(format_text(" get_translate_language_base {0} {1} not found", key, messages_id));
    return std::string(messages_id);
  }
  const bool chinese = is_simplified_chinese(get_current_language_type()) || row->EnglishText.empty();
  const std::string& text = chinese ? row->ChineseText : row->EnglishText;
  // Without arguments the placeholders stay as they are. The line breaks come after the filling,
  // so "/n" within an argument becomes one too.
  return replace_all(has_arguments ? fill_placeholders(text, split(messages_id, ':')) : text, "/n", "\n");
}

std::string TranslateLan::get_curName_tex(std::string_view name) {
  const engine::DeviceLanguage language = get_current_language_type();
  if (name.empty() || is_simplified_chinese(language)) return std::string(name);
  return format_text("{0}_{1}", name, language);
}

}  // namespace kest::setting
