/*
 * Shows a number on a pooled template and moves it along the template's curves until its time is
 * up. `init` stores the request and starts the load, which ends in `do_load_model_succ` either
 * inside the call or later from the coroutine. From there `AnimatorBegin` starts the clock and
 * `Update` sets one pose per call. `Is_play_end` keeps `Update` idle while there is nothing to
 * animate, and `use_` ties a waiting load to the request that began it.
 */
#include "resources/hud/hud_font.h"

#include "base/describe.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "resources/resource_loader.h"
#include "tables/presentation_tables.h"

namespace kest {

using engine::Time;

void HudFont::init(std::int32_t hudfontId, Vector3 position, std::int32_t num, const std::vector<float>& hudfontArea) {
  // The checked read of the second element comes first, so `front` is not reached with an empty
  // list.
  ran_heigh = checked_at(hudfontArea, 1);
  ran_width = hudfontArea.front();
  _num = num;
  _ori_pos = position;
  hudfontID = hudfontId;
  Load_go_form_pool(*this);
}

void HudFont::Load_go_form_pool(HudFont& hud) {
  // Gives back the old instance and raises `use_`, which disowns a load that is still waiting.
  hud.Delect_model();
  hud.Is_load_out_time = false;
  hud.begin_load_time = Time::precise_now();
  const auto row = setting::UIPanelData::pkg[hud.hudfontID];
  // Without a row there is nothing to wait for, so loading counts as over at once.
  hud.Is_load_go_succ = !row;
  if (!row) return KestLog::err_format("[HudFont](init) no panel data {0}", hud.hudfontID);
  auto ppr = std::make_shared<PooledPrefabResource>();
  if (ResourceLoader::Instance()->load_prefab_from_pool_without_enumerator(row->Path, *ppr, ResourcePoolType::HUDFONT,
                                                                           hud.hudfontID)) {
    hud.do_load_model_succ(std::move(ppr));
  } else {
    // The coroutine shares ownership of the record, which keeps it alive until the load ends.
    Global::StartCoroutine(load_go_async(share(hud), std::move(ppr)));
  }
}

Routine HudFont::load_go_async(std::shared_ptr<HudFont> hud, std::shared_ptr<PooledPrefabResource> ppr) {
  // Remembered before the first wait. If this load began with 3 and the record has since been
  // given a new number, `use_` is at least 4, and the late result must not touch the new number's
  // flags.
  const std::uint32_t use = require(hud).use_;
  require(ppr);
  if (const auto row = setting::UIPanelData::pkg[hud->hudfontID]) {
    co_await ResourceLoader::Instance()->load_prefab_from_pool(row->Path, ppr, ResourcePoolType::HUDFONT,
                                                               hud->hudfontID);
  }
  if (use == hud->use_ && !hud->is_leaving()) {
    hud->Is_load_go_succ = true;
    // With a limit of 1, a load begun at 10.0 is still shown at 11.0 but not at 11.2.
    hud->Is_load_out_time = Time::precise_now() - hud->begin_load_time > MAX_LOAD_TIME;
    if (ppr->go_ && !hud->Is_load_out_time) co_return hud->do_load_model_succ(ppr);
  }
  ppr->recycle();
}

void HudFont::do_load_model_succ(std::shared_ptr<PooledPrefabResource> ppr) {
  // The same instance may be handed in again; it must not go back to the pool while it is about to
  // be shown.
  if (_ppr && _ppr != ppr) _ppr->recycle();
  _ppr = std::move(ppr);
  _go = require(_ppr).go_;
  _animateText = _go->get<AnimateTextBehavior>();
  _ori_pos += {engine::Random::range(-ran_width, ran_width), ran_heigh, 0};
  // The digits are written before `AnimatorBegin` switches the node on, so a reused instance does
  // not appear with its previous number.
  SetNumber(_num, *_go, _animateText->sprites);
  Is_load_go_succ = true;
  Is_play_end = false;
  AnimatorBegin();
}

void HudFont::SetNumber(std::int32_t number, const engine::Node& go, const AnimateTextBehavior::Sprites& sprites) {
  constexpr std::size_t kPlaces = 6;
  engine::Node* numbers = go.find("numbers");
  if (!numbers) return;
  const std::string digits = std::to_string(number);
  // -5 fails the first test and 1234567, with seven digits, the second.
  numbers->set_active(number >= 0 && digits.size() <= kPlaces);
  if (!numbers->active_self()) return;
  for (std::size_t place = 0; place < kPlaces; ++place) {
    engine::Node& child = numbers->child(static_cast<int>(place));
    const bool is_used = place < digits.size();
    // For 407 the first three children get sprites 4, 0 and 7, and the other three are switched
    // off. The template needs six children here.
    if (is_used) require(child.get<engine::SpriteRenderer>()).sprite = checked_at(sprites, digits[place] - '0');
    child.set_active(is_used);
  }
}

void HudFont::AnimatorBegin() {
  _go->set_position(_ori_pos);
  _time = 0;
  _ori_time = Time::precise_now();
  _go->set_active(true);
}

void HudFont::Update() {
  if (Is_play_end) return;
  _time = static_cast<float>(Time::precise_now() - _ori_time);
  // The end only raises the flag: the last pose stays, and the instance is held until
  // `Delect_model`.
  Is_play_end = !_animateText || _time > _animateText->time;
  if (!Is_play_end) AnimatorPlay();
}

void HudFont::AnimatorPlay() const {
  const Pose pose = ani_proc_curve(*_animateText, _time);
  _go->set_position(_ori_pos + Vector3{pose.x, pose.y, 0});
  _go->local_scale = Vector3::one * pose.w;
  SetAlpha(_animateText->SpriteRenderers(), pose.z);
}

HudFont::Pose HudFont::ani_proc_curve(const AnimateTextBehavior& animation, float time) {
  // Avoids dividing by zero; the empty pose has no scale and no alpha. Otherwise 0.5 s of a 2 s
  // animation reads the curves at 0.25.
  if (animation.time == 0) return {};
  const float t = time / animation.time;
  return {animation.path_x.evaluate(t), animation.path_y.evaluate(t), animation.alpha.evaluate(t),
          animation.scale.evaluate(t)};
}

void HudFont::SetAlpha(const AnimateTextBehavior::Renderers& renderers, float alpha) {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->color.a = alpha;
  }
}

void HudFont::Delect_model() {
  ++use_;
  Is_play_end = true;
  _go.reset();
  _animateText.reset();
  // `_ppr` is emptied before the instance is recycled, so calling this again, as `delete_self`
  // followed by `Clear` would, does not return it twice.
  if (const auto instance = std::exchange(_ppr, nullptr)) instance->recycle();
}

void HudFont::delete_self(bool back_pool) {
  Root::delete_self(back_pool);
  Delect_model();
}

void HudFont::describe(Class<HudFont>& c) {
  c.constructor<>();
  KEST_MEMBERS(c, MAX_LOAD_TIME);
  KEST_GETTERS(c, go);
  KEST_OPERATIONS(c, init, Load_go_form_pool, load_go_async, do_load_model_succ, AnimatorBegin, AnimatorPlay, Update,
                  SetNumber, SetAlpha, ani_proc_curve, Delect_model, Clear, on_out_pool);
}

}  // namespace kest
