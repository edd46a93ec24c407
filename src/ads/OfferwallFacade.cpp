/*
 * Chooses one of two offerwall providers for the player and publishes its state for the rest of
 * the game. Each change of the offerwall type, of the Tapjoy wall or of the remote configs runs
 * the same full refresh, which picks the provider again and then sets new data. Show uses whatever
 * the last refresh chose. The services and user data are held by reference and must outlive the
 * facade.
 */
#include "ads/OfferwallFacade.h"

#include <utility>

#include "ads/IOfferwallService.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {

OfferwallFacade::OfferwallFacade(Sources sources) : sources_(std::move(sources)) {}

OfferwallFacade::~OfferwallFacade() = default;

void OfferwallFacade::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    if (!sources_.has_value()) {
        return;
    }
    // The first refresh does not depend on the sources emitting a value on subscription.
    UpdateOfferwall();
    disposable.Add(sources_->Type.Subscribe([this](OfferwallType) { UpdateOfferwall(); }));
    disposable.Add(
        sources_->TapJoyUpdated.Subscribe([this](const platform::reactive::Unit&) { UpdateOfferwall(); }));
    disposable.Add(sources_->RemoteConfigsUpdated.Subscribe(
        [this](const platform::reactive::Unit&) { UpdateOfferwall(); }));
}

void OfferwallFacade::Show() {
    if (current_ == nullptr) {
        platform::log::Logger::Error("OfferwallFacade> Trying to show offerwall, but no offerwall active");
        return;
    }
    current_->Show();
}

// The provider is chosen first, because readiness is asked of current_. The end time is read only
// here, so it is as fresh as the last refresh.
void OfferwallFacade::UpdateOfferwall() {
    UpdateOfferwallOption();
    OfferwallData data;
    data.IsReady = current_ != nullptr && current_->IsReady();
    data.Type = sources_->Type.Value();
    data.EndTime = sources_->EndTime();
    data_.SetValue(data);
}

// The order of the branches sets the priority: an active BitLabs wins over Tapjoy even when the
// newest points are, say, 50.
void OfferwallFacade::UpdateOfferwallOption() {
    const userdata::MechanicsData::ReadOnly& mechanics = sources_->Mechanics.ReadOnly();
    const userdata::MiscData::ReadOnly& misc = sources_->Misc.ReadOnly();
    const bool bitLabsEnabled = sources_->IsBitLabsEnabled();
    const auto choose = [this](IOfferwallService* service, const char* text) {
        current_ = service;
        platform::log::Logger::Log("OfferwallFacade> {}", text);
    };
    if (!mechanics.IsAnyOfferwallAvailable()) {
        choose(nullptr, "No Offerwall Available");
    } else if (mechanics.IsBitLabsAvailable() && misc.IsBitLabsActive() && bitLabsEnabled) {
        choose(&sources_->BitLabs, "Continue using BitLabs as Offerwall");
    } else if (mechanics.IsTapJoyAvailable() && misc.LastAddedOfferwallPointsValue() > 0) {
        choose(&sources_->TapJoy, "Switched to TapJoy Offerwall");
    } else if (mechanics.IsBitLabsAvailable() && bitLabsEnabled) {
        // The saved flag makes the second branch match at later refreshes, so points that turn
        // positive afterwards do not switch the player back to Tapjoy while BitLabs stays
        // available and enabled.
        sources_->Misc.ReadWrite().IsBitLabsActive = true;
        sources_->Misc.RequestSave();
        choose(&sources_->BitLabs, "Switched to BitLabs Offerwall");
    } else {
        // Reached, for example, with zero points while BitLabs is switched off; the wall's own
        // IsReady still decides what is published.
        choose(&sources_->TapJoy, "Fallback to TapJoy Offerwall");
    }
}

}  // namespace tobrins::ads
