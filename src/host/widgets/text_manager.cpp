/*
 * Parses the text sheet into a flat list of cells and builds from it the table in which
 * controllers look up their ids. Initial brings the rows to one width, so that a cell's position
 * follows from its row and column. Reading a language then takes the id and one column from the
 * rows below the header. SetLanguage does this first and afterwards refreshes the controllers of
 * the current scene, which read the shared static table.
 */
#include "host/widgets/text_manager.h"

#include "base/describe.h"
#include "engine/scene.h"
#include "host/widgets/text_controller.h"

namespace kest {
namespace {

// The id and one cell for each language, so 3.
constexpr std::size_t kRowWidth = TextManager::languageCount + 1;

// Takes one row off the front of the sheet. A quoted cell may hold commas, line breaks and doubled quotation marks.
std::vector<std::string> take_row(std::string_view& sheet) {
  // Starting with one cell, an empty line gives a single empty cell, by which Initial knows to
  // skip it.
  std::vector<std::string> cells(1);
  for (bool quoted = false; !sheet.empty();) {
    const char next = sheet.front();
    sheet.remove_prefix(1);
    // Has to be tested before the closing mark below: "a""b" in the sheet gives a"b in the cell.
    if (quoted && next == '"' && sheet.starts_with('"')) {
      cells.back() += next;
      sheet.remove_prefix(1);
    } else if (next == '"' && (quoted || cells.back().empty())) {
      // A mark opens quoting only at the start of a cell; in 5"x it is kept as text.
      quoted = !quoted;
    } else if (!quoted && next == '\n') {
      break;
    } else if (!quoted && next == ',') {
      cells.emplace_back();
    } else if (next != '\r') {
      // Carriage returns are dropped even between quotation marks, so a quoted line break is
      // stored as a bare newline.
      cells.back() += next;
    }
  }
  return cells;
}

}  // namespace

void TextManager::Initial() {
  // The base's Initial runs only while there is no instance; a later call goes straight on to
  // parsing the sheet again.
  if (!instance()) Singleton::Initial();
  if (!textAsset) return;
  stringData.clear();
  for (std::string_view sheet = textAsset->text; !sheet.empty();) {
    std::vector<std::string> row = take_row(sheet);
    if (row.size() == 1 && row.front().empty()) continue;
    row.resize(kRowWidth);  // so that one uneven row does not shift the rest
    stringData.insert(stringData.end(), row.begin(), row.end());
  }
}

void TextManager::ReadScvFileByLanguage(int language) const {
  if (language < 0 || language >= languageCount) throw IndexError(format_text("there is no language {0}", language));
  auto& texts = textInLanguage.emplace();
  // Starts at the second row, past the header. In the row at 3, the id is cell 3, language 0 is
  // cell 4 and language 1 is cell 5.
  for (std::size_t row = kRowWidth; row + kRowWidth <= stringData.size(); row += kRowWidth) {
    if (!texts.emplace(stringData[row], stringData[row + 1 + static_cast<std::size_t>(language)]).second) {
      throw ArgumentError("the text sheet has the id " + stringData[row] + " twice");
    }
  }
}

void TextManager::SetLanguage(int targetLanguage) const {
  ReadScvFileByLanguage(targetLanguage);
  // Walks a copy of the root list, so that a change to the list meanwhile does not upset the loop.
  for (const auto& root : std::vector(engine::Scene::current().roots())) {
    if (!root->active_in_hierarchy()) continue;
    // Where the id is in the sheet, this also replaces a text set through ChangeText.
    for (TextController* controller : root->all_in_children<TextController>()) controller->ShowTextByCurLanguage();
  }
}

void TextManager::describe(Class<TextManager>& c) {
  KEST_GETTERS(c, instance);
  KEST_MEMBERS(c, languageCount, textInLanguage);
  KEST_OPERATIONS(c, Initial, ReadScvFileByLanguage, SetLanguage);
}

}  // namespace kest
