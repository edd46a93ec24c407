/*
 * Couples the inherited value and level with a lifetime total, which the increment hook raises by
 * each amount passed to it. The total is described as a field of its own beside those of the base,
 * so it is kept apart from the current scroll count.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceWithLevelBase.h"

namespace tobrins::userdata {

// A rare item: its scrolls towards the next upgrade (the value) and its upgrade level.
class RareItemResource final : public ResourceWithLevelBase {
public:
    RareItemResource() = default;
    RareItemResource(RareItemResource&&) = default;

    // Every scroll ever added.
    BigInteger LifetimeValue;

    const BigInteger& ScrollCount() const { return Value(); }

    std::string_view LocaleToken() const override { return {}; }
    std::string_view IconName() const override { return {}; }
    std::string_view FormatToken() const override { return "RareItemFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RareItemResource>& type) {
        type.Name("RareItemResource")
            .Base<ResourceWithLevelBase>()
            .Field("LifetimeValue", &RareItemResource::LifetimeValue, "lifetimeValue");
        DescribeLevel(type);
    }

protected:
    // Adds the amount and not the new value: calls with 5 and then 3 take the total from 0 to 8.
    // This class has no counterpart for spending.
    void AfterValueIncrement(const BigInteger& amount) override { LifetimeValue += amount; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::RareItemResource)
