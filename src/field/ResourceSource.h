#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::field {

// Where a crown on the floor came from. Saved by number: never renumber.
enum class ResourceSource : std::int32_t {
    Unknown = 0,
    ResourceInRock = 1,
    Rock = 2,
};

inline void Describe(platform::reflect::EnumBuilder<ResourceSource>& type) {
    type.Name("ResourceSource")
        .Value("Unknown", ResourceSource::Unknown)
        .Value("ResourceInRock", ResourceSource::ResourceInRock)
        .Value("Rock", ResourceSource::Rock);
}

}  // namespace tobrins::field
