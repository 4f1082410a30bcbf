/*
 * Loads, dumps and packs tables by name, through one handler per table type kept in a registry.
 * The JSON and binary forms both go through the row's field list, so the order of that list is
 * also the layout of the binary form. JSON is parsed into a whole list of rows before the first is
 * stored, while binary rows are stored one by one as they are read. Rows keep text ids, and a dump
 * resolves them in the table language of that moment.
 */
#include "tables/table.h"

#include <atomic>

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/console.h"
#include "tables/all_tables.h"
#include "tables/binary_form.h"

namespace kest::setting {
namespace {

constexpr int kJsonIndent = 2;

// Socket threads read it when they resolve a server's text.
std::atomic<engine::DeviceLanguage> system_langeuage_type = engine::DeviceLanguage::English;

template <class Key>
Key parse_key(std::string_view text) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return Key(text);
  } else {
    // Text that is no number stops the load, where a fallback of 0 would file the row under a key
    // that nobody wrote.
    if (const auto key = parse_number<Key>(text)) return *key;
    throw FormatError(format_text("the key \"{0}\" is not an integer", text));
  }
}

// An absent or null member keeps the column's default.
template <class Cell>
void read_cell(const Value& row, std::string_view column, Cell& cell) {
  try {
    if (const Value member = json_member(row, column); !member.is_nil()) cell = member.as<Cell>();
  } catch (const CastError& error) {
    // Only the column is known here; rows_from_json puts the row in front, which gives messages
    // such as: row "7", column Name: and then the cast error.
    throw FormatError(format_text("column {0}: {1}", column, error.what()));
  }
}

// Only the id is stored, so loading needs no text table and a later change of language still takes
// effect.
void read_cell(const Value& row, std::string_view column, TranslatedText& cell) { read_cell(row, column, cell.id); }

template <class T>
using Rows = std::vector<std::pair<typename T::Key, typename T::DataStruct>>;

template <class T>
Rows<T> rows_from_json(std::string_view json) {
  const Value document = parse_json(json);
  if (!document.is<Value::Map>()) throw FormatError("a table must be one JSON object");
  Rows<T> rows;
  for (const auto& [key, object] : document.entries()) {
    // A bad key throws outside the try block below, as its message already holds the key's text.
    // The reference into the vector holds for this round only, since the next emplace_back may
    // move the rows.
    auto& row = rows.emplace_back(parse_key<typename T::Key>(key.to_string()), typename T::DataStruct()).second;
    try {
      for_each_field(row, [&](std::string_view column, auto& cell) { read_cell(object, column, cell); });
    } catch (const FormatError& error) {
      throw FormatError(format_text("row \"{0}\", {1}", key, error.what()));
    }
  }
  return rows;
}

// The plain columns, then the translated ones.
template <class Row>
Value row_to_json(const std::shared_ptr<const Row>& row) {
  if (!row) return {};
  ValueMap plain;
  ValueMap translated;
  for_each_field(*row, [&]<class Cell>(std::string_view column, const Cell& cell) {
    if constexpr (std::is_same_v<Cell, TranslatedText>) {
      translated.emplace_back(column, cell.text());
    } else {
      plain.emplace_back(column, to_value(cell));
    }
  });
  plain.insert(plain.end(), translated.begin(), translated.end());
  return Value(std::move(plain));
}

// What can be done with a table without knowing its row type.
class Forms {
 public:
  virtual ~Forms() = default;
  virtual void load_json(std::string_view json) const = 0;
  virtual void load_binary(ByteView bytes) const = 0;
  virtual Value all_rows() const = 0;
  virtual Value one_row(std::string_view key) const = 0;
  virtual Bytes json_to_binary(std::string_view json) const = 0;
};

template <class T>
class FormsOf final : public Forms {
 public:
  void load_json(std::string_view json) const override {
    for (auto& [key, row] : rows_from_json<T>(json)) store(key, std::move(row));
  }

  void load_binary(ByteView bytes) const override {
    // There is neither a row count nor a column name in this form: key and cells follow one
    // another until the bytes run out. A column added or moved in the row struct therefore needs
    // the files packed anew.
    for (BinaryReader reader(bytes); !reader.at_end();) {
      typename T::Key key{};
      typename T::DataStruct row;
      reader.read(key);
      for_each_field(row, [&](std::string_view, auto& cell) { reader.read(cell); });
      store(key, std::move(row));
    }
  }

  Value all_rows() const override {
    ValueMap rows;
    for (const auto& [key, row] : T::data) rows.emplace_back(key, row_to_json(row));
    return Value(std::move(rows));
  }

  // The temporary key lives until the whole expression is done, so a view of it in the lookup
  // stays valid. For a table with integer keys, a text that is no integer throws FormatError
  // instead of giving null.
  Value one_row(std::string_view key) const override { return row_to_json(T::pkg[parse_key<typename T::Key>(key)]); }

  Bytes json_to_binary(std::string_view json) const override {
    BinaryWriter writer;
    // Going through the loader's own parser writes absent columns with their defaults, which the
    // binary form needs as it cannot skip a cell.
    for (const auto& [key, row] : rows_from_json<T>(json)) {
      writer.write(key);
      for_each_field(row, [&](std::string_view, const auto& cell) { writer.write(cell); });
    }
    return std::move(writer.bytes);
  }

 private:
  static void store(const typename T::Key& key, typename T::DataStruct row) {
    T::data.set(key, std::make_shared<const typename T::DataStruct>(std::move(row)));
  }
};

const OrderedMap<std::string, std::unique_ptr<Forms>>& tables() {
  // Built at the first call, and by one thread only if several come at once.
  static const auto by_name = [] {
    OrderedMap<std::string, std::unique_ptr<Forms>> made;
    for_each_table([&]<class T>(const T&) { made.add(T::table_name(), std::make_unique<FormsOf<T>>()); });
    return made;
  }();
  return by_name;
}

const Forms* find_table(std::string_view name) {
  const auto* found = tables().get(name);
  return found ? found->get() : nullptr;
}

}  // namespace

void Table::set_current_language_type(engine::DeviceLanguage language) {
  system_langeuage_type = language;
  engine::Console::log("语言为" + enum_name(language));
}

engine::DeviceLanguage Table::get_current_language_type() { return system_langeuage_type; }

void Table::LoadTableFromJson(std::string_view table_name, std::string_view json) {
  if (const Forms* table = find_table(table_name)) table->load_json(json);
}

void Table::LoadTableFromBinary(std::string_view table_name, ByteView bytes) {
  if (const Forms* table = find_table(table_name)) table->load_binary(bytes);
}

std::string Table::GetTableJson(std::string_view table_name) {
  const Forms* table = find_table(table_name);
  return table ? to_json(table->all_rows(), kJsonIndent) : "";
}

std::string Table::GetTableJsonByKey(std::string_view table_name, std::string_view key) {
  const Forms* table = find_table(table_name);
  return table ? to_json(table->one_row(key), kJsonIndent) : "";
}

std::vector<std::string> Table::names() {
  std::vector<std::string> result;
  for (const auto& [name, table] : tables()) result.push_back(name);
  return result;
}

Bytes Table::json_to_binary(std::string_view table_name, std::string_view json) {
  const Forms* table = find_table(table_name);
  if (!table) throw ArgumentError(format_text("there is no table named {0}", table_name));
  return table->json_to_binary(json);
}

}  // namespace kest::setting
