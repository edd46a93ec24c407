#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceWithLevelBase.h"

namespace tobrins::userdata {

// One card: its copies towards the next upgrade (the value) and its upgrade level, -1 while the
// card is locked and 0 while it is unlocked but not yet found.
class CardResource final : public ResourceWithLevelBase {
public:
    CardResource() = default;
    CardResource(CardResource&&) = default;

    // Every copy ever added.
    BigInteger CumulativeValue;

    std::string_view LocaleToken() const override { return {}; }
    std::string_view IconName() const override { return {}; }
    std::string_view FormatToken() const override { return "CardFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardResource>& type) {
        type.Name("CardResource")
            .Base<ResourceWithLevelBase>()
            .Field("CumulativeValue", &CardResource::CumulativeValue);
        DescribeLevel(type);
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CardResource)
