// A table's stored forms. The first byte picks the table; the rest is read as the binary form and as JSON.
#include "tables/all_tables.h"
#include "word_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest;
  using setting::Table;
  if (size == 0) return 0;
  static const std::vector<std::string> names = Table::names();
  const std::string& name = names[data[0] % names.size()];
  const ByteView content(data + 1, size - 1);

  Bytes converted;
  try {
    Table::LoadTableFromBinary(name, content);
  } catch (const FormatError&) {
    // It may be JSON.
  }
  try {
    converted = Table::json_to_binary(name, as_text(content));
  } catch (const FormatError&) {
    // Refused, as it should be.
  }
  // What the writer makes, the reader must take.
  Table::LoadTableFromBinary(name, converted);
  setting::for_each_table([]<class T>(const T&) { T::data.clear(); });
  return 0;
}
