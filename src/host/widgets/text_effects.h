// Mesh effects for labels.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "base/convert.h"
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

// A template may store any number as the mode, and it is kept: one that is neither mode leaves the text as it is.
template <>
struct Convert<TextGraditen::Whole> {
  using Mode = TextGraditen::Whole;
  static Value to(Mode mode) { return to_value(static_cast<std::int32_t>(mode)); }
  static Mode from(const Value& value) {
    if (const auto mode = number_of(value)) return static_cast<Mode>(*mode);
    throw_mismatch(type_of<Mode>().name, value);
  }
  static Fit fit(const Value& value) { return number_of(value) ? Fit::Loose : Fit::No; }

 private:
  static std::optional<std::int64_t> number_of(const Value& value) {
    if (auto named = detail::enumerator(enum_info<Mode>(), value)) return named;
    const auto number = detail::whole_number(value);
    return number && std::in_range<std::int32_t>(*number) ? number : std::nullopt;
  }
};

// Eight displaced copies beneath the text.
class TextOutline final : public engine::ShadowEffect {
 public:
  void ModifyMesh(engine::UiMesh& vertices) override;
};

}  // namespace kest
