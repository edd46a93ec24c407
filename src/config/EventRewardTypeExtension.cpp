/*
 * Translates an event reward kind to its universal kind with a plain switch that keeps no state.
 */
#include "config/EventRewardTypeExtension.h"

namespace tobrins::config {

UniversalRewardType EventRewardTypeExtension::ToUniversalReward(EventRewardType type) {
    // Without a default case, compilers that check switches over enumerations can warn when a new
    // kind is not handled.
    switch (type) {
        case EventRewardType::Gem:
            return UniversalRewardType::Gem;
        case EventRewardType::Elixir:
            return UniversalRewardType::Elixir;
        case EventRewardType::Card:
            // The one pair whose names differ; RandomCard stays a kind of its own.
            return UniversalRewardType::SpecificCard;
        case EventRewardType::Chest:
            return UniversalRewardType::Chest;
        case EventRewardType::MysteryPage:
            return UniversalRewardType::MysteryPage;
        case EventRewardType::RandomScroll:
            return UniversalRewardType::RandomScroll;
        case EventRewardType::Crystal:
            return UniversalRewardType::Crystal;
        case EventRewardType::RandomCard:
            return UniversalRewardType::RandomCard;
        case EventRewardType::TemporaryNoAds:
            return UniversalRewardType::TemporaryNoAds;
        case EventRewardType::Compass:
            return UniversalRewardType::Compass;
    }
    // The enumeration can hold any 32-bit number, so a value such as 10 matches no case and ends
    // here.
    return static_cast<UniversalRewardType>(-1);
}

}  // namespace tobrins::config
