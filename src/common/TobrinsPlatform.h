#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The platforms a config row applies to. Stored in configs by value or name: never renumber.
enum class TobrinsPlatform : std::int32_t {
    None = 0,
    Any = 1,
    Android = 2,
    iOs = 3,
};

inline void Describe(platform::reflect::EnumBuilder<TobrinsPlatform>& type) {
    type.Name("TobrinsPlatform")
        .Value("None", TobrinsPlatform::None)
        .Value("Any", TobrinsPlatform::Any)
        .Value("Android", TobrinsPlatform::Android)
        .Value("iOs", TobrinsPlatform::iOs);
}

}  // namespace tobrins::common
