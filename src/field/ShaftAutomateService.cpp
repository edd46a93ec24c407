/*
 * Draws the automate buttons of the shafts and brings an idle smithy to work. Initialize
 * subscribes to shaft, elixir, card, view and unlock changes but draws nothing itself; the first
 * full pass comes with OnLevelLoaded or a later signal. A changed shaft redraws its own button,
 * while the other signals run UpdateVisualState over the whole field. Views and click
 * subscriptions are kept in two maps keyed by the shaft's address, which OnViewAdded and
 * OnViewRemoved keep in step. The automation unlock has no stream here, so Tick compares it with
 * the last value seen.
 */
#include "field/ShaftAutomateService.h"

#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/ICardsResourceProvider.h"
#include "field/IElixirResourceProvider.h"
#include "field/IUIUnlockService.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "platform/log/Logger.h"
#include "userdata/CardContainer.h"
#include "userdata/ElixirResource.h"
#include "userdata/IMechanicsDataProvider.h"

namespace tobrins::field {

using platform::log::Logger;

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

ShaftAutomateService::ShaftAutomateService(ShowAutomatePopup showAutomatePopup,
                                           IElixirResourceProvider& elixirs, ICardsResourceProvider& cards,
                                           userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                           platform::reactive::Observable<ShaftUiViewPair> viewAdded,
                                           platform::reactive::Observable<ShaftUiViewPair> viewRemoved,
                                           EntityStateChanged& entityStateChanged, Field& field,
                                           const ShaftAutomationInfoCalculator& automationInfo,
                                           userdata::IMechanicsDataProvider& mechanics,
                                           const IUIUnlockService& uiUnlock,
                                           platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded)
    : showAutomatePopup_(std::move(showAutomatePopup)),
      elixirs_(elixirs),
      cards_(cards),
      persistent_(persistent),
      viewAdded_(std::move(viewAdded)),
      viewRemoved_(std::move(viewRemoved)),
      entityStateChanged_(entityStateChanged),
      field_(field),
      automationInfo_(automationInfo),
      mechanics_(mechanics),
      uiUnlock_(uiUnlock),
      isLevelLoaded_(std::move(isLevelLoaded)) {}

ShaftAutomateService::~ShaftAutomateService() {
    Dispose();
}

void ShaftAutomateService::Initialize() {
    // Entities of other kinds arrive on the same stream; the cast yields null for them and they
    // are skipped.
    subscriptions_.Add(
        entityStateChanged_.EntityChangeStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
            if (auto shaft = std::dynamic_pointer_cast<Shaft>(entity)) {
                OnShaftChanged(shaft);
            }
        }));
    subscriptions_.Add(elixirs_.ElixirReadOnly().RedrawStream().Subscribe([this] { UpdateVisualState(); }));
    subscriptions_.Add(viewAdded_.Subscribe([this](const ShaftUiViewPair& added) { OnViewAdded(added); }));
    subscriptions_.Add(
        viewRemoved_.Subscribe([this](const ShaftUiViewPair& removed) { OnViewRemoved(removed); }));
    // The cards are taken as the record holds them at this call, one subscription for each.
    for (const auto* card : cards_.CardReadOnly().Values()) {
        subscriptions_.Add(card->RedrawStream().Subscribe([this] { UpdateVisualState(); }));
    }
    isObservingMechanics_ = true;
    // Taking the current value as the starting point keeps the first Tick from redrawing without a
    // change.
    lastAutomationUnlocked_ = mechanics_.MechanicsData().ReadOnly().IsAutomationMechanicUnlocked();
    subscriptions_.Add(uiUnlock_.CheckStream().Subscribe([this] { UpdateVisualState(); }));
}

void ShaftAutomateService::Dispose() {
    // Tick does nothing from here on, even if the frame loop still calls it.
    isObservingMechanics_ = false;
    subscriptions_.Clear();
    // The click subscriptions live outside subscriptions_, so Clear does not reach them. Emptying
    // both maps also makes a second call harmless to them, as when the destructor follows an
    // explicit Dispose.
    for (const auto& [shaft, subscription] : clickSubscriptions_) {
        subscription.Dispose();
    }
    clickSubscriptions_.clear();
    views_.clear();
}

void ShaftAutomateService::Tick() {
    if (!isObservingMechanics_) {
        return;
    }
    const bool isUnlocked = mechanics_.MechanicsData().ReadOnly().IsAutomationMechanicUnlocked();
    if (isUnlocked != lastAutomationUnlocked_) {
        // The new value is stored before the redraw, so one flip of the unlock leads to one
        // redraw, and a flip back leads to another.
        lastAutomationUnlocked_ = isUnlocked;
        UpdateVisualState();
    }
}

