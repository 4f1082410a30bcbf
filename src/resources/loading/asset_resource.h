// A hold on one loaded asset. Make it with std::make_shared and give it to the ResourceLoader to fill. Letting go is
// explicit: without `destroy` the asset stays loaded for the whole run.
#pragma once

#include <optional>

#include "resources/loading/asset_object.h"

namespace kest {

class AssetResource final : public Object {
 public:
  // A handle whose hold ends with the owner's life; its user does not call `destroy`.
  static std::shared_ptr<AssetResource> create(Handle<Object> owner);

  void set_obj(AssetObject& record);
  const std::shared_ptr<AssetObject>& get_obj() const { return obj_; }
  // Null while nothing is held, and for a scene.
  std::shared_ptr<Object> asset_() const { return obj_ ? obj_->get_obj_() : nullptr; }
  // Null also if the asset is of another class.
  template <class T>
  std::shared_ptr<T> asset_as() const {
    return std::dynamic_pointer_cast<T>(asset_());
  }
  void destroy();

  static void describe(Class<AssetResource>& c);

 private:
  std::shared_ptr<AssetObject> obj_;
  std::optional<Handle<Object>> referrence_;  // the owner, if it was made with one
};

}  // namespace kest
