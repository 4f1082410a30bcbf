// The configuration tables. Each is a class of static members over a plain row struct, filled once at start-up and
// only read after that. A row's KEST_FIELDS list is its JSON form, its binary form and what scripts see of it.
//
//   if (const setting::unit::Row row = setting::unit::pkg[id]) show(row->Name.text(), row->Model);
//   for (const auto& [id, row] : setting::style::data) ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/enum.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "engine/device_language.h"

namespace kest::setting {

// A column that holds a text id. Scripts read it as its display text.
struct TranslatedText {
  std::string id;

  // Resolved at every call, in the table language of that moment.
  std::string text() const;
  bool operator==(const TranslatedText&) const = default;
};

// The table language, and the tables by name. A name that is no table's changes nothing and gives the empty text.
class Table {
 public:
  static void set_current_language_type(engine::DeviceLanguage language);
  static engine::DeviceLanguage get_current_language_type();

  // Adds to what the table holds. On an error no row is added.
  static void LoadTableFromJson(std::string_view table_name, std::string_view json);
  // Adds to what the table holds. On an error the rows before the bad one stay.
  static void LoadTableFromBinary(std::string_view table_name, ByteView bytes);
  // For inspection: translated columns come out as display texts.
  static std::string GetTableJson(std::string_view table_name);
  static std::string GetTableJsonByKey(std::string_view table_name, std::string_view key);
  // Tables are never emptied.
  static void ClearTableData(std::string_view /*table_name*/) {}

  static std::vector<std::string> names();
  // The binary form of a table's JSON form, for the packer; loads nothing. An unknown name is an ArgumentError, and a
  // FormatError names the row and the column.
  static Bytes json_to_binary(std::string_view table_name, std::string_view json);
};

template <class Self, class KeyType, class RowType>
class TableOf : public Table {
 public:
  using Key = KeyType;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
  using DataStruct = RowType;
  // Stays valid for its holder, even if a later load replaces it.
  using Row = std::shared_ptr<const DataStruct>;

  static const Self pkg;
  // In the order in which the keys were first stored.
  static inline OrderedMap<Key, Row> data;

  // Null if there is no such row.
  Row operator[](KeyView key) const {
    const Row* row = data.get(key);
    return row ? *row : nullptr;
  }

  static std::string table_name() { return type_name(typeid(Self)); }
  static void LoadTable(std::string_view json) { LoadTableFromJson(table_name(), json); }
  static void LoadBinaryTable(ByteView bytes) { LoadTableFromBinary(table_name(), bytes); }
  static std::string GetTableJson() { return Table::GetTableJson(table_name()); }
  static std::string GetTableJsonByKey(std::string_view key) { return Table::GetTableJsonByKey(table_name(), key); }
};

template <class Self, class KeyType, class RowType>
const Self TableOf<Self, KeyType, RowType>::pkg{};

}  // namespace kest::setting
