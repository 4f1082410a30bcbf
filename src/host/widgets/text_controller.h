// Components that fill the label of their node: from the TextManager's sheet, or from the message table.
#pragma once

#include <string>

#include "engine/component.h"

namespace kest {

namespace engine {
class Text;
}

class TextController final : public engine::Behaviour {
 public:
  std::string textID = "DefaultString";
  std::string overrideText;  // stays when the node is enabled again
  KEST_FIELDS(textID, overrideText);

  engine::Text* textTMP() const;
  // Waits for the first language to be read. An unknown id is a warning, and the label keeps its text.
  void ShowTextByCurLanguage();
  void ChangeTextID(std::string newTextID);
  void ChangeText(const std::string& newText);

  static void describe(Class<TextController>& c);

 private:
  void on_enable() override;
  Routine show_once_read();

  RoutineHandle waiting_;
};

class UIPrefab_text_unit final : public engine::Component {
 public:
  std::string ukey = "请输入....";  // a note for whoever edits the template
  int id = 0;
  KEST_FIELDS(ukey, id);

  engine::Text* M_Text() const;
  void Translate_m_text() const;

  static void describe(Class<UIPrefab_text_unit>& c);

 private:
  void on_create() override { Translate_m_text(); }
};

}  // namespace kest
