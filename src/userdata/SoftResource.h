/*
 * Specialises the resource base for coins: the overrides supply fixed texts and sounds, while the
 * rest comes from ResourceBase.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// The coins of a mode.
class SoftResource final : public ResourceBase {
public:
    SoftResource() = default;
    // Declaring this move constructor deletes copying and leaves no assignment, so a coin resource
    // can't be duplicated by accident; it also makes the explicit default constructor necessary.
    SoftResource(SoftResource&&) = default;

    std::string_view LocaleToken() const override { return "Coins"; }
    std::string_view IconName() const override { return "game.button.white.gold"; }
    std::string_view FormatToken() const override { return "CoinsFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::GoldReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SoftResource>& type) {
        type.Name("SoftResource").Base<ResourceBase>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SoftResource)
