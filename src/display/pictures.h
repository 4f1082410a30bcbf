// The textures of the game's pictures, made at first use and dropped once the game has let go of the asset.
#pragma once

#include <map>
#include <memory>

#include "display/gl/objects.h"
#include "engine/assets/asset.h"

namespace kest::display {

class Pictures {
 public:
  Pictures();

  // Plain white for no picture, and, after one warning, for one that cannot be decoded.
  const gl::Texture& of(const std::shared_ptr<engine::Texture>& picture);
  // A white disc with a soft edge.
  const gl::Texture& dot() const { return dot_; }
  // Between frames.
  void forget_unused();

 private:
  gl::Texture white_, dot_;
  std::map<std::weak_ptr<engine::Texture>, std::unique_ptr<gl::Texture>, std::owner_less<>> textures_;
};

}  // namespace kest::display
