/*
 * The extension of a path picks the reader: text and pictures are wrapped as they are, while the
 * other kinds are parsed as JSON and handed to a DocumentReader, which can ask the AssetSource for
 * further assets. An error in any of these steps leaves read_asset as a FormatError that begins
 * with the path. ReferenceChain keeps a stack of paths, by which nested reads can notice a circle.
 */
#include "engine/assets/asset_reader.h"

#include <algorithm>

#include "base/json.h"
#include "engine/assets/asset.h"
#include "engine/assets/document_reader.h"

namespace kest::engine {
namespace {

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view file_name(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// One side of the picture, from the header chunk that opens every PNG file.
int png_side(ByteView png, std::size_t at) {
  constexpr std::uint32_t kLongestSide = 16384;
  std::uint32_t side = 0;
  // The highest byte comes first: 00 00 01 00 gives 256. The sum stays unsigned, so the limit is
  // checked before the cast to int.
  for (const std::uint8_t byte : png.subspan(at, 4)) side = side << 8 | byte;
  if (side == 0 || side > kLongestSide) throw FormatError("a picture's sides are 1 to 16384 pixels long");
  return static_cast<int>(side);
}

std::shared_ptr<Object> read_picture(std::string name, std::string_view bytes) {
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  constexpr std::string_view kOpening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // The 8 extra bytes are the width at 16 and the height at 20, so both calls of png_side stay
  // inside the picture.
  if (bytes.size() < kOpening.size() + 8 || !bytes.starts_with(kOpening)) throw FormatError("not a PNG picture");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->png = to_bytes(bytes);
  sprite->width = png_side(sprite->png, kOpening.size());
  sprite->height = png_side(sprite->png, kOpening.size() + 4);
  return sprite;
}

std::shared_ptr<Object> read_text(std::string name, std::string bytes) {
  auto asset = std::make_shared<TextAsset>();
  asset->name = std::move(name);
  asset->text = std::move(bytes);
  return asset;
}

std::shared_ptr<Object> read_kind(AssetKind kind, std::string name, std::string bytes, const AssetSource& source) {
  if (kind == AssetKind::Text) return read_text(std::move(name), std::move(bytes));
  if (kind == AssetKind::Picture) return read_picture(std::move(name), bytes);
  const Value document = parse_json(bytes);
  DocumentReader reader(source);
  if (kind == AssetKind::Data) return reader.read_data(name, document);
  if (kind == AssetKind::Template) return reader.read_template(name, document);
  auto scene = std::make_shared<SceneAsset>();
  scene->name = std::move(name);
  scene->content = reader.read_scene(document);
  return scene;
}

}  // namespace

AssetKind asset_kind(std::string_view path) {
  if (path.ends_with(".png")) return AssetKind::Picture;
  if (path.ends_with(".prefab")) return AssetKind::Template;
  if (path.ends_with(".scene")) return AssetKind::Scene;
  for (const std::string_view extension : {".asset", ".mat", ".anim", ".controller", ".navmesh"}) {
    if (path.ends_with(extension)) return AssetKind::Data;
  }
  return AssetKind::Text;
}

std::string asset_name(std::string_view path) {
  const std::string_view file = file_name(path);
  // Only the last extension goes, and a name without a dot is kept whole.
  return std::string(file.substr(0, file.rfind('.')));
}

std::shared_ptr<Object> read_asset(const std::string& path, std::string bytes, const AssetSource& source) {
  try {
    return read_kind(asset_kind(path), asset_name(path), std::move(bytes), source);
  } catch (const Error& error) {
    throw FormatError(path + ": " + error.what());
  }
}

ReferenceChain::Link::Link(ReferenceChain& chain, const std::string& path) : chain_(chain) {
  constexpr std::size_t kLongest = 16;
  // Both checks come before the push: a constructor that throws gets no destructor call, so there
  // must be nothing to pop yet.
  if (std::ranges::count(chain.paths_, path) > 0) throw FormatError(path + " refers back to itself");
  if (chain.paths_.size() >= kLongest) throw FormatError("the references to " + path + " run too deep");
  chain.paths_.push_back(path);
}

}  // namespace kest::engine
