// The text table and the resolver of text ids. Once the table is loaded any thread may resolve.
//
// An id is a key with optional arguments, "key:first:second". In the row's text "<#1>" stands for the first argument,
// "<#0>" for the key and "/n" for a line break.
#pragma once

#include "tables/table.h"

namespace kest::setting {

struct TranslateLanRow {
  std::string ChineseText;
  std::string EnglishText;  // if empty, the Chinese text is shown
  KEST_FIELDS(ChineseText, EnglishText);
};
struct TranslateLan : TableOf<TranslateLan, std::string, TranslateLanRow> {
  // The developer console sets and shows it.
  static inline bool IS_OPEN_LANGUAGE_CHECK = false;

  // A text that is no id comes back unchanged.
  static std::string get_translate_language(std::string_view messages_id);
  // The name of a resource's variant for the table language: "title" or "title_English".
  static std::string get_curName_tex(std::string_view name);
  // The resolver keeps no cache.
  static void clear_caches() {}
};

}  // namespace kest::setting
