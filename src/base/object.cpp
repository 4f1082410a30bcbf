#include "base/object.h"

namespace kest {

Object::~Object() {
  if (life_) life_->alive = false;
}

void Object::end_life() { life()->alive = false; }

void Object::begin_new_life() {
  if (!life_) return;
  // A life that nobody else remembers serves again, which spares a warm pool the allocation.
  life_->alive = life_.use_count() == 1;
  if (!life_->alive) life_.reset();
}

const std::shared_ptr<Life>& Object::life() const {
  if (!life_) life_ = std::make_shared<Life>();
  return life_;
}

}  // namespace kest
