#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The platform an AB test runs on. Configured by name; never renumber.
enum class ABTestPlatform : std::int32_t { Any = 0, Android = 1, iOS = 2 };

inline void Describe(platform::reflect::EnumBuilder<ABTestPlatform>& type) {
    type.Name("ABTestPlatform")
        .Value("Any", ABTestPlatform::Any)
        .Value("Android", ABTestPlatform::Android)
        .Value("iOS", ABTestPlatform::iOS)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
