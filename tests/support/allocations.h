#pragma once

#include <cstddef>

namespace kest::test {

// How many blocks this thread has taken from `new` and `malloc` since the first call.
std::size_t allocation_count();

}  // namespace kest::test
