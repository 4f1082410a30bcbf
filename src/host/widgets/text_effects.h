// Mesh effects for labels.
#pragma once

#include <span>

#include "base/enum.h"
#include "engine/ui/graphic.h"

namespace kest {

// Replaces the text's colour by a blend from `OneColor` to `TwoColor`, across each character or across the whole text.
class TextGraditen final : public engine::MeshEffect {
 public:
  KEST_MEMBER_ENUM(Whole, std::int32_t, Every, Whole);
  KEST_MEMBER_ENUM(GradientType, std::int32_t, TopToDown, DownToTop, LeftToRight, RightToLeft, LeftSlope, RightSlope);
  static constexpr std::size_t m_Everyword = 6;  // vertices to a character

  Color OneColor = Color::white;
  Color TwoColor = Color::black;
  Whole m_Whole = Whole::Every;
  GradientType m_GradientType = GradientType::TopToDown;
  KEST_FIELDS(OneColor, TwoColor, m_Whole, m_GradientType);

  void ModifyMesh(engine::UiMesh& vertices) override;

 private:
  void blend(std::span<engine::UiVertex> group) const;
  float factor_at(Vector2 point, Vector2 low, Vector2 high) const;
};

// Eight displaced copies beneath the text.
class TextOutline final : public engine::ShadowEffect {
 public:
  void ModifyMesh(engine::UiMesh& vertices) override;
};

}  // namespace kest
