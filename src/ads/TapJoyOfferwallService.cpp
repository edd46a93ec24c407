/*
 * Adapts the Tapjoy SDK and the player service to the offerwall interface. Readiness is read from
 * the SDK, and showing is handed to the player service. Subscribe ties the rest together: changes
 * of readiness go out through updated_, and changes of the offerwall type select the SDK's
 * placement.
 */
#include "ads/TapJoyOfferwallService.h"

#include <string>

#include "ads/ITapJoySdk.h"
#include "ads/OfferwallPlayerService.h"

namespace tobrins::ads {

TapJoyOfferwallService::TapJoyOfferwallService(
    ITapJoySdk& tapJoy, OfferwallPlayerService& player,
    const platform::reactive::ReadOnlyReactiveProperty<OfferwallType>& type)
    : tapJoy_(tapJoy), player_(player), type_(type) {}

bool TapJoyOfferwallService::IsReady() const {
    return tapJoy_.IsContentReady().Value();
}

void TapJoyOfferwallService::Show() {
    player_.ShowOfferwall();
}

const char* TapJoyOfferwallService::PlacementOf(OfferwallType type) {
    switch (type) {
        case OfferwallType::BonusX3:
            return TapJoyPlacementNames::PlacementBonusX3;
        case OfferwallType::Bonus50Percent:
            return TapJoyPlacementNames::PlacementBonus50Percent;
        case OfferwallType::Basic:
            return TapJoyPlacementNames::PlacementBasic;
        case OfferwallType::NoOfferwall:
            break;
    }
    // Reached for NoOfferwall and for a value outside the enumeration; UpdateTapJoyPlacement takes
    // null as leaving the placement alone.
    return nullptr;
}

void TapJoyOfferwallService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // Both handlers capture this, so the subscriptions must not outlive the service.
    disposable.Add(
        tapJoy_.IsContentReady().Subscribe([this](bool) { updated_.OnNext(platform::reactive::Unit{}); }));
    disposable.Add(type_.Subscribe([this](OfferwallType type) { UpdateTapJoyPlacement(type); }));
}

void TapJoyOfferwallService::UpdateTapJoyPlacement(OfferwallType type) {
    if (const char* placement = PlacementOf(type); placement != nullptr) {
        tapJoy_.UpdatePlacement(placement);
    }
}

}  // namespace tobrins::ads
