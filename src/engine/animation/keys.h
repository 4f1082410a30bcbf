#pragma once

#include <algorithm>
#include <vector>

namespace kest::engine {

// Mixes the two keys around `time` with `mix(earlier, later, part)`. There must be at least one key.
template <class Key, class Mix>
auto sample_keys(const std::vector<Key>& keys, float time, Mix mix) {
  const auto later = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (later == keys.begin()) return mix(keys.front(), keys.front(), 0.0f);
  if (later == keys.end()) return mix(keys.back(), keys.back(), 0.0f);
  const Key& earlier = *(later - 1);
  return mix(earlier, *later, (time - earlier.time) / (later->time - earlier.time));
}

}  // namespace kest::engine
