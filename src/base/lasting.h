#pragma once

namespace kest {

// The one `T` of the process, made at first use and never destroyed: whatever dies at exit may still use it.
template <class T>
T& lasting() {
  static T* const state = new T;
  return *state;
}

}  // namespace kest
