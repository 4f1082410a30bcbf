// The things that bundles hold. An asset is any Object: one of the classes here, a template (a Node outside the scene),
// or a registered class filled from JSON. Whoever uses one shares it, so a component declares an asset field as
// `std::shared_ptr<Sprite> sprite;`. Everyone gets the same object: copy it before changing it.
#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/fields.h"
#include "base/object.h"

namespace kest::engine {

class Node;

class Asset : public Object {
 public:
  // The file's name without its last extension, unless the file states another.
  std::string name;
  KEST_FIELDS(name);
};

// The bytes of a file, whatever they are.
class TextAsset final : public Asset {
 public:
  std::string text;
  KEST_FIELDS(text);

  ByteView bytes() const { return as_bytes(text); }
};

// A PNG picture, still encoded: only the display needs its pixels.
class Texture : public Asset {
 public:
  int width = 0;
  int height = 0;
  KEST_FIELDS(width, height);

  Bytes png;
};

// Every picture file loads as a sprite, and so serves as a texture too.
class Sprite final : public Texture {};

class SceneAsset final : public Asset {
 public:
  // Its children are the scene's roots.
  std::shared_ptr<Node> content;
};

}  // namespace kest::engine
