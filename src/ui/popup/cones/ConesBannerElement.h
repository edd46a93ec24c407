#pragma once

#include <memory>
#include <optional>
#include <string>

#include "meta/cones/ConesProgressbarViewData.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"

namespace tobrins::ui::popup::cones {

// The banner that offers the premium track of a line that has one and has not bought it.
//
//   Button                    opens the premium popup
//   RewardsMultiplierLocale   "x" and the rewards multiplier
class ConesBannerElement : public platform::engine::Behaviour {
public:
    static ConesBannerElement& Build(platform::engine::GameObject& parent);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ConesBannerElement>();
    }

    // Without data the banner hides and keeps what it had.
    void SetState(const std::optional<meta::cones::ConesPremiumViewData>& data);
    // Each click: the shown premium id.
    platform::reactive::Observable<std::string> PremiumPopupStream() const;

private:
    std::optional<meta::cones::ConesPremiumViewData> data_;
};

}  // namespace tobrins::ui::popup::cones
