/*
 * Describes the crystals by their text tokens, icon and sounds. It derives from ResourceBase, not
 * from SavedResource as CrownResource does, and names no directory, file or serializer settings.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// The crystals, shared by every mode.
class CrystalResource final : public ResourceBase {
public:
    // The move constructor below suppresses this one and deletes copying, so crystals are moved,
    // not copied.
    CrystalResource() = default;
    CrystalResource(CrystalResource&&) = default;

    std::string_view LocaleToken() const override { return "CrystalReward"; }
    std::string_view IconName() const override { return "core_icon_resource_crystall"; }
    std::string_view FormatToken() const override { return "CrystalFormat"; }
    // Neither receiving nor spending crystals names a sound here.
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CrystalResource>& type) {
        type.Name("CrystalResource").Base<ResourceBase>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CrystalResource)
