#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "common/RarityType.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// One card as "card_level_achieved" tells it.
struct CardLevelInfo {
    // The card type's member name.
    std::string Type;
    common::RarityType Rarity = common::RarityType::Common;
    std::int32_t Level = 0;
};

// What the card events read of the scene.
struct CardEventsSources {
    // The id of a card after each assignment of its level.
    platform::reactive::Observable<std::string> CardLevelChanged;
    // The card of an id; none for a card the mode's cards or config do not know.
    std::function<std::optional<CardLevelInfo>(const std::string&)> FindCard;
    // The crystals of upgrading a card of the rarity at the list index (moved into the list);
    // none when the rarity has no list or an empty one.
    std::function<std::optional<platform::numeric::BigInteger>(common::RarityType, std::int32_t)>
        UpgradeCrystals;
    std::function<platform::numeric::BigInteger()> Elixir;
    std::function<platform::numeric::BigInteger()> Crystals;
    // The place in the live event's rating as text, or null.
    std::function<platform::json::Value()> Place;
};

// Every change of a card's level ("card_level_achieved").
class CardEvents final : public AnalyticsEventBase {
public:
    CardEvents(IAnalytics& analytics, CardEventsSources sources);

    // The level told for a card: a magical card counts from its first level (none below it).
    static std::optional<std::int32_t> GetCardAnalyticsLevel(const CardLevelInfo& card);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnCardUpgraded(const std::string& cardId);

    CardEventsSources sources_;
};

}  // namespace tobrins::analytics::events
