/*
 * Numbers the analytics back ends and registers their names for reflection, where EnumAsName makes
 * JSON carry "Adjust" and not 5.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The analytics back ends; saved by name.
enum class AnalyticsName : std::int32_t {
    Dump = 0,
    Firebase = 1,
    AppMetrica = 2,
    AppsFlyer = 3,
    Facebook = 4,
    Adjust = 5,
    Ostrel = 6,
};

// These strings are the saved form, so changing one breaks the match with data already written. A
// new enumerator needs its own Value line here.
inline void Describe(platform::reflect::EnumBuilder<AnalyticsName>& type) {
    type.Name("AnalyticsName")
        .Value("Dump", AnalyticsName::Dump)
        .Value("Firebase", AnalyticsName::Firebase)
        .Value("AppMetrica", AnalyticsName::AppMetrica)
        .Value("AppsFlyer", AnalyticsName::AppsFlyer)
        .Value("Facebook", AnalyticsName::Facebook)
        .Value("Adjust", AnalyticsName::Adjust)
        .Value("Ostrel", AnalyticsName::Ostrel)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
