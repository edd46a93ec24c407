#include "platform/engine/Shader.h"

#include <functional>
#include <map>
#include <string>

namespace tobrins::platform::engine {
namespace {

// Main thread only, as everything the shaders read. Looked up by view, so that a value set every
// frame makes no string once its name is known.
std::map<std::string, float, std::less<>>& ShaderGlobalFloats() {
    static std::map<std::string, float, std::less<>> values;
    return values;
}

}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    auto& values = ShaderGlobalFloats();
    if (const auto found = values.find(name); found != values.end()) {
        found->second = value;
        return;
    }
    values.emplace(std::string(name), value);
}

std::optional<float> Shader::GetGlobalFloat(std::string_view name) {
    const auto& values = ShaderGlobalFloats();
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<float>(found->second);
}

void Shader::ClearGlobals() {
    ShaderGlobalFloats().clear();
}

}  // namespace tobrins::platform::engine
