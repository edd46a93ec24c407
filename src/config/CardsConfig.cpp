/*
 * Reads and writes the card catalogue as a JSON object keyed by card id, and answers lookups by
 * id, type and rarity. Lookup by id scans the cards in order, while the type and rarity lookups
 * build grouped lists on first use and keep them. Read drops those lists whenever it refills the
 * cards, so the next lookup groups the new ones.
 */
#include "config/CardsConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& CardsConfigLog() {
    static const platform::log::FeatureLog log("Cards");
    return log;
}

// Gives Find an empty list that lives as long as the program, so it can return a reference even
// when the key has no list.
const std::vector<CardConfig>& NoCards() {
    static const std::vector<CardConfig> none;
    return none;
}

// One list per declared member of the enumeration, in the cards' order; a card whose value is no
// member is in none of them.
template <typename E, typename Key>
std::map<E, std::vector<CardConfig>> GroupBy(const std::vector<CardConfig>& cards, Key key) {
    std::map<E, std::vector<CardConfig>> lists;
    for (const auto& entry : platform::reflect::Registry::GetEnum<E>().Entries()) {
        const auto member = static_cast<E>(entry.value);
        // Indexing creates the list even if no card matches, so a declared member without cards
        // maps to an empty list.
        std::vector<CardConfig>& list = lists[member];
        for (const CardConfig& card : cards) {
            if (key(card) == member) {
                list.push_back(card);
            }
        }
    }
    return lists;
}

template <typename E>
const std::vector<CardConfig>& Find(const std::map<E, std::vector<CardConfig>>& lists, E key) {
    auto found = lists.find(key);
    return found == lists.end() ? NoCards() : found->second;
}

}  // namespace

const CardConfig* CardsConfig::GetCard(const std::string& id) const {
    for (const CardConfig& card : Cards) {
        if (card.Id == id) {
            return &card;
        }
    }
    CardsConfigLog().Error("Card with id: {} Not Found", id);
    return nullptr;
}

const std::vector<CardConfig>& CardsConfig::GetCardsByType(common::CardType cardType) const {
    // Built at most once between two reads; the cache is mutable so that this const lookup can
    // fill it.
    if (!cacheByType_) {
        cacheByType_ = GroupBy<common::CardType>(Cards, [](const CardConfig& card) { return card.Type; });
    }
    return Find(*cacheByType_, cardType);
}

const std::vector<CardConfig>& CardsConfig::GetCardsByRarity(common::RarityType rarityType) const {
    if (!rarityByType_) {
        rarityByType_ =
            GroupBy<common::RarityType>(Cards, [](const CardConfig& card) { return card.Rarity; });
    }
    return Find(*rarityByType_, rarityType);
}

platform::json::Value CardsConfig::Write(const CardsConfig& config) {
    platform::json::Value json = platform::json::Value::MakeObject();
    for (const CardConfig& card : config.Cards) {
        json.Set(card.Id, platform::json::ToDom(card));
    }
    return json;
}

// Null leaves the config untouched, and so does any other non-object, which is also logged: the
// old cards are cleared only after both checks.
void CardsConfig::Read(const platform::json::Value& json, CardsConfig& config) {
    if (json.IsNull()) {
        return;
    }
    if (!json.IsObject()) {
        CardsConfigLog().Error("the cards config is no object of cards by id; no card is read");
        return;
    }
    config.Cards.clear();
    // The lists hold copies of the cards, so they would go on serving the old ones if kept.
    // References returned by earlier grouped lookups end here.
    config.cacheByType_.reset();
    config.rarityByType_.reset();
    for (const auto& [key, value] : json.Members()) {
        if (!value.IsObject()) {
            CardsConfigLog().Error("the card {} is no object; it is left out", key);
            continue;
        }
        CardConfig card;
        platform::json::PopulateObject(value, card);
        // The key wins over the card's own id: a card under "a" with the id "b" is logged and
        // stored as "a". An empty id is filled from the key without a warning.
        if (!card.Id.empty() && card.Id != key) {
            CardsConfigLog().Warning("the card under {} names itself {}; it is known by its key", key,
                                     card.Id);
        }
        card.Id = key;
        config.Cards.push_back(std::move(card));
    }
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::CardsConfig)
