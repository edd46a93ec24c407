#pragma once

#include <string>

#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Tween.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// The heading, in degrees about the vertical, from a point towards a target on the field.
float HeadingTowards(const platform::engine::Vector3& from, const platform::engine::Vector3& target);

// Turns the object's local rotation to the heading towards the target, tied to its lifetime.
platform::engine::tween::Tween TurnTowards(platform::engine::GameObject& object,
                                           const platform::engine::Vector3& target, double seconds,
                                           std::string id);

}  // namespace tobrins::field::view
