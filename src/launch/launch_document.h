// Reads the launcher's small JSON documents into their records. A key that is absent leaves its field as it is.
// A document that cannot be read is logged under its name and changes nothing; the result is then false.
#pragma once

#include <string>

#include "base/files.h"
#include "base/json.h"
#include "engine/assets/asset.h"
#include "engine/assets/builtin_assets.h"
#include "engine/console.h"

namespace kest {

template <class Record, class ReadText>
bool read_launch_document(const std::string& name, Record& record, ReadText read_text) {
  try {
    const Value document = parse_json(read_text());
    if (!document.is<Value::Map>()) throw FormatError("it is not a JSON object");
    Record filled = record;
    for_each_field(filled, [&]<class Member>(std::string_view key, Member& field) {
      if (const Value value = json_member(document, key); !value.is_nil()) field = value.as<Member>();
    });
    record = std::move(filled);
    return true;
  } catch (const Error& failure) {
    engine::Console::error(name + " is ignored: " + failure.what());
    return false;
  }
}

template <class Record>
bool read_launch_file(const std::string& path, Record& record) {
  return read_launch_document(path, record, [&] { return read_file(path); });
}

// Also false, and silent, if there is no such built-in asset.
template <class Record>
bool read_launch_asset(const std::string& name, Record& record) {
  const auto asset = engine::BuiltinAssets::load<engine::TextAsset>(name);
  return asset && read_launch_document("the built-in asset " + name, record, [&] { return asset->text; });
}

}  // namespace kest
