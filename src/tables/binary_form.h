// The values of the tables' binary form. Numbers are four little-endian bytes, a flag one byte, a text its length
// (seven bits a byte, lowest first) and UTF-8, a list its count and its elements.
#pragma once

#include "tables/table.h"

namespace kest::setting {

// Data that ends early or announces more than it holds is a FormatError.
class BinaryReader {
 public:
  explicit BinaryReader(ByteView bytes) : rest_(bytes), size_(bytes.size()) {}

  bool at_end() const { return rest_.empty(); }

  void read(std::int32_t& number);
  void read(float& number);
  void read(bool& flag);
  void read(std::string& text);
  void read(TranslatedText& text) { read(text.id); }
  template <class T>
  void read(std::vector<T>& list) {
    list.resize(read_count());
    for (T& item : list) read(item);
  }

 private:
  ByteView take(std::size_t count);
  std::size_t read_count();
  std::size_t read_text_length();
  [[noreturn]] void fail(std::string_view reason) const;

  ByteView rest_;
  std::size_t size_;
};

class BinaryWriter {
 public:
  Bytes bytes;

  void write(std::int32_t number);
  void write(float number);
  void write(bool flag);
  void write(const std::string& text);
  void write(const TranslatedText& text) { write(text.id); }
  template <class T>
  void write(const std::vector<T>& list) {
    write(static_cast<std::int32_t>(list.size()));
    for (const T& item : list) write(item);
  }
};

}  // namespace kest::setting
