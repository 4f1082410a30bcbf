// The state of one video. The engine decodes none: whatever does keeps `texture` filled while it plays.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/component.h"

namespace kest::engine {

class VideoPlayer final : public Component {
 public:
  std::string url;
  bool playing = true;
  bool loop = false;
  std::shared_ptr<Texture> texture;  // the current frame; null before the first
  KEST_FIELDS(url, playing, loop, texture);
};

}  // namespace kest::engine
