#pragma once

#include <string>
#include <vector>

namespace tobrins::userdata {
class CardContainer;
}

namespace tobrins::meta::cards {

// The live event's cards that a field change (a zone opened, a shaft activated) makes available,
// unlocked so that the change's chest can already drop them. Until the change is kept, Revert puts
// every card back as it was, so a change that fails after the unlock leaves no card unlocked.
class EventCardsUnlock {
public:
    // Unlocks those of the configured cards that are still locked (a card missing from the
    // container counts as locked), in the configured order, each once.
    EventCardsUnlock(userdata::CardContainer& cards, const std::vector<std::string>& configured);
    EventCardsUnlock(const EventCardsUnlock&) = delete;
    EventCardsUnlock& operator=(const EventCardsUnlock&) = delete;

    // The cards this unlock made available.
    const std::vector<std::string>& Unlocked() const { return unlocked_; }
    void Revert();

private:
    userdata::CardContainer& cards_;
    std::vector<std::string> unlocked_;
};

}  // namespace tobrins::meta::cards
