#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// The surprise points a measure gives while its value lies in a range (a range text).
struct SurprisePointsData {
    std::string Range;
    std::int32_t Points = 0;

    friend bool operator==(const SurprisePointsData&, const SurprisePointsData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SurprisePointsData>& type) {
        type.Name("SurprisePointsData")
            .Field("Range", &SurprisePointsData::Range, "range")
            .Field("Points", &SurprisePointsData::Points, "points");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::SurprisePointsData)
