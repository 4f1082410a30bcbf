// A template's parts by key, and the relays from a panel's animation events to the event OnAnimationEnd.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/animation/animation_clip.h"
#include "engine/node.h"
#include "engine/render/material.h"

namespace kest {

// A template gives, for each kind of part, the parts and their keys in the same order:
//
//   "UIContainer": { "Text_": ["@./title:Text"], "keyText_": ["title"] }
class UIContainer final : public engine::Component {
 public:
  using Directory = OrderedMap<std::string, Handle<Object>>;

  std::vector<Handle<engine::Node>> Object_, Transform_;
  std::vector<Handle<engine::Component>> Rect_, Text_, Image_, Button_, InputField_, RawImage_, ScrollView_, ScrollBar_,
      Slider_, Toggle_, ToggleGroup_, DropDown_, MeshRenderer_, Canvas_, CanvasGroup_, Raycaster_, LayoutGroup_;
  std::vector<std::shared_ptr<engine::Material>> Material_;
  std::vector<std::string> keyObject_, keyTransform_, keyRect_, keyText_, keyImage_, keyButton_, keyInputField_,
      keyRawImage_, keyScrollView_, keyScrollBar_, keySlider_, keyToggle_, keyToggleGroup_, keyDropDown_,
      keyMeshRenderer_, keyMaterial_, keyCanvas_, keyCanvasGroup_, keyRaycaster_, keyLayoutGroup_;
  KEST_FIELDS(Object_, keyObject_, Transform_, keyTransform_, Rect_, keyRect_, Text_, keyText_, Image_, keyImage_,
              Button_, keyButton_, InputField_, keyInputField_, RawImage_, keyRawImage_, ScrollView_, keyScrollView_,
              ScrollBar_, keyScrollBar_, Slider_, keySlider_, Toggle_, keyToggle_, ToggleGroup_, keyToggleGroup_,
              DropDown_, keyDropDown_, MeshRenderer_, keyMeshRenderer_, Material_, keyMaterial_, Canvas_, keyCanvas_,
              CanvasGroup_, keyCanvasGroup_, Raycaster_, keyRaycaster_, LayoutGroup_, keyLayoutGroup_);

  // Built at first use; later changes of the lists are not seen.
  const Directory& values();
  // The window's name is the node's, without "(Clone)".
  void ani(const engine::AnimationEvent& anim_event) const;

  static void describe(Class<UIContainer>& c);

 private:
  std::optional<Directory> dict_;
};

class AnimatorHelper final : public engine::Component {
 public:
  void ani(const engine::AnimationEvent& anim_event) const;

  static void describe(Class<AnimatorHelper>& c);
};

}  // namespace kest
