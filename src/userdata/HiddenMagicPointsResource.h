#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// The magic points counted apart from the magic level: item upgrades raise it without a redraw and the
// live-event and promotion rules read it. No view shows it, so it borrows the gems' texts and sounds.
class HiddenMagicPointsResource final : public ResourceBase {
public:
    HiddenMagicPointsResource() = default;
    HiddenMagicPointsResource(HiddenMagicPointsResource&&) = default;

    std::string_view LocaleToken() const override { return "GemReward"; }
    std::string_view IconName() const override { return "game.header-panel.icon.gem"; }
    std::string_view FormatToken() const override { return "RubyFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::GemsReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::GemsSpent; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<HiddenMagicPointsResource>& type) {
        type.Name("HiddenMagicPointsResource").Base<ResourceBase>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::HiddenMagicPointsResource)
