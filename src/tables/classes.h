#pragma once

namespace kest {

void register_table_classes();

}  // namespace kest
