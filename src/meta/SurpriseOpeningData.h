#pragma once

#include "platform/reflect/ExternType.h"

#include "meta/SurpriseOpeningType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// The price of opening one surprise reward.
struct SurpriseOpeningData {
    SurpriseOpeningType Type = SurpriseOpeningType::Undefined;
    // Gems for Gems; not read for the other kinds.
    platform::numeric::BigInteger Value;

    friend bool operator==(const SurpriseOpeningData&, const SurpriseOpeningData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SurpriseOpeningData>& type) {
        type.Name("SurpriseOpeningData")
            .Field("Type", &SurpriseOpeningData::Type, "type")
            .Field("Value", &SurpriseOpeningData::Value, "value");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::SurpriseOpeningData)
