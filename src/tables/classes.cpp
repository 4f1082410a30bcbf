#include "tables/classes.h"

#include "base/describe.h"

namespace kest {

void register_table_classes() {}

}  // namespace kest
