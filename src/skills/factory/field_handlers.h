// How each kind of row reads the `Param` values that are more than a number, a flag or a text.
#pragma once

#include <span>

#include "skills/factory/create.h"

namespace kest {

// `uc` must outlive the handler.
Create::ParseAction skill_field_handler(const UnitAnimationController& uc);
void set_condition_field(const Field& field, const Value& obj, const std::string& text);
void set_buff_field(const Field& field, const Value& obj, const std::string& text);
void set_projectile_field(const Field& field, const Value& obj, const std::string& text);

// From the first six and the first four pieces.
BoxColliderParameter box_from(std::span<const std::string> pieces);
SphereColliderParameter sphere_from(std::span<const std::string> pieces);

}  // namespace kest
