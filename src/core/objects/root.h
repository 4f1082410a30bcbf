// The base of pooled entities. Deletion has two steps: the entity is marked, and its manager deletes it later.
#pragma once

#include "base/object.h"

namespace kest {

class Root : public Object {
 public:
  virtual void start_delete_self() { is_deleteing_ = true; }
  // With `back_pool`, what the entity holds goes back to the pools.
  virtual void delete_self(bool /*back_pool*/) { is_delete_ = true; }

  bool is_deleteing() const { return is_deleteing_; }
  bool is_deleted() const { return is_delete_; }
  // Marked or deleted.
  bool is_leaving() const { return is_deleteing_ || is_delete_; }

  static void describe(Class<Root>& c);

 protected:
  void clear_delete_marks() { is_deleteing_ = is_delete_ = false; }

 private:
  bool is_delete_ = false;
  bool is_deleteing_ = false;
};

}  // namespace kest
