/*
 * Looks up which event cards a zone or shaft unlocks. Single lookups return references into the
 * config's own maps, or to one shared empty list; the TryGetAll methods copy the matching lists
 * into the caller's vector, replacing what it held.
 */
#include "config/EventCardUnlockConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>
#include <utility>

namespace tobrins::config {

namespace {

const std::vector<std::string>& NoCards() {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    return none;
}

template <typename Map, typename Key>
const std::vector<std::string>& CardsOf(const Map& map, const Key& key) {
    auto found = map.find(key);
    // The reference points into the map, so it holds only while that entry is left in place.
    return found == map.end() ? NoCards() : found->second;
}

}  // namespace

const std::vector<std::string>& EventCardUnlockConfig::GetUnlockedCards(std::int32_t zone) const {
    return CardsOf(ZoneUnlockCards, zone);
}

const std::vector<std::string>& EventCardUnlockConfig::GetUnlockedCards(common::ShaftType shaftType) const {
    return CardsOf(ShaftUnlockCards, shaftType);
}

bool EventCardUnlockConfig::TryGetAllUnlockedCards(std::int32_t zone,
                                                   std::vector<std::string>& cardIds) const {
    cardIds.clear();
    // Walks the configured zones rather than every number up to `zone`, which may be any size.
    std::vector<std::pair<std::int32_t, const std::vector<std::string>*>> zones;
    for (const auto& [number, cards] : ZoneUnlockCards) {
        // With zones 5, 1, -1 and 3 configured and zone 3 asked for, 3 and 1 remain; a negative
        // zone matches nothing.
        if (number >= 0 && number <= zone) {
            zones.emplace_back(number, &cards);
        }
    }
    // The map's own order need not be numeric, and the result promises zone order. Sorting
    // pointers avoids copying the card lists.
    std::sort(zones.begin(), zones.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    for (const auto& entry : zones) {
        cardIds.insert(cardIds.end(), entry.second->begin(), entry.second->end());
    }
    return !cardIds.empty();
}

bool EventCardUnlockConfig::TryGetAllUnlockedCards(std::span<const common::ShaftType> activatedShaftsType,
                                                   std::vector<std::string>& cardIds) const {
    cardIds.clear();
    // A shaft without an entry adds nothing, since its lookup gives the empty list.
    for (const common::ShaftType shaftType : activatedShaftsType) {
        const std::vector<std::string>& cards = GetUnlockedCards(shaftType);
        cardIds.insert(cardIds.end(), cards.begin(), cards.end());
    }
    return !cardIds.empty();
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::EventCardUnlockConfig)
