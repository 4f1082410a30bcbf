// A CachePool for each key, with the time of its last use. A subclass hears of every take and return.
#pragma once

#include <string>

#include "base/format.h"
#include "base/ordered_map.h"
#include "core/pools/cache_pool.h"
#include "engine/time.h"

namespace kest {

template <class K, class T>
class MultiCachePool : public ICachePool<T> {
 public:
  class SubPool : public CachePool<T> {
   public:
    SubPool(K key, ICachePool<T>& parent, int max_size)
        : CachePool<T>(&parent, max_size),
          key_(std::move(key)),
          uni_key_(format_text("{0}:{1}", type_name(typeid(parent)), key_)) {}

    K key_;
    float latest_time_ = 0;  // game time
    std::string uni_key_;
  };

  // Only the limit for each key is enforced.
  MultiCachePool(int max_size, int sub_max_size) : sub_max_size_(sub_max_size), max_size_(max_size) {}
  MultiCachePool(const MultiCachePool&) = delete;
  MultiCachePool& operator=(const MultiCachePool&) = delete;

  // Made if it is missing.
  SubPool& operator[](const K& key) {
    SubPool* pool = pools_.get(key);
    return pool ? *pool : pools_.set(key, SubPool(key, *this, sub_max_size_));
  }

  T get(const K& key) {
    SubPool* pool = pools_.get(key);
    if (!pool) return T();
    pool->latest_time_ = engine::Time::now();
    return pool->get();
  }

  // False if the value is empty or the key's ring is full.
  bool release(const K& key, T value) {
    if (!value) return false;
    SubPool& pool = (*this)[key];
    pool.latest_time_ = engine::Time::now();
    return pool.release(std::move(value));
  }

  void mark_used(const K& /*key*/, const T& /*value*/) {}

  int size() const {
    int total = 0;
    for (const auto& [key, pool] : pools_) total += pool.size();
    return total;
  }

  void debug(OrderedMap<std::string, int>& sizes) const {
    sizes.clear();
    for (const auto& [key, pool] : pools_) sizes.set(pool.uni_key_, pool.size());
  }

  bool on_get(const T& /*value*/) override { return true; }
  bool on_release(const T& /*value*/, bool /*kept*/) override { return true; }

 protected:
  OrderedMap<K, SubPool> pools_;
  int sub_max_size_;
  int max_size_;
};

}  // namespace kest
