#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string>

#include "common/Version.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// What every saved promotion entry carries: which promotion, and the balance version it was written
// under.
class BasePromotionData {
public:
    virtual ~BasePromotionData() = default;

    // Equals the key of the entry's map.
    std::string Id;
    // Empty in entries written before the version was kept.
    std::string Version;

    // None when the text is not a dotted version of two to four parts.
    std::optional<common::Version> VersionObject() const { return common::Version::TryParse(Version); }

    friend bool operator==(const BasePromotionData&, const BasePromotionData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BasePromotionData>& type) {
        type.Name("BasePromotionData")
            .Field("Id", &BasePromotionData::Id)
            .Field("Version", &BasePromotionData::Version);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::BasePromotionData)
