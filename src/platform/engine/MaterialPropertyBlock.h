#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/Vector4.h"

namespace tobrins::platform::engine {

// Shader values one renderer draws with on top of its material, by the shader's property name.
class MaterialPropertyBlock {
public:
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    // None when the block does not set it.
    std::optional<Vector4> GetVector(const std::string& name) const {
        const auto found = vectors_.find(name);
        return found == vectors_.end() ? std::nullopt : std::optional<Vector4>(found->second);
    }
    void Clear() { vectors_.clear(); }
    bool IsEmpty() const { return vectors_.empty(); }

    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::map<std::string, Vector4> vectors_;
};

}  // namespace tobrins::platform::engine
