// A ring of idle values, first in, first out, that tells its parent of every take and return.
// `T` is a value that can be empty: a Handle or a shared_ptr.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace kest {

template <class T>
class ICachePool {
 public:
  virtual ~ICachePool() = default;
  virtual bool on_get(const T& value) = 0;
  // Also for a value that a full ring has refused, which the parent may then destroy.
  virtual bool on_release(const T& value, bool kept) = 0;
};

template <class T>
class CachePool {
 public:
  // The parent may be null; otherwise it must outlast the pool.
  CachePool(ICachePool<T>* parent, int max_size)
      : parent_(parent), caches_(static_cast<std::size_t>(std::max(max_size, 0))) {}

  int size() const { return size_; }
  bool can_delete() const { return size_ == 0; }

  // False if the ring is full.
  bool release(T value) {
    const bool kept = size_ < std::ssize(caches_);
    if (kept) caches_[slot(size_++)] = value;
    if (parent_) parent_->on_release(value, kept);
    return kept;
  }

  // The oldest value that is not empty, or an empty one.
  T get() {
    while (size_ > 0) {
      if (T value = pop()) {
        if (parent_) parent_->on_get(value);
        return value;
      }
    }
    return T();
  }

  // The oldest `num` values; all, if it is negative.
  std::vector<T> get_caches(int num = -1) const {
    std::vector<T> values;
    for (int i = 0; i < size_ && i != num; ++i) values.push_back(caches_[slot(i)]);
    return values;
  }

  // Takes out what `get_caches` gives. The parent is not told, here or by `remove`.
  std::vector<T> shrink(int num = -1) {
    std::vector<T> values = get_caches(num);
    for (std::size_t i = 0; i < values.size(); ++i) pop();
    return values;
  }

  bool remove(const T& value) {
    int place = 0;
    while (place < size_ && !(caches_[slot(place)] == value)) ++place;
    if (place == size_) return false;
    for (; place > 0; --place) std::swap(caches_[slot(place)], caches_[slot(place - 1)]);
    pop();
    return true;
  }

 private:
  std::size_t slot(int place) const { return (head_ + static_cast<std::size_t>(place)) % caches_.size(); }

  T pop() {
    T oldest = std::exchange(caches_[head_], T());
    head_ = slot(1);
    --size_;
    return oldest;
  }

  ICachePool<T>* parent_;
  std::vector<T> caches_;
  std::size_t head_ = 0;
  int size_ = 0;
};

}  // namespace kest
