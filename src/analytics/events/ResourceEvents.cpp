/*
 * Reports how many cards and how much elixir a player is short of when a shaft cannot be
 * automated. SendNotEnoughResources is the entry point and runs Report through Guard; there is no
 * stream to subscribe to. Report combines the shaft, the requirement and the player's records into
 * a single event.
 */
#include "analytics/events/ResourceEvents.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "analytics/AnalyticsEventInfo.h"
#include "common/RarityTypeExtensions.h"
#include "common/ShaftTypeExtensions.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementConfig.h"

namespace tobrins::analytics::events {

namespace {

// Never negative: 50 needed with 20 held gives 30, while 50 needed with 80 held gives 0 instead of
// -30.
platform::numeric::BigInteger ResourceEventsShortfall(const platform::numeric::BigInteger& needed,
                                                      const platform::numeric::BigInteger& held) {
    const platform::numeric::BigInteger missing = needed - held;
    return missing < platform::numeric::BigInteger(0) ? platform::numeric::BigInteger(0) : missing;
}

}  // namespace

ResourceEvents::ResourceEvents(IAnalytics& analytics, ResourceEventsSources sources)
    : AnalyticsEventBase(analytics, "ResourceEvents"), sources_(std::move(sources)) {}

void ResourceEvents::SendNotEnoughResources(const field::Shaft& shaft,
                                            const field::ShaftAutomateRequirementConfig& requirement,
                                            const std::string& requiredCardId) {
    Guard("SendNotEnoughResources", [&] { Report(shaft, requirement, requiredCardId); });
}

void ResourceEvents::Report(const field::Shaft& shaft,
                            const field::ShaftAutomateRequirementConfig& requirement,
                            const std::string& requiredCardId) {
    // The four source functions are called without a test for being set, so the creator of this
    // object must supply them all.
    const std::optional<ResourceEventsSources::Card> card = sources_.FindCard(requiredCardId);
    if (!card) {
        // Without the card neither its level nor its amount is known, so the throw leaves Report
        // before an event is built.
        throw std::runtime_error(fmt::format("the records hold no card \"{}\"", requiredCardId));
    }
    // The cost runs from the card's present level to the required one: a level 3 card with
    // requirement level 5 asks for the cost from 3 to 5.
    const ResourceEventsSources::Resources needed =
        sources_.ResourcesToUpgrade(requirement.Rarity, card->Level, requirement.Level);
    const platform::numeric::BigInteger elixir = sources_.Elixir();
    const std::optional<std::string> offerId = sources_.OfferId(shaft.Type());

    AnalyticsEventInfo info("not_enough_resources", AnalyticsEventInfo::NonAppMetricaAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("id", common::ShaftTypeExtensions::ToAnalyticsId(shaft.Type()));
    parameters.insert_or_assign("object_level", shaft.Level());
    // "amount" is the card level the requirement asks for, not a quantity; the missing copies are
    // in "cards".
    parameters.insert_or_assign("amount", requirement.Level);
    parameters.insert_or_assign("cards", ResourceEventsShortfall(needed.Cards, card->Amount));
    parameters.insert_or_assign("cards_current", card->Amount);
    parameters.insert_or_assign("type", common::RarityTypeExtensions::ToAnalytics(requirement.Rarity));
    // Elixir figures are sent as formatted text, whereas the card counts above go in as numbers.
    parameters.insert_or_assign("elixir_amount",
                                fmt::format("{}", ResourceEventsShortfall(needed.Elixir, elixir)));
    parameters.insert_or_assign("elixir_current", fmt::format("{}", elixir));
    // The key is present even without an offer, holding a JSON null.
    parameters.insert_or_assign("offer_id",
                                offerId ? platform::json::Value(*offerId) : platform::json::Value());
    Send(info);
}

}  // namespace tobrins::analytics::events
