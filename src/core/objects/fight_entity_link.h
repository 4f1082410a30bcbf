#pragma once

namespace kest {

// The fight's side of a scene object.
class IFightEntity {
 public:
  virtual ~IFightEntity() = default;
  virtual void OnRemoveObj() = 0;
};

}  // namespace kest
