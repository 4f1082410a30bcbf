#pragma once

#include <cstddef>

namespace kest {

struct ListExtension {
  // The action may change the list: what it appends is visited too. It gets a copy of each item.
  template <class List, class Visit>
  static void SmartForEach(const List& list, Visit&& action) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto item = list[i];
      action(item);
    }
  }
};

}  // namespace kest
