/*
 * Defines the banner's audience modes and describes them for reflection, with an attribute that
 * makes JSON carry names instead of numbers.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// Who sees the banner. Written by name; never renumber.
enum class BannerVisibilityType : std::int32_t {
    None = 0,
    Everyone = 1,
    SpecificDevices = 2,
};

inline void Describe(platform::reflect::EnumBuilder<BannerVisibilityType>& type) {
    // These strings are the spelling used in documents, so changing one breaks documents that hold
    // it.
    type.Name("BannerVisibilityType")
        .Value("None", BannerVisibilityType::None)
        .Value("Everyone", BannerVisibilityType::Everyone)
        .Value("SpecificDevices", BannerVisibilityType::SpecificDevices)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
