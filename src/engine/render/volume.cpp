#include "engine/render/volume.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/live_list.h"

namespace kest::engine {

std::vector<Volume*> Volume::all() { return LiveList<Volume>::all(); }

bool Volume::effect_active(const std::string& name) const {
  return std::ranges::any_of(effects, [&](const PostEffect& effect) { return effect.name == name && effect.active; });
}

void Volume::set_effect_active(const std::string& name, bool active) {
  for (PostEffect& effect : effects) {
    if (effect.name == name) effect.active = active;
  }
}

void Volume::on_enable() { LiveList<Volume>::add(*this); }

void Volume::on_disable() { LiveList<Volume>::remove(*this); }

void Volume::describe(Class<Volume>& c) { KEST_OPERATIONS(c, all, effect_active, set_effect_active); }

}  // namespace kest::engine
