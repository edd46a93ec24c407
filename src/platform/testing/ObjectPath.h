#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::testing {

// The object's names from its root down, "SampleView/OkButton/Label", as tests write paths.
std::string PathOf(const engine::GameObject& object);

// The steps of a path; a leading '/' (roots only) is not a step.
std::vector<std::string_view> StepsOf(std::string_view path);

}  // namespace tobrins::platform::testing
