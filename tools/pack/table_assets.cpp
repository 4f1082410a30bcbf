/*
 * Joins the row files of each table and emits the result as JSON and as binary. Files are visited
 * in path order, and each adds its rows to the JoinedTable of its name. The two forms are built
 * side by side, so they hold the same rows in the same order of files.
 */
#include "pack/table_assets.h"

#include "base/format.h"
#include "base/json.h"
#include "tables/table.h"

namespace kest::pack {
namespace {

constexpr std::string_view kFolder = "tables/";

struct JoinedTable {
  ValueMap rows;
  std::map<std::string, std::string> file_of_key;
  std::string binary;  // has no header, so the files' rows simply follow each other

  void add_file(const std::string& name, const std::string& path, std::string_view json) {
    const Value document = parse_json(json);
    if (!path.ends_with(".json") || !document.is<Value::Map>()) throw FormatError("not a .json file of rows by key");
    ValueMap own_rows = document.entries();
    // Keys that start with "//" are dropped before the check for duplicates, so several files may
    // use the same one.
    std::erase_if(own_rows, [](const auto& row) { return row.first.to_string().starts_with("//"); });
    for (const auto& row : own_rows) {
      // When the key is taken, emplace() changes nothing and returns the older entry, which names
      // the other file.
      const auto [known, is_new] = file_of_key.emplace(row.first.to_string(), path);
      if (!is_new) throw FormatError(format_text("row {0} is also in {1}", row.first, known->second));
      rows.push_back(row);
    }
    binary += as_text(setting::Table::json_to_binary(name, to_json(Value(std::move(own_rows)))));
  }
};

}  // namespace

TableAssets table_assets(const Files& source) {
  std::map<std::string, JoinedTable> tables;
  for (const auto& [path, json] : source) {
    if (!path.starts_with(kFolder)) continue;
    // The name ends at the first dot or slash after the folder: "tables/item.json" and
    // "tables/item/a.json" both belong to "item".
    const std::string name = path.substr(kFolder.size(), path.find_first_of("/.", kFolder.size()) - kFolder.size());
    try {
      tables[name].add_file(name, path, json);
    } catch (const Error& error) {
      throw FormatError(path + ": " + error.what());
    }
  }
  TableAssets assets;
  for (auto& [name, table] : tables) {
    assets.json["Assets/Table/" + name + "_1_gen.json"] = to_json(Value(std::move(table.rows)));
    assets.binary["Assets/Table/" + name + "_1_gen.bytes"] = std::move(table.binary);
  }
  return assets;
}

}  // namespace kest::pack
