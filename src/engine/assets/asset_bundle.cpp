/*
 * Reads assets out of zip archives by path and keeps them for later calls. load() wraps fetch(),
 * which hands read_asset() a callback for the paths that the asset refers to; fetch_referred()
 * seeks these in the same bundle first and then in the other open ones, in the order of their
 * opening. One service, shared by the bundles, lists them and holds the chain of paths being read.
 * An Error thrown in a nested fetch passes up to the load() that began it, which logs it and
 * returns null.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/zip_reader.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace kest::engine {
namespace {

struct OpenBundles final : Service {
  std::vector<Handle<AssetBundle>> bundles;
  ReferenceChain chain;
};

bool is_of(const Object& asset, const TypeInfo* type) {
  const TypeInfo* actual = find_type(typeid(asset));
  return !type || (actual && actual->is_a(*type));
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::open(const std::string& address, std::uint64_t offset) {
  return std::make_shared<AssetBundle>(address, ZipReader::from_file(Application::resolve(address), offset));
}

AssetBundle::AssetBundle(std::string address, std::unique_ptr<ZipReader> archive)
    : address_(std::move(address)), archive_(std::move(archive)) {
  auto& open = service<OpenBundles>().bundles;
  std::erase(open, Handle<AssetBundle>());
  open.emplace_back(this);
}

// Defined here because destroying `archive_` needs the full ZipReader, which the header only
// declares.
AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::asset_paths() const {
  return archive_ ? archive_->names() : std::vector<std::string>();
}

bool AssetBundle::contains(std::string_view path) const { return archive_ && archive_->contains(path); }

bool AssetBundle::holds_scene() const {
  return std::ranges::any_of(asset_paths(), [](const auto& path) { return asset_kind(path) == AssetKind::Scene; });
}

std::shared_ptr<Object> AssetBundle::load(const std::string& path, const TypeInfo* type) {
  // This also covers an unloaded bundle, so fetch() can rely on `archive_`.
  if (!contains(path)) return nullptr;
  try {
    auto asset = fetch(path);
    // An asset of another type gives null without a log entry, but stays in `loaded_` for a later
    // call.
    return is_of(*asset, type) ? asset : nullptr;
  } catch (const Error& error) {
    Console::error(address_ + ": " + error.what());
    return nullptr;
  }
}

AssetBundle::Assets AssetBundle::load_all(const TypeInfo* type) {
  Assets all;
  for (const std::string& path : asset_paths()) {
    if (auto asset = load(path, type)) all.push_back(std::move(asset));
  }
  return all;
}

Request<std::shared_ptr<Object>> AssetBundle::load_async(std::string path, const TypeInfo* type) {
  // The function shares the bundle, which therefore outlives a caller that lets go of it early.
  return Request<std::shared_ptr<Object>>(
      [self = share(*this), path = std::move(path), type] { return self->load(path, type); });
}

Request<AssetBundle::Assets> AssetBundle::load_all_async() {
  return Request<Assets>([self = share(*this)] { return self->load_all(); });
}

std::shared_ptr<Object> AssetBundle::fetch(const std::string& path) {
  if (const auto* known = loaded_.get(path)) return *known;
  // The asset enters `loaded_` only after read_asset() returns, so a reference that leads back to
  // it would not find it there. The link keeps the path on the chain during that time.
  const ReferenceChain::Link link(service<OpenBundles>().chain, path);
  const auto source = [this](const std::string& other) { return fetch_referred(other); };
  return loaded_.set(path, read_asset(path, archive_->read(path), source));
}

std::shared_ptr<Object> AssetBundle::fetch_referred(const std::string& path) {
  if (contains(path)) return fetch(path);
  for (const auto& other : service<OpenBundles>().bundles) {
    // The asset is kept by the bundle that holds it, not by the one that asked.
    if (other && other->contains(path)) return other->fetch(path);
  }
  throw FormatError("no open bundle holds " + path);
}

void AssetBundle::unload() {
  // Without an archive contains() is false, so load() gives null and other bundles pass over this
  // one.
  archive_.reset();
  loaded_.clear();
}

// Letting go of one asset can leave those it referred to unused.
void AssetBundle::release_unused_assets() {
  // Rounds repeat until one releases nothing. If a texture is visited before the sprite that
  // shares it, its count is 2 in the first round; once the sprite has gone it is 1, and the second
  // round releases it.
  for (bool released = true; std::exchange(released, false);) {
    for (const auto& bundle : service<OpenBundles>().bundles) {
      if (!bundle) continue;
      for (auto entry = bundle->loaded_.begin(); entry != bundle->loaded_.end();) {
        const bool unused = entry->second.use_count() == 1;
        entry = unused ? bundle->loaded_.erase(entry) : std::next(entry);
        released |= unused;
      }
    }
  }
}

void AssetBundle::describe(Class<AssetBundle>& c) {
  KEST_GETTERS(c, address);
  KEST_OPERATIONS(c, asset_paths, contains);
  c.operation("load", [](AssetBundle& self, const std::string& path, const TypeInfo* type) {
     return self.load(path, type);
   }).defaults(nullptr);
  c.operation("load_all", [](AssetBundle& self, const TypeInfo* type) {
     return self.load_all(type);
   }).defaults(nullptr);
}

}  // namespace kest::engine
