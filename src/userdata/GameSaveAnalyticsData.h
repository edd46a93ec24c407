/*
 * Carries the install-source values as one value type that can be compared and described for
 * serialization.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/InstallSource.h"

namespace tobrins::userdata {

// Install-source data that waits for the next profile save to carry it to the server.
struct GameSaveAnalyticsData {
    std::string CountryCode;
    std::string ReferrerData;
    InstallSource Source;
    bool FromTavix = false;

    // Compares member by member, so InstallSource needs its own equality.
    friend bool operator==(const GameSaveAnalyticsData&, const GameSaveAnalyticsData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GameSaveAnalyticsData>& type) {
        // A field added to the struct joins the defaulted comparison by itself, but it is
        // described only once it is also listed here.
        type.Name("GameSaveAnalyticsData")
            .Field("CountryCode", &GameSaveAnalyticsData::CountryCode, "countryCode")
            .Field("ReferrerData", &GameSaveAnalyticsData::ReferrerData, "referrerData")
            .Field("Source", &GameSaveAnalyticsData::Source, "source")
            .Field("FromTavix", &GameSaveAnalyticsData::FromTavix, "fromTavix");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::GameSaveAnalyticsData)
