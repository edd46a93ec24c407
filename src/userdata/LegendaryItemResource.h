#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceWithLevelBase.h"

namespace tobrins::userdata {

// A legendary item: its mystery pages towards the next upgrade (the value) and its upgrade level.
// An unlocked legendary item counts as found at once.
class LegendaryItemResource final : public ResourceWithLevelBase {
public:
    LegendaryItemResource() = default;
    LegendaryItemResource(LegendaryItemResource&&) = default;

    LockingState State() const override { return Level < 0 ? LockingState::Locked : LockingState::Found; }

    std::string_view LocaleToken() const override { return {}; }
    std::string_view IconName() const override { return {}; }
    std::string_view FormatToken() const override { return "LegendaryItemFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LegendaryItemResource>& type) {
        type.Name("LegendaryItemResource").Base<ResourceWithLevelBase>();
        DescribeLevel(type);
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::LegendaryItemResource)
