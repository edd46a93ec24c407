#pragma once

#include <optional>
#include <string_view>

namespace tobrins::platform::engine {

// The values every shader of the game can read (time ramps and the like), by property name.
class Shader {
public:
    Shader() = delete;

    static void SetGlobalFloat(std::string_view name, float value);
    // None until something has set it.
    static std::optional<float> GetGlobalFloat(std::string_view name);
    // Forgets every value (tests).
    static void ClearGlobals();
};

}  // namespace tobrins::platform::engine
