// The camps and the special instances, as the plain numbers in which fighters and hosts carry them.
#pragma once

#include <cstdint>

#include "core/const.h"

namespace kest {

inline constexpr int kNoCamp = static_cast<int>(Const::ECamp::NONE);
inline constexpr int kOwnCamp = static_cast<int>(Const::ECamp::OWN);
inline constexpr int kEnemyCamp = static_cast<int>(Const::ECamp::ENEMY);

constexpr bool is_instance(std::uint64_t id, Const::EINSTANCE kind) { return id == static_cast<std::uint64_t>(kind); }
constexpr bool is_skill_preview(std::uint64_t id) { return is_instance(id, Const::EINSTANCE::PREVIEW); }
constexpr bool is_virtual_training(std::uint64_t id) { return is_instance(id, Const::EINSTANCE::VIRTUAL); }
constexpr bool is_robot_training(std::uint64_t id) { return is_instance(id, Const::EINSTANCE::ROBOT); }

}  // namespace kest
