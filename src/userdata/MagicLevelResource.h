#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceWithLevelBase.h"

namespace tobrins::userdata {

// The player's magic level (the level) and magic points (the value), shared by every mode.
class MagicLevelResource final : public ResourceWithLevelBase {
public:
    MagicLevelResource() = default;
    MagicLevelResource(MagicLevelResource&&) = default;

    // The magic points as a plain resource, for code that pays or takes them like any other.
    ResourceBase& AsMagicPoints() { return *this; }
    const ResourceBase& AsMagicPoints() const { return *this; }

    std::string_view LocaleToken() const override { return "CrystalReward"; }
    std::string_view IconName() const override { return "core_icon_resource_crystall"; }
    std::string_view FormatToken() const override { return "CrystalFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MagicLevelResource>& type) {
        type.Name("MagicLevelResource").Base<ResourceWithLevelBase>();
        DescribeLevel(type);
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::MagicLevelResource)
