#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/reactive/Observable.h"

namespace tobrins::field {
class MysteryBarrel;
class Portal;
class Shaft;
}  // namespace tobrins::field

namespace tobrins::field::taps {

// The ad offer of an ads mystery barrel, made but not shown yet.
struct MysteryBarrelAdOffer {
    // One answer: whether the ad was watched to its reward.
    platform::reactive::Observable<bool> Answers;
    // Shows the offer; called once, after Answers is subscribed, so an answer given at once is heard.
    std::function<void()> Show;
    // What answers; kept alive until its answer has been handled.
    std::shared_ptr<void> Popup;
};

// The popups a tap on the field opens, answered by the interface.
struct TapPopups {
    // The offer to open a portal that is not full yet.
    std::function<void(const std::shared_ptr<Portal>& portal)> ShowPortal;
    // The offer to activate a shaft that is neither active nor full.
    std::function<void(const std::shared_ptr<Shaft>& shaft)> ShowShaft;
    // The ad offer of an ads mystery barrel; none when its popup cannot be made.
    std::function<std::optional<MysteryBarrelAdOffer>(const MysteryBarrel& barrel)> OfferAd;
};

}  // namespace tobrins::field::taps
