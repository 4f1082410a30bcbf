/*
 * Counts allocations per thread through the sanitizer's malloc hooks.
 */
#include "support/allocations.h"

#include <sanitizer/allocator_interface.h>

namespace kest::test {
namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t allocation_count() {
  // The static initialiser installs the hooks once, on the first call from whichever thread.
  [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});
  return allocations;
}

}  // namespace kest::test