void ShaftAutomateService::OnLevelLoaded() {
    // The missing smithy warning is limited to one for each level load, since the check below also
    // runs on every full redraw.
    reportedMissingSmithy_ = false;
    // Called directly because UpdateVisualState returns early while isLevelLoaded_ is false, and
    // the smithy must be set to work in that case too.
    CheckSmithyAutomation();
    UpdateVisualState();
}

void ShaftAutomateService::CheckSmithyAutomation() {
    // On the main game's first level the tutorial brings the smithy to work.
    if (events::EventsService::IsMainMode() && persistent_.ReadOnly().Level() == 0) {
        return;
    }
    std::shared_ptr<Shaft> smithy;
    for (const auto& shaft : field_.GetAll<Shaft>()) {
        if (shaft->Type() == common::ShaftType::Smithy) {
            smithy = shaft;
            break;
        }
    }
    if (!smithy) {
        if (!reportedMissingSmithy_) {
            reportedMissingSmithy_ = true;
            Logger::Warning("ShaftAutomate> The level {} has no smithy; its automation is skipped",
                            persistent_.ReadOnly().Level());
        }
        return;
    }
    // An activated smithy is left as it is, which lets every redraw repeat this check without
    // dispatching again.
    if (smithy->IsActivated()) {
        return;
    }
    // Both flags are set before the dispatch, so listeners that read the shaft find it activated
    // and automated together. This service's own listener answers with OnShaftChanged, not with
    // UpdateVisualState, so the check does not call itself.
    smithy->SetIsActivated(true);
    smithy->SetIsAutomated(true);
    entityStateChanged_.Dispatch(smithy);
}

void ShaftAutomateService::UpdateVisualState() {
    if (!isLevelLoaded_.Value()) {
        return;
    }
    // The smithy comes first so that the loop below draws its button from the final flags.
    CheckSmithyAutomation();
    const auto& all = field_.GetAll<Shaft>();
    // The copy holds the shafts alive and keeps the loop independent of the field's own collection
    // while views are being updated.
    const std::vector<std::shared_ptr<Shaft>> shafts(all.begin(), all.end());
    for (const auto& shaft : shafts) {
        OnShaftChanged(shaft);
    }
}

void ShaftAutomateService::OnShaftChanged(const std::shared_ptr<Shaft>& shaft) {
    const auto found = views_.find(shaft.get());
    if (found == views_.end()) {
        return;
    }
    // The map does not own the view. It may be gone altogether, or still be held elsewhere but
    // already destroyed as a view; neither is drawn.
    const auto view = found->second.lock();
    if (!view || view->IsDestroyed()) {
        return;
    }
    view->UpdateVisuals(automationInfo_.CalculateShaftAutomationInfo(*shaft),
                        uiUnlock_.IsBuyAbsentResourcesUnlocked());
}

void ShaftAutomateService::OnViewAdded(const ShaftUiViewPair& added) {
    const auto& [shaft, view] = added;
    if (!shaft || !view) {
        return;
    }
    views_.insert_or_assign(shaft.get(), view);
    // When a shaft gets a new view, the clicks of the earlier one are let go before their entry is
    // overwritten.
    if (const auto previous = clickSubscriptions_.find(shaft.get()); previous != clickSubscriptions_.end()) {
        previous->second.Dispose();
    }
    // The click handler holds the shaft weakly, so an open subscription does not keep a removed
    // shaft alive; a click after its end does nothing.
    std::weak_ptr<Shaft> weakShaft = shaft;
    clickSubscriptions_.insert_or_assign(shaft.get(), view->AutomateClicks().Subscribe([this, weakShaft] {
        if (auto clicked = weakShaft.lock()) {
            OnAutomateClicked(clicked);
        }
    }));
}

void ShaftAutomateService::OnViewRemoved(const ShaftUiViewPair& removed) {
    const auto& shaft = removed.first;
    if (!shaft) {
        return;
    }
    views_.erase(shaft.get());
    if (const auto subscription = clickSubscriptions_.find(shaft.get());
        subscription != clickSubscriptions_.end()) {
        subscription->second.Dispose();
        clickSubscriptions_.erase(subscription);
    }
}

void ShaftAutomateService::OnAutomateClicked(const std::shared_ptr<Shaft>& shaft) {
    if (shaft->IsAutomated()) {
        Logger::Log("PRUVO2-1444\nIsAutomated: {}\nIsActivated: {}\nshaftType: {}",
                    Flag(shaft->IsAutomated()), Flag(shaft->IsActivated()), Shaft::TypeName(shaft->Type()));
    }
    if (showAutomatePopup_) {
        showAutomatePopup_(shaft);
    }
}

}  // namespace tobrins::field
