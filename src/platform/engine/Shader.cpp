#include "platform/engine/Shader.h"

#include <map>

namespace tobrins::platform::engine {
namespace {

// Main thread only, as everything the shaders read.
std::map<std::string, float>& ShaderGlobalFloats() {
    static std::map<std::string, float> values;
    return values;
}

}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) {
    ShaderGlobalFloats()[name] = value;
}

std::optional<float> Shader::GetGlobalFloat(const std::string& name) {
    const auto& values = ShaderGlobalFloats();
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<float>(found->second);
}

void Shader::ClearGlobals() {
    ShaderGlobalFloats().clear();
}

}  // namespace tobrins::platform::engine
