#pragma once

#include <cstdint>

namespace tobrins::common {

struct BuildVersionExtension {
    // The version code of the installed Android package. This build runs from no Android
    // package, so it always throws std::runtime_error, which the caller handles.
    static std::int32_t GetBundleVersionCode();
};

}  // namespace tobrins::common
