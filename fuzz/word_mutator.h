// For the fuzzers of texts that name classes and fields. Random bytes hardly ever spell such a name, so every other
// change replaces one word of the input: a number by a wild one, and a name by another from the type registry.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/type_info.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace kest::fuzz {

inline std::vector<std::string_view> words_of(std::string_view text) {
  const auto in_word = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-'; };
  std::vector<std::string_view> words;
  for (auto end = text.begin(); end != text.end();) {
    const auto begin = std::find_if(end, text.end(), in_word);
    end = std::find_if_not(begin, text.end(), in_word);
    if (begin != end) words.emplace_back(begin, end);
  }
  return words;
}

// What may stand in for the last of `words`. A field belongs to the class that was named last before it.
inline std::vector<std::string> alternatives(std::span<const std::string_view> words) {
  const std::string_view word = words.back();
  if (word.front() == '-' || std::isdigit(static_cast<unsigned char>(word.front()))) {
    return {"0", "-1", "1e-30", "3e38", "-3e38", "1e300", "65535", "2147483647", "-2147483648", "NaN"};
  }
  std::vector<std::string> names;
  if (const TypeInfo* named = find_type(word)) {
    while (named->base) named = named->base;
    for (const TypeInfo* type : all_types()) {
      if (type->is_a(*named)) names.push_back(type->name);
    }
  } else if (const auto owner = std::find_if(words.rbegin(), words.rend(), [](auto name) { return find_type(name); });
             owner != words.rend()) {
    for (const Field* field : find_type(*owner)->data_fields()) names.push_back(field->name);
  }
  return names;
}

inline std::size_t mutate_words(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(as_text({data, size}));
  auto words = words_of(text);
  if (words.empty() || random() % 2) return LLVMFuzzerMutate(data, size, max_size);
  words.resize(1 + random() % words.size());
  const auto choices = alternatives(words);
  if (choices.empty()) return LLVMFuzzerMutate(data, size, max_size);
  text.replace(words.back().data() - text.data(), words.back().size(), choices[random() % choices.size()]);
  return text.copy(reinterpret_cast<char*>(data), max_size);
}

}  // namespace kest::fuzz

// libFuzzer finds it by its name; a program includes this header once.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  return kest::fuzz::mutate_words(data, size, max_size, seed);
}
