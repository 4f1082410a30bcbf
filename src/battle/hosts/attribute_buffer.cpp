/*
 * Fills the two property maps entry by entry through a script-callable operation; an index outside
 * 0 and 1, or a repeated key, throws.
 */
#include "battle/hosts/attribute_buffer.h"

#include "base/describe.h"
#include "base/format.h"

namespace kest {

void AttributeBuffer::add_attribute(int idx, std::int32_t key, Value value) {
  if (!checked_at(attributes_, idx).add(key, std::move(value))) {
    throw ArgumentError(format_text("tutorial fighter {0} has property {1} twice", idx, key));
  }
}

void AttributeBuffer::describe(Class<AttributeBuffer>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, add_attribute, get_attributes);
}

}  // namespace kest
