/*
 * Reports a card's new level together with the upgrade's crystals and the player's balances. The
 * stream gives only a card id, so the handler looks up the card, then its crystals, and sends
 * nothing if either is unknown.
 */
#include "analytics/events/CardEvents.h"

#include <utility>

#include <fmt/format.h>

#include "common/RarityTypeExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

CardEvents::CardEvents(IAnalytics& analytics, CardEventsSources sources)
    : AnalyticsEventBase(analytics, "CardEvents"), sources_(std::move(sources)) {}

// A magical card at level 1 is told as 0 and at level 4 as 3, while below level 1 it has no level.
// Other rarities keep their level: 4 stays 4.
std::optional<std::int32_t> CardEvents::GetCardAnalyticsLevel(const CardLevelInfo& card) {
    if (card.Rarity == common::RarityType::Magical) {
        return card.Level >= 1 ? std::optional<std::int32_t>(card.Level - 1) : std::nullopt;
    }
    return card.Level;
}

void CardEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.CardLevelChanged.Subscribe(
        [this](const std::string& cardId) { Guard("OnCardUpgraded", [&] { OnCardUpgraded(cardId); }); }));
}

void CardEvents::OnCardUpgraded(const std::string& cardId) {
    const std::optional<CardLevelInfo> card = sources_.FindCard(cardId);
    if (!card) {
        platform::log::Logger::Error("Card {} not found for its level event", cardId);
        return;
    }
    // The card already has its new level here, so the step just taken is one index lower: reaching
    // level 3 reads index 2.
    const std::optional<platform::numeric::BigInteger> crystals =
        sources_.UpgradeCrystals(card->Rarity, card->Level - 1);
    if (!crystals) {
        platform::log::Logger::Error("Card upgrade rewards not found. CardRarity:{}",
                                     static_cast<std::int32_t>(card->Rarity));
        return;
    }
    const std::optional<std::int32_t> level = GetCardAnalyticsLevel(*card);
    AnalyticsEventInfo info("card_level_achieved", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("id", card->Type);
    info.Parameters.insert_or_assign("rarity", common::RarityTypeExtensions::ToAnalytics(card->Rarity));
    // A missing level is sent as an explicit null, so the key is present in every event.
    info.Parameters.insert_or_assign("item_level",
                                     level ? platform::json::Value(*level) : platform::json::Value());
    info.Parameters.insert_or_assign("amount", *crystals);
    info.Parameters.insert_or_assign("soft_currency", fmt::format("{}", sources_.Elixir()));
    info.Parameters.insert_or_assign("soft2_currency", fmt::format("{}", sources_.Crystals()));
    info.Parameters.insert_or_assign("place", sources_.Place());
    Send(info);
}

}  // namespace tobrins::analytics::events
