#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::server {

// The store a session was started from, as the server numbers them.
enum class StoreName : std::int32_t {
    unknown = 0,
    vk = 1,
    ok = 2,
    mb = 3,
    fb = 4,
    apple = 5,
    google = 6,
};

inline void Describe(platform::reflect::EnumBuilder<StoreName>& type) {
    type.Name("StoreName")
        .Value("unknown", StoreName::unknown)
        .Value("vk", StoreName::vk)
        .Value("ok", StoreName::ok)
        .Value("mb", StoreName::mb)
        .Value("fb", StoreName::fb)
        .Value("apple", StoreName::apple)
        .Value("google", StoreName::google);
}

}  // namespace tobrins::server
