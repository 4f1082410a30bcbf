/*
 * Merges a template's paired lists of parts and keys into one directory, so that a part is found
 * by key whatever its kind. The directory is built on first request and then kept. Apart from
 * that, two components turn an animation event into OnAnimationEnd with a window name, the clip
 * and the event's text, and they differ in how they form the window name.
 */
#include "host/widgets/ui_container.h"

#include "base/describe.h"
#include "core/events/event_mng.h"
#include "engine/console.h"

namespace kest {

// Of two parts with one key, the one entered later counts.
const UIContainer::Directory& UIContainer::values() {
  if (dict_) return *dict_;
  Directory directory;
  const auto enter = [&](const std::vector<std::string>& keys, const auto& parts) {
    // The keys drive the loop: parts beyond the last key are left out, and a key without a part is
    // left to checked_at.
    for (std::size_t i = 0; i < keys.size(); ++i) directory.set(keys[i], checked_at(parts, static_cast<long long>(i)));
  };
  // The order of these calls settles keys shared between kinds, so it must be kept: "title" in
  // both keyImage_ and keyText_ gives the text.
  enter(keyObject_, Object_);
  enter(keyLayoutGroup_, LayoutGroup_);
  enter(keyTransform_, Transform_);
  enter(keyRect_, Rect_);
  enter(keyCanvas_, Canvas_);
  enter(keyCanvasGroup_, CanvasGroup_);
  enter(keyImage_, Image_);
  enter(keyText_, Text_);
  enter(keyMaterial_, Material_);
  enter(keyButton_, Button_);
  enter(keyInputField_, InputField_);
  enter(keyRawImage_, RawImage_);
  enter(keyScrollView_, ScrollView_);
  enter(keyMeshRenderer_, MeshRenderer_);
  enter(keyScrollBar_, ScrollBar_);
  enter(keySlider_, Slider_);
  enter(keyToggle_, Toggle_);
  enter(keyToggleGroup_, ToggleGroup_);
  enter(keyDropDown_, DropDown_);
  enter(keyRaycaster_, Raycaster_);
  // Stored only when complete; if building throws, the next call starts afresh.
  return dict_.emplace(std::move(directory));
}

void UIContainer::ani(const engine::AnimationEvent& anim_event) const {
  engine::Console::log(anim_event.clip_name);
  // Without the suffix, find gives npos and substr keeps the whole name. "Shop(Clone)" becomes
  // "Shop", and anything after the suffix goes too.
  const std::string window = node().name.substr(0, node().name.find("(Clone)"));
  EventMng::dispatch<OnAnimationEnd>(window, anim_event.clip_name, anim_event.text);
}

void UIContainer::describe(Class<UIContainer>& c) {
  KEST_GETTERS(c, values);
  KEST_OPERATIONS(c, ani);
}

void AnimatorHelper::ani(const engine::AnimationEvent& anim_event) const {
  engine::Console::log("委托执行:" + anim_event.clip_name);
  // The node's name is sent whole here, so "Shop(Clone)" keeps its suffix.
  EventMng::dispatch<OnAnimationEnd>(std::string(node().name), anim_event.clip_name, anim_event.text);
}

void AnimatorHelper::describe(Class<AnimatorHelper>& c) { KEST_OPERATIONS(c, ani); }

}  // namespace kest
