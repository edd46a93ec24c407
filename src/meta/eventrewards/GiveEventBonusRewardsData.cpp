/*
 * Sums the bonus share of one claim's rewards by kind and turns the sums into a sorted row for
 * display. The adders end in one map keyed by reward kind: plain amounts go through a shared
 * helper that drops zeros, while cards and scrolls keep counts per card id or scroll type inside a
 * single entry. An entry is created on first use, so the map's content also decides whether the
 * bonus counts as empty. Reading the row builds a new list, splits the card entry into one item
 * per card and leaves the stored sums untouched.
 */
#include "meta/eventrewards/GiveEventBonusRewardsData.h"

#include <algorithm>

#include "config/CardsConfig.h"
#include "config/ChestRewardsBase.h"

namespace tobrins::meta::eventrewards {

namespace {

using config::UniversalRewardType;

// Smaller numbers come first in the row. Kinds without a case here, such as crowns, jettons and
// compasses, fall through to 12 and so end up behind the common cards at 11. Cards are spread by
// rarity, and a legendary card (5) comes even before scrolls (6), while an epic one (8) comes
// after no-ads time (7).
std::int32_t BonusRewardPriority(const ResourceData& entry, const config::CardsConfig& config) {
    switch (entry.Type) {
        case UniversalRewardType::Chest:
            return 0;
        case UniversalRewardType::MysteryPage:
            return 1;
        case UniversalRewardType::Elixir:
            return 2;
        case UniversalRewardType::Gem:
            return 3;
        case UniversalRewardType::Crystal:
            return 4;
        case UniversalRewardType::RandomScroll:
        case UniversalRewardType::Scroll:
            return 6;
        case UniversalRewardType::TemporaryNoAds:
            return 7;
        case UniversalRewardType::SpecificCard: {
            // Only the first card id is looked at, which is enough because GetBonusRewards hands
            // in card entries that hold exactly one card. The test for an empty map must come
            // before begin() is dereferenced.
            if (entry.CardCountMapping.empty()) {
                return 11;
            }
            const std::string& id = entry.CardCountMapping.begin()->first;
            // An id that the config doesn't contain is ranked like a common card, so a card
            // removed from the config still gets a place in the row.
            const config::CardConfig* card = config.Contains(id) ? config.GetCard(id) : nullptr;
            switch (card != nullptr ? card->Rarity : ::tobrins::common::RarityType::Common) {
                case ::tobrins::common::RarityType::Legendary:
                    return 5;
                case ::tobrins::common::RarityType::Epic:
                    return 8;
                case ::tobrins::common::RarityType::Rare:
                    return 9;
                case ::tobrins::common::RarityType::Uncommon:
                    return 10;
                default:
                    return 11;
            }
        } break;
        default:
            break;
    }
    return 12;
}

}  // namespace

void GiveEventBonusRewardsData::AddGem(const platform::numeric::BigInteger& amount) {
    AddAmount(UniversalRewardType::Gem, amount);
}

void GiveEventBonusRewardsData::AddElixir(const platform::numeric::BigInteger& amount) {
    AddAmount(UniversalRewardType::Elixir, amount);
}

void GiveEventBonusRewardsData::AddMysteryPage(const platform::numeric::BigInteger& amount) {
    AddAmount(UniversalRewardType::MysteryPage, amount);
}

void GiveEventBonusRewardsData::AddCrystal(const platform::numeric::BigInteger& amount) {
    AddAmount(UniversalRewardType::Crystal, amount);
}

void GiveEventBonusRewardsData::AddCrowns(const platform::numeric::BigInteger& amount) {
    AddAmount(UniversalRewardType::Crown, amount);
}

void GiveEventBonusRewardsData::AddJettons(const platform::numeric::BigInteger& amount) {
    AddAmount(UniversalRewardType::Jetton, amount);
}

void GiveEventBonusRewardsData::AddCompass(const platform::numeric::BigInteger& amount) {
    AddAmount(UniversalRewardType::Compass, amount);
}

// All cards share the one SpecificCard entry, and the counts live in its map. The entry's own
// Amount isn't updated here; GetBonusRewards fills an Amount for each card from the map. Adding 2
// and then 3 copies of the same id leaves one map item with 5.
void GiveEventBonusRewardsData::AddCard(const std::string& cardId,
                                        const platform::numeric::BigInteger& count) {
    ResourceData& entry = Entry(UniversalRewardType::SpecificCard);
    auto found = entry.CardCountMapping.find(cardId);
    if (found == entry.CardCountMapping.end()) {
        entry.CardCountMapping.insert_or_assign(cardId, count);
    } else {
        found->second = found->second + count;
    }
}

void GiveEventBonusRewardsData::AddScroll(::tobrins::common::RareItemType type,
                                          const platform::numeric::BigInteger& count) {
    // Scrolls are also kept in one entry, but unlike cards it is never split: the row gets a
    // single scroll item whose RarityCountMapping carries the count of each type.
    ResourceData& entry = Entry(UniversalRewardType::Scroll);
    auto found = entry.RarityCountMapping.find(type);
    if (found == entry.RarityCountMapping.end()) {
        entry.RarityCountMapping.insert_or_assign(type, count);
    } else {
        found->second = found->second + count;
    }
}

// Everything goes through the same adders as single rewards, so a chest's bonus merges with what
// is already there: 50 elixirs from a line and 30 from a chest show as one entry of 80.
void GiveEventBonusRewardsData::AddChest(const config::ChestRewardsBase& bonus) {
    AddCrowns(bonus.Crowns);
    AddElixir(bonus.Elixirs);
    AddJettons(bonus.Jettons);
    for (const auto& [card, count] : bonus.Cards) {
        AddCard(card, count);
    }
    for (const auto& [type, count] : bonus.Scrolls) {
        AddScroll(type, count);
    }
}

std::vector<ResourceData> GiveEventBonusRewardsData::GetBonusRewards(const config::CardsConfig& cards) const {
    std::vector<ResourceData> result;
    // Cards are pushed before the other kinds, and the stable sort below relies on this to settle
    // ties.
    if (const auto cardEntry = entries_.find(UniversalRewardType::SpecificCard);
        cardEntry != entries_.end()) {
        for (const auto& [card, count] : cardEntry->second.CardCountMapping) {
            // Each card gets its own item because the sort ranks by the rarity of a single card;
            // one shared item could have only one rank. The sprite and name keys are taken over
            // from the shared entry.
            ResourceData single;
            single.Type = UniversalRewardType::SpecificCard;
            single.Amount = count;
            single.CardCountMapping.insert_or_assign(card, count);
            single.SpriteKey = cardEntry->second.SpriteKey;
            single.NameKey = cardEntry->second.NameKey;
            result.push_back(std::move(single));
        }
    }
    for (const auto& [type, entry] : entries_) {
        if (type != UniversalRewardType::SpecificCard) {
            result.push_back(entry);
        }
    }
    // The sort has to be stable, as several kinds share a priority. With crowns added before
    // compasses, both rank 12 and crowns stay in front.
    std::stable_sort(result.begin(), result.end(),
                     [&cards](const ResourceData& left, const ResourceData& right) {
                         return BonusRewardPriority(left, cards) < BonusRewardPriority(right, cards);
                     });
    return result;
}

void GiveEventBonusRewardsData::AddAmount(UniversalRewardType type,
                                          const platform::numeric::BigInteger& amount) {
    // The test comes before Entry, which would otherwise create an empty entry, make IsEmpty false
    // and put a zero into the row.
    if (amount == platform::numeric::BigInteger(0)) {
        return;
    }
    ResourceData& entry = Entry(type);
    entry.Amount = entry.Amount + amount;
}

ResourceData& GiveEventBonusRewardsData::Entry(UniversalRewardType type) {
    auto found = entries_.find(type);
    if (found == entries_.end()) {
        ResourceData created;
        created.Type = type;
        entries_.insert_or_assign(type, std::move(created));
        // The local object has been moved from, so the stored entry is looked up again and the
        // reference handed out points into the map.
        found = entries_.find(type);
    }
    return found->second;
}

}  // namespace tobrins::meta::eventrewards
