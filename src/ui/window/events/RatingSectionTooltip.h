#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

// The description line above the crown brackets; it names the magic-level bonus when there is
// one. Parts: "Text" (a locale text).
class RatingSectionTooltip : public platform::engine::Behaviour {
public:
    static constexpr std::string_view DescriptionToken = "EventRatingWindowNew_DescriptionRating";
    static constexpr std::string_view MasteryDescriptionToken =
        "EventRatingWindowNew_DescriptionRatingMastery";

    static RatingSectionTooltip& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<RatingSectionTooltip>();
    }

    // `magicBonus`: a fraction (0.25 is 25 %).
    void Initialize(float magicBonus);
};

}  // namespace tobrins::ui::window::events
