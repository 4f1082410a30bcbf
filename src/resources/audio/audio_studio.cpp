/*
 * Steers one started sound through its engine instance. `follow` picks the node to track, and
 * `update_pos` copies that node's place to the instance each time it is called.
 */
#include "resources/audio/audio_studio.h"

#include "base/describe.h"
#include "core/objects/obj.h"

namespace kest {

void AudioStudio::stop(bool force) const {
  if (evt) evt->stop(!force);
}

void AudioStudio::follow(Handle<Obj> obj) {
  // The model is read before `obj` is moved from. An empty handle clears both, and the sound then
  // stays where it is.
  model_ = obj ? obj->get_model() : nullptr;
  followed_ = std::move(obj);
}

void AudioStudio::update_pos() const {
  if (!evt || !parent_()) return;
  evt->position = parent_()->position();
  evt->orientation = parent_()->rotation();
}

void AudioStudio::update_pos(Vector3 position) const {
  if (!evt) return;
  evt->position = position;
  evt->orientation = Quaternion::identity;
}

void AudioStudio::describe(Class<AudioStudio>& c) {
  KEST_GETTERS(c, parent_);
  KEST_OPERATIONS(c, get_playback_state, is_stopped, get_sound_time, stop);
  c.operation("update_pos", overload<>(&AudioStudio::update_pos));
  c.operation("update_pos", overload<Vector3>(&AudioStudio::update_pos));
}

}  // namespace kest
