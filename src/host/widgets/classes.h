#pragma once

namespace kest {

void register_widget_classes();

}  // namespace kest
