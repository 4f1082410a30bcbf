/*
 * Loads the protocol library at first use and looks up its functions by name, filling one table
 * that all callers share.
 */
#include "net/archive/native_library.h"

#include <dlfcn.h>

#include <filesystem>

#include "base/errors.h"
#include "net/archive/ar.h"

namespace kest {
namespace {

std::string file_name() { return "lib" + std::string(Ar::DLL) + ".so"; }

template <class Function>
void find_function(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw IoError(file_name() + " has no function " + name);
}

NativeLibrary load() {
  // A program at /opt/kest/bin/server looks for /opt/kest/lib/libmirelnet.so, whatever the working
  // directory.
  const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / file_name();
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw IoError(std::string("cannot load the protocol library: ") + dlerror());

  NativeLibrary functions{};
#define KEST_FIND(name) find_function(library, #name, functions.name);
#define KEST_FIND_BOTH(name, Type) KEST_FIND(ar_write_##name) KEST_FIND(ar_read_##name)
  // The table's members are declared from these same two lists, so a function added to a list is
  // both declared and looked up.
  KEST_NATIVE_FUNCTIONS(KEST_FIND)
  MIRELNET_VALUES(KEST_FIND_BOTH)
  return functions;
}

}  // namespace

const NativeLibrary& NativeLibrary::get() {
  // If load() throws, the table stays unset and the next call tries again.
  static const NativeLibrary functions = load();
  return functions;
}

}  // namespace kest
