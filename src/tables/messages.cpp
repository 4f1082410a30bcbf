/*
 * Finds message texts by id: a missing row throws for an enum id and gives an empty text for a
 * plain number.
 */
#include "tables/messages.h"

namespace kest::setting {

std::string Messages::text(EMessageID id) {
  const Row row = pkg[static_cast<std::int32_t>(id)];
  if (!row) throw IndexError("the message table has no row for " + enum_name(id));
  return row->showText.text();
}

std::string MessagesExtension::get_data_text(const Messages& pkg, std::int32_t id) {
  const Messages::Row row = pkg[id];
  return row ? row->showText.text() : "";
}

std::int32_t MessagesExtension::get_ukey_int(std::string_view ukey) {
  using Id = Messages::EMessageID;
  // An unknown name is no error here; callers must compare the result with `NotValidMessageID`.
  return static_cast<std::int32_t>(parse_enum<Id>(ukey).value_or(Id::NotValidMessageID));
}

}  // namespace kest::setting
