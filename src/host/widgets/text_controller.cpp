/*
 * Fills the label on a component's own node, for two kinds of component. A TextController looks
 * its id up in the table that TextManager shares; while that table is absent, one waiting routine
 * repeats the lookup later. A text set directly is kept as an override, which stops enabling from
 * replacing it until a lookup by id succeeds. The other component fetches its text from the
 * message table by number.
 */
#include "host/widgets/text_controller.h"

#include "base/describe.h"
#include "engine/console.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "host/widgets/text_manager.h"
#include "tables/messages.h"

namespace kest {

engine::Text* TextController::textTMP() const { return node().get<engine::Text>(); }

void TextController::on_enable() {
  if (overrideText.empty()) ShowTextByCurLanguage();
}

void TextController::ShowTextByCurLanguage() {
  const auto& texts = TextManager::textInLanguage;
  if (!texts) {
    // Repeated calls share one waiting routine. An inactive node starts none; enabling it asks
    // again unless an override is set.
    if (!waiting_.running() && node().active_in_hierarchy()) waiting_ = start_routine(show_once_read());
  } else if (const auto found = texts->find(textID); found != texts->end()) {
    // A successful lookup ends the override; with an unknown id both it and the label stay.
    overrideText.clear();
    require(textTMP()).text = found->second;
  } else {
    engine::Console::warning("Language.csv中找不到对应ID " + textID + " 的文字数据");
  }
}

Routine TextController::show_once_read() {
  // The id is read after the wait, so a ChangeTextID made meanwhile decides what is shown.
  co_await until([] { return TextManager::textInLanguage.has_value(); });
  ShowTextByCurLanguage();
}

void TextController::ChangeTextID(std::string newTextID) {
  textID = std::move(newTextID);
  ShowTextByCurLanguage();
}

// Assignment runs from right to left: the override is stored before the label is looked up.
void TextController::ChangeText(const std::string& newText) { require(textTMP()).text = overrideText = newText; }

void TextController::describe(Class<TextController>& c) {
  KEST_GETTERS(c, textTMP);
  KEST_OPERATIONS(c, ShowTextByCurLanguage, ChangeTextID, ChangeText);
}

engine::Text* UIPrefab_text_unit::M_Text() const { return node().get<engine::Text>(); }

void UIPrefab_text_unit::Translate_m_text() const {
  require(M_Text()).text = setting::MessagesExtension::get_data_text(setting::Messages::pkg, id);
}

void UIPrefab_text_unit::describe(Class<UIPrefab_text_unit>& c) {
  using Self = UIPrefab_text_unit;
  KEST_GETTERS(c, M_Text);
  KEST_OPERATIONS(c, Translate_m_text);
  c.property("Id", [](const Self& self) { return self.id; }, [](Self& self, int value) { self.id = value; });
  c.property(
      "Ukey", [](const Self& self) { return self.ukey; }, [](Self& self, const std::string& key) { self.ukey = key; });
}

}  // namespace kest
