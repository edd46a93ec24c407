#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::adventure {

// The adventure HUD's bottom panel: offers to claim the premium cells that wait, or says that the
// player has no compass left. Parts, by path under its object: "ClaimButton", "ClaimButton/Count"
// (the number of cells waiting), "State" (shown while cells wait) and "NoCompass" (the no-compass
// text).
class AdventureHudBottomPanel : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool PremiumActive = false;
        std::int32_t PremiumCount = 0;
        bool HasNoCompass = false;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static AdventureHudBottomPanel& Build(platform::engine::GameObject& parent);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<AdventureHudBottomPanel>();
    }

    // Clicks of the claim button.
    platform::reactive::Observable<platform::reactive::Unit> ClaimPremiumRewards() const;
    // Shown while there is no compass or something to claim; the no-compass text only when there
    // is no compass and nothing to claim; the claim button takes clicks while there is something.
    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }

private:
    void Bind() const;

    ViewData value_;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Button> claimButton_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> count_;
    mutable std::weak_ptr<platform::engine::GameObject> noCompass_;
    mutable std::weak_ptr<platform::engine::GameObject> state_;
};

}  // namespace tobrins::ui::window::adventure
