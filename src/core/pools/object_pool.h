// A stack of at most `capacity` idle values, and a factory for when it is empty.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace kest {

template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(std::function<T()> factory, int capacity = 13)
      : factory_(std::move(factory)), capacity_(capacity) {}

  T fetch_object() { return object_pool_.empty() ? factory_() : pop(); }

  // False if the pool is full.
  bool restore_object(T object) {
    if (std::ssize(object_pool_) >= capacity_) return false;
    object_pool_.push_back(std::move(object));
    return true;
  }

  // Drops all but `remainder` idle values, the latest first, and shows each to `callback`.
  void release_object(int remainder = 0, const std::function<void(T)>& callback = {}) {
    while (std::ssize(object_pool_) > std::max(remainder, 0)) {
      T object = pop();
      if (callback) callback(std::move(object));
    }
  }

 private:
  T pop() {
    T latest = std::move(object_pool_.back());
    object_pool_.pop_back();
    return latest;
  }

  std::vector<T> object_pool_;
  std::function<T()> factory_;
  int capacity_;
};

}  // namespace kest
