#pragma once

#include <memory>
#include <string>

#include "field/IShaftUiView.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::balance {
class CardInfoProvider;
}

namespace tobrins::field {

class EntityStateChanged;
class Field;
class ICardsResourceProvider;
class IElixirResourceProvider;
class Shaft;
class ShaftAutomationInfoCalculator;

// Marks each automated shaft (the smithy aside) whose managing card can be upgraded right now:
// enough copies and enough elixir.
class ShaftAutomationCardUpgradeNotificationService {
public:
    // viewOf: the overlay view spawner's overlay of a shaft.
    ShaftAutomationCardUpgradeNotificationService(EntityStateChanged& entityStateChanged, Field& field,
                                                  IElixirResourceProvider& elixirs,
                                                  ICardsResourceProvider& cards,
                                                  const balance::CardInfoProvider& cardInfo,
                                                  const ShaftAutomationInfoCalculator& automationInfo,
                                                  ShaftUiViewLookup viewOf);
    ShaftAutomationCardUpgradeNotificationService(const ShaftAutomationCardUpgradeNotificationService&) =
        delete;
    ShaftAutomationCardUpgradeNotificationService& operator=(
        const ShaftAutomationCardUpgradeNotificationService&) = delete;

    void Initialize();
    void Dispose();

    // Redraws the marker of every automated shaft but the smithy.
    void UpdateShaftStates();
    // The card has the copies for its next level and the player the elixir for it.
    bool CanUpgradeCard(const std::string& cardId) const;

private:
    EntityStateChanged& entityStateChanged_;
    Field& field_;
    IElixirResourceProvider& elixirs_;
    ICardsResourceProvider& cards_;
    const balance::CardInfoProvider& cardInfo_;
    const ShaftAutomationInfoCalculator& automationInfo_;
    ShaftUiViewLookup viewOf_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
