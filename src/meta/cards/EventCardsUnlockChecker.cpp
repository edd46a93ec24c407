/*
 * Waits for the first signal that the zones are built, then gathers the card ids of the open zones
 * and activated shafts and tries to unlock each. The sources are asked only at that moment, so
 * they reflect the level as built.
 */
#include "meta/cards/EventCardsUnlockChecker.h"

#include <string>
#include <utility>

#include "config/EventCardUnlockConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::cards {

EventCardsUnlockChecker::EventCardsUnlockChecker(Sources sources,
                                                 userdata::IUserDataProxy<userdata::ResourceData>& resources)
    : sources_(std::move(sources)), resources_(resources) {}

void EventCardsUnlockChecker::Initialize() {
    subscription_.Set(sources_.zoneDataFilled.Subscribe([this](const platform::reactive::Unit&) {
        // Later rebuilds of the zones in the same scene unlock nothing more.
        subscription_.Dispose();
        UnlockCards();
    }));
}

void EventCardsUnlockChecker::UnlockCards() {
    const config::EventCardUnlockConfig* config = sources_.cardUnlock ? sources_.cardUnlock() : nullptr;
    // An unset cardUnlock counts as no config; the other two functions are called untested and
    // must be set, or std::function throws.
    if (config == nullptr) {
        platform::log::Logger::Warning("Cards> the event has no card unlock config; no card is unlocked");
        return;
    }
    std::vector<std::string> ids;
    const std::int32_t topmost = sources_.topmostZoneNumber();
    // The topmost zone is included: with 2, zones 0, 1 and 2 are read; a negative number reads
    // none.
    for (std::int32_t zone = 0; zone <= topmost; ++zone) {
        const std::vector<std::string>& cards = config->GetUnlockedCards(zone);
        ids.insert(ids.end(), cards.begin(), cards.end());
    }
    for (const common::ShaftType shaft : sources_.activatedShafts()) {
        const std::vector<std::string>& cards = config->GetUnlockedCards(shaft);
        ids.insert(ids.end(), cards.begin(), cards.end());
    }
    // Leaving here avoids asking for write access to the resource record when there is nothing to
    // unlock.
    if (ids.empty()) {
        return;
    }
    userdata::CardContainer& cards = resources_.ReadWrite().Cards;
    for (const std::string& id : ids) {
        cards.TryUnlockCard(id);
    }
}

}  // namespace tobrins::meta::cards
