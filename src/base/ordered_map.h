// A hash map that is walked in the order in which its keys were first stored. Entries never move, so a reference or
// an iterator stays valid until its own entry is erased. Text keys can be looked up by std::string_view.
#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/errors.h"

namespace kest {

template <class Key, class Mapped>
class OrderedMap {
  using Entries = std::list<std::pair<const Key, Mapped>>;
  // The index refers to the text that the entry holds.
  using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = typename Entries::value_type;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) set(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Lookup& key) const { return index_.contains(key); }

  // The key's value, or null.
  Mapped* get(const Lookup& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const Mapped* get(const Lookup& key) const { return const_cast<OrderedMap*>(this)->get(key); }

  Mapped& at(const Lookup& key) {
    if (Mapped* value = get(key)) return *value;
    throw IndexError("the key is not in the map");
  }
  const Mapped& at(const Lookup& key) const { return const_cast<OrderedMap*>(this)->at(key); }

  Mapped& operator[](const Lookup& key) {
    Mapped* value = get(key);
    return value ? *value : append(key, Mapped{});
  }

  // A key that is already there keeps its place.
  Mapped& set(const Lookup& key, Mapped value) {
    Mapped* stored = get(key);
    return stored ? *stored = std::move(value) : append(key, std::move(value));
  }

  // False, and no change, if the key is already there.
  bool add(const Lookup& key, Mapped value) {
    if (contains(key)) return false;
    append(key, std::move(value));
    return true;
  }

  // A value dies only after the map is in order again, since its destructor may come back here.
  iterator erase(const_iterator entry) {
    index_.erase(entry->first);
    const iterator next = std::next(entries_.erase(entry, entry));
    Entries leaving;
    leaving.splice(leaving.end(), entries_, entry);
    return next;
  }
  bool erase(const Lookup& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    erase(const_iterator(found->second));
    return true;
  }
  void clear() { *this = OrderedMap(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  Mapped& append(const Lookup& key, Mapped value) {
    const auto entry = entries_.emplace(entries_.end(), Key(key), std::move(value));
    index_.emplace(entry->first, entry);
    return entry->second;
  }

  Entries entries_;
  std::unordered_map<Lookup, iterator> index_;
};

}  // namespace kest
