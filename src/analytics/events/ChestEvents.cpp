/*
 * Turns each chest opened in the main mode into one event that splits its cards into guaranteed
 * and remaining ones. The constructor stores the sources, Subscribe ties the stream to the
 * handler, and the handler asks the sources for the mode and the card counts at the moment of
 * opening.
 */
#include "analytics/events/ChestEvents.h"

#include <utility>

#include <fmt/format.h>

#include "config/ChestExtensions.h"

namespace tobrins::analytics::events {

ChestEvents::ChestEvents(IAnalytics& analytics, ChestEventsSources sources)
    : AnalyticsEventBase(analytics, "ChestEvents"), sources_(std::move(sources)) {}

void ChestEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The callback holds this, so the subscription kept in disposable must end before the object
    // does.
    disposable.Add(sources_.ChestOpen.Subscribe(
        [this](const ChestOpened& chest) { Guard("OnChestOpen", [&] { OnChestOpen(chest); }); }));
}

void ChestEvents::OnChestOpen(const ChestOpened& chest) {
    if (!sources_.IsMainMode()) {
        return;
    }
    std::int64_t fixedCards = 0;
    for (const config::GuaranteedCardsRewardInfo& guaranteed : sources_.GuaranteedCards(chest.Config)) {
        fixedCards += guaranteed.TotalCards;
    }
    const std::int64_t totalCards = sources_.TotalCards(chest.Config);
    AnalyticsEventInfo info("chest_open", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("id", chest.Config.Id);
    info.Parameters.insert_or_assign("type",
                                     config::ChestExtensions::ChestVisualTypeToAnalytics(chest.Config.Type));
    info.Parameters.insert_or_assign("elixir_amount", fmt::format("{}", chest.Rewards.Elixirs));
    info.Parameters.insert_or_assign("fixed_cards_amount", fmt::format("{}", fixedCards));
    // Flexible cards are what the guaranteed ones leave: with guaranteed entries of 10 and 5 and a
    // total of 40, fixed is 15 and flex is 25.
    info.Parameters.insert_or_assign("flex_cards_amount", fmt::format("{}", totalCards - fixedCards));
    info.Parameters.insert_or_assign("jettons_amount", fmt::format("{}", chest.Rewards.Jettons));
    info.Parameters.insert_or_assign("scrolls_amount", fmt::format("{}", chest.Rewards.Scrolls.size()));
    Send(info);
}

}  // namespace tobrins::analytics::events
