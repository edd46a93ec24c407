/*
 * Gives jettons their display tokens and sounds and reports the type for reflection; it adds no
 * fields, so all state comes from ResourceBase.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// The jettons of a mode, spent in the mini-games and the jettons shop.
class JettonResource final : public ResourceBase {
public:
    JettonResource() = default;
    // Declaring the move constructor removes the implicit copy operations and move assignment, so
    // an existing object can't be overwritten by another.
    JettonResource(JettonResource&&) = default;

    std::string_view LocaleToken() const override { return "Jettons"; }
    std::string_view IconName() const override { return "jettons-icon"; }
    std::string_view FormatToken() const override { return "JettonsFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::JettonsReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::JettonsSpent; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<JettonResource>& type) {
        // A field added to this class must be listed here as well.
        type.Name("JettonResource").Base<ResourceBase>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::JettonResource)
