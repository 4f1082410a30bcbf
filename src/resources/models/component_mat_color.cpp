/*
 * Tints a model for a time and then restores its base look. init_mat collects the renderers,
 * start_change_color records the tint and its end, start_set_mat_color applies it to each
 * renderer, and update() calls reset_mat_info once the time is up. The renderers are those of the
 * model present when init_mat ran, so it must run again after the model changes.
 */
#include "resources/models/component_mat_color.h"

#include "base/describe.h"
#include "base/text.h"
#include "core/objects/obj.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "resources/models/component_load_base.h"
#include "resources/resource_util.h"
#include "tables/presentation_tables.h"

namespace kest {

void ComponentMatColor::init(std::int32_t id, ComponentRoot& owner) {
  obj_ = cast<Obj>(owner);
  Component::init(id, owner);
  init_mat();
}

void ComponentMatColor::init_mat() {
  renderes.clear();
  engine::Node* model = obj_->get_model();
  // Without a model the list stays empty, and tints have no visible effect.
  if (!model) return;
  for (engine::Renderer* renderer : model->all_in_children<engine::Renderer>()) {
    if (renderer->material()) renderes.emplace_back(renderer);
  }
}

void ComponentMatColor::hurt_change_color() {
  const auto row = setting::model_info::pkg[obj_->load_obj_com()->load_info_id_];
  // The row must hold exactly four values, though only the first is used, as a colour id. Hits
  // during a running tint are ignored and do not prolong it.
  if (!row || row->HurtColor.size() != 4 || engine::Time::now() <= curr_mat_info.endTime) return;
  if (const auto color_id = parse_number<std::int32_t>(row->HurtColor.front())) {
    start_change_color(kHurtFlashTime, *color_id, 0);
  }
}

void ComponentMatColor::start_change_color(float change_time, std::int32_t color_id, float exposure) {
  const float now = engine::Time::now();
  // At time 12 a flash of 0.1 ends at 12.1. A duration of 0 makes start and end equal, which
  // update() takes as a tint without an end.
  curr_mat_info = {now, now + change_time, change_time, color_id, exposure};
  start_set_mat_color(curr_mat_info);
}

void ComponentMatColor::start_set_mat_color(const MatInfo& m) {
  // Tells reset_mat_info() that there is something to undo.
  recover_state = false;
  for (const auto& renderer : renderes) {
    if (renderer) set_fresnel(*renderer, m);
  }
}

void ComponentMatColor::set_fresnel(engine::Renderer& renderer, const MatInfo& m) {
  ResourceUtil::Instance()->change_mat_color(renderer.node(), "MainColor", get_color(m.color_id));
  ResourceUtil::Instance()->change_mat_property_float(renderer.node(), "_Exposure", m.exposure);
}

Color ComponentMatColor::get_color(std::int32_t color_id) {
  const auto row = setting::color::pkg[color_id];
  return row ? Color{row->r, row->g, row->b, row->a} : Color::white;
}

void ComponentMatColor::reset_mat_info() {
  if (recover_state) return;
  // A default MatInfo is the base look: colour id 0 and exposure 1. The call lowers recover_state,
  // so the flag has to be raised after it.
  start_set_mat_color({});
  recover_state = true;
}

void ComponentMatColor::update() {
  const bool is_timed = curr_mat_info.endTime != curr_mat_info.startTime;
  // The times stay in place after the reset, so this holds again at each update; recover_state
  // makes the repeated calls return early.
  if (is_timed && engine::Time::now() > curr_mat_info.endTime) reset_mat_info();
}

void ComponentMatColor::delete_self() {
  // Must come before the list is cleared, or the model would keep its tint when it goes on to
  // another user.
  reset_mat_info();
  renderes.clear();
  curr_mat_info = {};
  obj_.reset();
  Component::delete_self();
}

void ComponentMatColor::describe(Class<ComponentMatColor>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, init_mat, hurt_change_color, start_change_color, start_set_mat_color, reset_mat_info);
  // Scripts call these on the component, like the rest.
  c.operation("set_fresnel",
              [](ComponentMatColor&, engine::Renderer& renderer, MatInfo m) { set_fresnel(renderer, m); });
  c.operation("get_color", [](ComponentMatColor&, std::int32_t color_id) { return get_color(color_id); });
}

}  // namespace kest
