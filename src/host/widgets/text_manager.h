// The text sheet of the interface: comma-separated rows of a text id, its English and its Chinese, below one header
// row. The scripts call `Initial`, then `SetLanguage`; until then every TextController waits.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/systems/singleton.h"
#include "engine/assets/asset.h"

namespace kest {

class TextManager final : public Singleton<TextManager> {
 public:
  KEST_MEMBER_ENUM(Language, std::int32_t, English, Chinese);
  static constexpr int languageCount = 2;

  // By text id; absent until a language has been read.
  static inline std::optional<std::map<std::string, std::string>> textInLanguage;

  std::shared_ptr<engine::TextAsset> textAsset;
  Language curLanguage = Language::English;  // for the scripts
  std::vector<std::string> stringData;       // the cells, row by row
  KEST_FIELDS(textAsset, curLanguage, stringData);

  // Fills `stringData` from `textAsset`, if there is one.
  void Initial() override;
  // A language outside the sheet is an error that changes nothing. A repeated id is one that ends the reading there.
  void ReadScvFileByLanguage(int language) const;
  // Also has every active TextController show its text again.
  void SetLanguage(int targetLanguage) const;

  static void describe(Class<TextManager>& c);
};

}  // namespace kest
