/*
 * Numbers the ten tools and gives the reflection builder their names.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::field::view {

// The tool a tobrin carries; the tobrin templates and the tool tables name them. Never renumber.
enum class WeaponType : std::int32_t {
    // The value is one less than the number in the name; WorkerAnimation::Map counts on this and
    // on the values having no gaps.
    Tool01 = 0,
    Tool02 = 1,
    Tool03 = 2,
    Tool04 = 3,
    Tool05 = 4,
    Tool06 = 5,
    Tool07 = 6,
    Tool08 = 7,
    Tool09 = 8,
    Tool10 = 9,
};

// Must grow together with the enum and Describe, as nothing here checks that the three agree.
inline constexpr std::int32_t WeaponTypeCount = 10;

inline void Describe(platform::reflect::EnumBuilder<WeaponType>& type) {
    type.Name("WeaponType")
        .Value("Tool01", WeaponType::Tool01)
        .Value("Tool02", WeaponType::Tool02)
        .Value("Tool03", WeaponType::Tool03)
        .Value("Tool04", WeaponType::Tool04)
        .Value("Tool05", WeaponType::Tool05)
        .Value("Tool06", WeaponType::Tool06)
        .Value("Tool07", WeaponType::Tool07)
        .Value("Tool08", WeaponType::Tool08)
        .Value("Tool09", WeaponType::Tool09)
        .Value("Tool10", WeaponType::Tool10);
}

}  // namespace tobrins::field::view
