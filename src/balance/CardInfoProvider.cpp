/*
 * Answers questions about the player's cards by joining the card records in the user data with the
 * card configs and the upgrade cost and reward configs. Affordability runs through one chain:
 * GetCardUpgradeInfoForLevel prices a single level, WalkUpgrade subtracts a run of such prices
 * from the holdings, and the checks and missing amounts read the sign of what is left. Nothing is
 * cached here, so an answer reflects records and configs at the moment of the call. The view
 * models and parameter texts are built from the same lookups, with a missing record given its own
 * result instead of an error.
 */
#include "balance/CardInfoProvider.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "common/ArrayExtensions.h"
#include "common/CardTypeExtensions.h"
#include "common/FloatExtensions.h"
#include "common/Locale.h"
#include "common/RarityTypeExtensions.h"
#include "common/UILocale.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeCostsConfig.h"
#include "config/CardsUpgradeRewardsConfig.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "userdata/IMechanicsDataProvider.h"

namespace tobrins::balance {

using platform::numeric::BigInteger;

namespace {

// Saturates instead of wrapping: 3,000,000,000 copies become 2,147,483,647, so a huge holding can
// never turn into a negative count.
std::int32_t ToInt32(const BigInteger& value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // Both bounds are checked by now, so the value fits and the narrowing loses nothing.
    return static_cast<std::int32_t>(value.ToInt64());
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

// Keeps addresses only, so all five objects must outlive the provider. In return, a config
// refilled in place is seen by the next call.
CardInfoProvider::CardInfoProvider(userdata::IUserDataProxy<userdata::ResourceData>& resources,
                                   userdata::IMechanicsDataProvider& mechanics,
                                   const config::CardsConfig& cards,
                                   const config::CardsUpgradeCostsConfig& upgradeCosts,
                                   const config::CardsUpgradeRewardsConfig& upgradeRewards)
    : resources_(&resources),
      mechanics_(&mechanics),
      cards_(&cards),
      upgradeCosts_(&upgradeCosts),
      upgradeRewards_(&upgradeRewards) {}

const config::CardsConfig& CardInfoProvider::CardsConfig() const {
    return *cards_;
}

// Returns a pointer into the records, not a copy, so it must not be kept past the life of that
// record. The key is checked first, which gives an unknown id nullptr rather than an indexed
// access.
const userdata::CardResource* CardInfoProvider::FindCard(const std::string& id) const {
    const auto& cards = resources_->ReadOnly().Cards;
    return cards.ContainsKey(id) ? &cards[id] : nullptr;
}

BigInteger CardInfoProvider::ElixirsHeld() const {
    return resources_->ReadOnly().Elixirs.Value();
}

// An empty list, or one without found cards, sums to 0. Code that multiplies with the result has
// to allow for that, as CalculateParameter_Multiple does with its floor of 1.
float CardInfoProvider::CalculateParameter(const std::vector<config::CardConfig>& cards) const {
    float sum = 0.0f;
    for (const config::CardConfig& card : cards) {
        const userdata::CardResource* held = FindCard(card.Id);
        if (held == nullptr) {
            const auto ids = resources_->ReadOnly().Cards.Keys();
            std::string joined;
            for (const std::string& id : ids) {
                joined += (joined.empty() ? "" : ", ") + id;
            }
            platform::log::Logger::Error(
                "PRUVO2-1525 user data cards don't contain card with id {}. User data contains ids {}",
                card.Id, joined);
            // Only this card drops out of the sum; the remaining ones still count.
            continue;
        }
        // The empty check has to precede the lookup below, since a list without entries has no
        // value to clamp to.
        if (held->State() != userdata::LockingState::Found || card.Parameters.empty()) {
            continue;
        }
        // Levels count from 1, entries from 0: level 3 reads entry 2. With three entries, level 7
        // is clamped to entry 2 as well, and a found card at level 0 reads entry 0.
        sum += common::ArrayExtensions::GetValueClamped(card.Parameters, std::int64_t{held->GetLevel()} - 1);
    }
    return sum;
}

float CardInfoProvider::CalculateParameter(common::CardType type) const {
    return CalculateParameter(CardsConfig().GetCardsByType(type));
}

float CardInfoProvider::CalculateParameter(common::ShaftType shaftType) const {
    return CalculateParameter(GetCardsForShaft(shaftType));
}

// Cards of other rarities are left out of both groups and so do not affect the product.
float CardInfoProvider::CalculateParameter_Multiple(const std::vector<config::CardConfig>& cards) const {
    std::vector<config::CardConfig> common;
    std::vector<config::CardConfig> uncommon;
    for (const config::CardConfig& card : cards) {
        if (card.Rarity == common::RarityType::Common) {
            common.push_back(card);
        } else if (card.Rarity == common::RarityType::Uncommon) {
            uncommon.push_back(card);
        }
    }
    // The floor keeps a group without found cards from wiping out the other: sums of 0 and 2.5
    // give 1 x 2.5 = 2.5. It also lifts a sum such as 0.4 to 1, so neither group can lower the
    // result.
    return std::max(CalculateParameter(common), 1.0f) * std::max(CalculateParameter(uncommon), 1.0f);
}

std::vector<config::CardConfig> CardInfoProvider::GetCardsForShaft(common::ShaftType shaftType) const {
    std::vector<config::CardConfig> cards;
    const auto& managers = common::CardTypeExtensions::CardToShaft();
    for (const config::CardConfig& card : CardsConfig().Cards) {
        // A card type that manages no shaft is absent from the map, hence the end check before
        // reading the shaft.
        const auto manager = managers.find(card.Type);
        if (manager != managers.end() && manager->second == shaftType) {
            cards.push_back(card);
        }
    }
    // Rarity order is the enum's order. The stable sort keeps cards of equal rarity in config
    // order, so the result does not vary between calls.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const config::CardConfig& left, const config::CardConfig& right) {
                         return left.Rarity < right.Rarity;
                     });
    return cards;
}

CardInfoProvider::UpgradeInfo CardInfoProvider::GetCardUpgradeInfo(const std::string& id) const {
    const userdata::CardResource* held = FindCard(id);
    return held != nullptr ? GetCardUpgradeInfoForLevel(id, held->GetLevel(), true) : UpgradeInfo{};
}

// The level is the one being left: the price is that of going from level to level + 1. It need not
// be the card's own level, because WalkUpgrade asks about levels further ahead. All refusals look
// alike, as zeros, so callers that must tell "no such upgrade" from "free" need a check of their
// own.
CardInfoProvider::UpgradeInfo CardInfoProvider::GetCardUpgradeInfoForLevel(const std::string& id,
                                                                           std::int32_t level,
                                                                           bool needToCheckNotFound) const {
    UpgradeInfo info;
    const userdata::CardResource* held = FindCard(id);
    if (held == nullptr) {
        return info;
    }
    const userdata::LockingState state = held->State();
    // Locked cards are refused whatever the flag says; the flag only decides about cards in the
    // NotFound state.
    if (state == userdata::LockingState::Locked ||
        (needToCheckNotFound && state == userdata::LockingState::NotFound)) {
        return info;
    }
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (card == nullptr || level >= upgradeCosts_->GetCardUpgradeMaxLevel(card->Rarity)) {
        return info;
    }
    // The copies held are filled in even when no cost row turns up below; target and price then
    // stay 0.
    info.CurrentCards = ToInt32(held->Value());
    if (const auto cost = upgradeCosts_->GetUpgradeCost(card->Rarity, level)) {
        info.TargetCards = cost->Cards;
        info.UpgradePrice = cost->Elixir;
    }
    return info;
}

bool CardInfoProvider::IsAtTopLevel(const std::string& id) const {
    const userdata::CardResource* held = FindCard(id);
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (held == nullptr || card == nullptr) {
        return true;
    }
    // The costs hold one row per level below the highest, so a level at or past their length has
    // no price (a rarity without costs has no level to buy at all).
    return held->GetLevel() >= upgradeCosts_->GetCardUpgradeMaxLevel(card->Rarity);
}

// Pays for each level from fromLevel up to, but not including, targetLevel. Going from 2 to 4
// takes the prices of levels 2 and 3: with 25 copies and prices of 10 and 20, -5 remain. Amounts
// may go below zero, and the shortfall is read from that. A target at or below fromLevel returns
// start unchanged.
CardInfoProvider::Resources CardInfoProvider::WalkUpgrade(const std::string& id, std::int32_t fromLevel,
                                                          std::int32_t targetLevel, Resources start,
                                                          bool needToCheckNotFound) const {
    for (std::int32_t level = fromLevel; level < targetLevel; ++level) {
        const UpgradeInfo info = GetCardUpgradeInfoForLevel(id, level, needToCheckNotFound);
        // A level that cannot be priced yields zeros and takes nothing here, so the walk itself
        // never reports an unreachable level. The public checks test the maximum before calling
        // it.
        start.Cards -= BigInteger(info.TargetCards);
        start.Elixir -= BigInteger(info.UpgradePrice);
    }
    return start;
}

std::optional<CardInfoProvider::Resources> CardInfoProvider::TryGetRemainingResourcesAfterUpgrade(
    const std::string& id, std::int32_t targetLevel) const {
    if (id.empty()) {
        return std::nullopt;
    }
    const userdata::CardResource* held = FindCard(id);
    // Stricter than the pricing, which refuses cards in the NotFound state only on request: here a
    // card must be Found to give an answer at all.
    if (held == nullptr || held->State() != userdata::LockingState::Found) {
        return std::nullopt;
    }
    return WalkUpgrade(id, held->GetLevel(), targetLevel, {held->Value(), ElixirsHeld()}, true);
}

bool CardInfoProvider::CanBeUpgradedToLevel(const std::string& id, std::int32_t targetLevel) const {
    if (id.empty()) {
        return false;
    }
    // Past the rarity's highest level every level costs nothing, which must not read as affordable.
    const config::CardConfig* card = CardsConfig().GetCard(id);
    // The maximum itself is a valid target. With a maximum of 10, the last price paid is that of
    // level 9, and target 11 is refused.
    if (card == nullptr || targetLevel > upgradeCosts_->GetCardUpgradeMaxLevel(card->Rarity)) {
        return false;
    }
    const auto remaining = TryGetRemainingResourcesAfterUpgrade(id, targetLevel);
    // An exact match leaves 0 and counts as enough. Both amounts must hold, while the two methods
    // below test one each.
    return remaining.has_value() && remaining->Cards >= 0 && remaining->Elixir >= 0;
}

// Looks at copies alone, so a lack of elixir does not turn the answer to false. The limit on the
// level is the same as in CanBeUpgradedToLevel.
bool CardInfoProvider::HasEnoughCardToUpgrade(const std::string& id, std::int32_t targetLevel) const {
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (card == nullptr || targetLevel > upgradeCosts_->GetCardUpgradeMaxLevel(card->Rarity)) {
        return false;
    }
    const auto remaining = TryGetRemainingResourcesAfterUpgrade(id, targetLevel);
    return remaining.has_value() && remaining->Cards >= 0;
}

bool CardInfoProvider::HasEnoughElixirsToUpgrade(const std::string& id, std::int32_t targetLevel) const {
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (card == nullptr || targetLevel > upgradeCosts_->GetCardUpgradeMaxLevel(card->Rarity)) {
        return false;
    }
    const auto remaining = TryGetRemainingResourcesAfterUpgrade(id, targetLevel);
    // The walk keeps copies and elixir apart, so a shortage of copies has no influence here.
    return remaining.has_value() && remaining->Elixir >= 0;
}

CardInfoProvider::Resources CardInfoProvider::GetMissingResourcesToUpgrade(const std::string& id,
                                                                           std::int32_t targetLevel) const {
    const userdata::CardResource* held = FindCard(id);
    // A card without a record starts from zero copies at level 0, but the elixir held still
    // counts, as it belongs to the player and not to the card.
    const Resources start{held != nullptr ? held->Value() : BigInteger(0), ElixirsHeld()};
    // Passing false lets cards in the NotFound state be priced too, which
    // TryGetRemainingResourcesAfterUpgrade would turn away.
    const Resources remaining =
        WalkUpgrade(id, held != nullptr ? held->GetLevel() : 0, targetLevel, start, false);
    // The sign flips from "left over" to "missing": 4 copies held against a price of 10 leave -6,
    // so 6 are missing. A surplus comes out negative.
    return {-remaining.Cards, -remaining.Elixir};
}

CardInfoProvider::AbsentResources CardInfoProvider::GetAbsentResourcesForCardUpgrade(
    const std::string& id) const {
    AbsentResources absent;
    const userdata::CardResource* held = FindCard(id);
    if (held == nullptr || IsAtTopLevel(id)) {
        return absent;
    }
    const Resources missing = GetMissingResourcesToUpgrade(id, held->GetLevel() + 1);
    // The result carries non-const pointers to the player's own resources, so the writable record
    // is needed. The caller does not own them and must not use them after the records are gone.
    userdata::ResourceData& resources = resources_->ReadWrite();
    // Strictly above zero, so a resource that exactly covers the price is not listed.
    if (missing.Cards > 0) {
        absent.emplace_back(&resources.Cards.GetItemSafe(id), missing.Cards);
    }
    if (missing.Elixir > 0) {
        absent.emplace_back(&resources.Elixirs, missing.Elixir);
    }
    return absent;
}

std::optional<std::string> CardInfoProvider::GetCardId(const userdata::CardResource& card) const {
    for (const auto& [id, held] : resources_->ReadOnly().Cards.Cards()) {
        // Compares addresses, not contents. A copy of a card therefore has no id here, even if all
        // its values are equal.
        if (&held == &card) {
            return id;
        }
    }
    return std::nullopt;
}

CardInfoProvider::Resources CardInfoProvider::GetResourcesToUpgrade(common::RarityType rarity,
                                                                    std::int32_t fromLevel,
                                                                    std::int32_t toLevel) const {
    // Answers before fromLevel is looked at: reaching level 1 is a flat single copy without
    // elixir, not a row of the cost config.
    if (toLevel == 1) {
        return {BigInteger(1), BigInteger(0)};
    }
    Resources total{BigInteger(0), BigInteger(0)};
    // Starts at 1 at the lowest, so from 0 to 3 adds the rows of levels 1 and 2. The single copy
    // for level 1 is not part of such a sum. Levels without a cost row add nothing.
    for (std::int32_t level = std::max(fromLevel, 1); level < toLevel; ++level) {
        if (const auto cost = upgradeCosts_->GetUpgradeCost(rarity, level)) {
            total.Cards += BigInteger(cost->Cards);
            total.Elixir += BigInteger(cost->Elixir);
        }
    }
    return total;
}

BigInteger CardInfoProvider::GetCardsTotal(const config::CardConfig& card) const {
    const userdata::CardResource* held = FindCard(card.Id);
    if (held == nullptr) {
        return 0;
    }
    BigInteger total = held->Value();
    // At level 1 the call would take its special case and add one copy, which the sums for higher
    // levels leave out; the guard keeps both alike. With 4 copies held at level 3 and rows of 5
    // and 10 copies, the total is 4 + 5 + 10 = 19.
    if (held->GetLevel() >= 2) {
        total += GetResourcesToUpgrade(card.Rarity, 0, held->GetLevel()).Cards;
    }
    return total;
}

BigInteger CardInfoProvider::GetCardUpgradeCrystalReward(const std::string& id,
                                                         std::optional<std::int32_t> cardLevel) const {
    // The lock comes before everything else, so while it holds even an explicitly given level
    // earns 0.
    if (mechanics_->MechanicsData().ReadOnly().IsMagicLevelLocked().Value()) {
        return 0;
    }
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (card == nullptr) {
        return 0;
    }
    // Only an omitted level is filled in from the record, or with 0 when there is none. A level
    // passed by the caller is used as it is.
    if (!cardLevel.has_value()) {
        const userdata::CardResource* held = FindCard(id);
        cardLevel = held != nullptr ? held->GetLevel() : 0;
    }
    return upgradeRewards_->GetUpgradeRewardCrystals(card->Rarity, *cardLevel);
}

std::map<common::CardType, BigInteger> CardInfoProvider::GetCumulativeCardsValueByRarity(
    common::RarityType rarity) const {
    std::map<common::CardType, BigInteger> values;
    for (const config::CardConfig& card : CardsConfig().Cards) {
        if (card.Rarity != rarity) {
            continue;
        }
        const userdata::CardResource* held = FindCard(card.Id);
        // A found card still at level 0 is left out as well.
        if (held == nullptr || held->State() != userdata::LockingState::Found || held->GetLevel() <= 0) {
            continue;
        }
        // Cards sharing a type add up under one key. A type without a qualifying card has no entry
        // at all, so callers must not expect a zero for it.
        values[card.Type] += held->CumulativeValue;
    }
    return values;
}

// Unlike the cumulative values above, the card's state is not checked: locked and not-found cards
// report their stored level too. Only cards without a record are missing.
std::map<common::CardType, std::int32_t> CardInfoProvider::GetCardsLevelByRarity(
    common::RarityType rarity) const {
    std::map<common::CardType, std::int32_t> levels;
    for (const config::CardConfig& card : CardsConfig().Cards) {
        if (card.Rarity != rarity) {
            continue;
        }
        if (const userdata::CardResource* held = FindCard(card.Id)) {
            // Two cards of one kind and rarity: the first in config order answers.
            levels.emplace(card.Type, held->GetLevel());
        }
    }
    return levels;
}

// Keeps config order and covers all rarities; GetRandomCardId filters the result afterwards.
std::vector<config::CardConfig> CardInfoProvider::GetFoundAndNotFoundCards() const {
    std::vector<config::CardConfig> cards;
    for (const config::CardConfig& card : CardsConfig().Cards) {
        const userdata::CardResource* held = FindCard(card.Id);
        if (held != nullptr && held->State() != userdata::LockingState::Locked) {
            cards.push_back(card);
        }
    }
    return cards;
}

std::optional<std::string> CardInfoProvider::GetRandomCardId(common::RarityType rarity) const {
    // The unfiltered list is kept beside the candidates because the error message below names all
    // available cards, not just those of the wanted rarity.
    const std::vector<config::CardConfig> available = GetFoundAndNotFoundCards();
    std::vector<std::string> candidates;
    for (const config::CardConfig& card : available) {
        if (card.Rarity == rarity) {
            candidates.push_back(card.Id);
        }
    }
    if (candidates.empty()) {
        std::string ids;
        for (const config::CardConfig& card : available) {
            // The line break or comma goes before each id, so there is no trailing comma, and an
            // empty list prints as [].
            ids += (ids.empty() ? "\n    " : ",\n    ") + Quoted(card.Id);
        }
        platform::log::Logger::Error(
            "There are no cards with required rarity available.\n{{\n  \"rarity\": {},\n  "
            "\"availableCards\": [{}{}]\n}}",
            Quoted(config::EnumName::Of(rarity)), ids, ids.empty() ? "" : "\n  ");
        // This fallback ignores the records entirely, so it may offer a locked card or one the
        // player has no record of.
        for (const config::CardConfig& card : CardsConfig().Cards) {
            if (card.Rarity == rarity) {
                candidates.push_back(card.Id);
            }
        }
    }
    // Tested a second time because the fallback can come up empty too, and a draw needs at least
    // one candidate.
    if (candidates.empty()) {
        platform::log::Logger::Error("Cards> no card config of rarity {}; no random card is given.",
                                     config::EnumName::Of(rarity));
        return std::nullopt;
    }
    return common::ArrayExtensions::GetRandom(candidates);
}

CardViewModel CardInfoProvider::GetCardViewModel(const std::string& id) const {
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (card == nullptr) {
        throw std::out_of_range("Card with id: " + id + " Not Found");
    }
    const userdata::CardResource* held = FindCard(id);
    // -1 marks a card without a record. It stays below a maximum of 0, so such a card does not
    // read as fully upgraded, while a recorded card at level 0 would.
    const std::int32_t storedLevel = held != nullptr ? held->GetLevel() : -1;
    const std::int32_t displayedLevel = std::max(storedLevel, 0);
    // Zeros for a locked or not-found card and at the highest level, so the targets below are then
    // 0 and need IsMaxLevel or State beside them to be understood.
    const UpgradeInfo upgrade = GetCardUpgradeInfo(id);
    CardViewModel model;
    model.NameToken = card->GetNameToken();
    model.Icon = card->GetIcon();
    model.CardBackground = card->GetCardRarityTitleBackground();
    model.Id = id;
    model.State = held != nullptr ? held->State() : userdata::LockingState::Locked;
    model.ResourceCurrent = BigInteger(upgrade.CurrentCards);
    model.ResourceTarget = BigInteger(upgrade.TargetCards);
    model.Level = displayedLevel;
    model.IsMaxLevel = storedLevel >= upgradeCosts_->GetCardUpgradeMaxLevel(card->Rarity);
    model.Rarity = card->Rarity;
    model.LockedTextToken = "CardLockedText";
    // Depends on whether a source is set, not on this card's state: with a source, found cards
    // carry true as well.
    model.IsLockedTextVisible = static_cast<bool>(unlockLevel_);
    // Only a locked card shows its unlock level; the portal rewards log every card they do not
    // unlock, which the found ones are.
    if (unlockLevel_ && model.State == userdata::LockingState::Locked) {
        model.UnlockLevel = unlockLevel_(id);
    }
    model.NotFoundLocaleKey = "CardProvider_NotFoundText";
    model.ElixirCurrent = ElixirsHeld();
    model.ElixirTarget = BigInteger(upgrade.UpgradePrice);
    model.IsNewMarkerVisible = IsNewMarkerVisible(id);
    model.IsClickable = model.State != userdata::LockingState::Locked;
    model.NotFoundDescriptionLocaleKey = GetCardNotFoundDescriptionLocaleKey(card->Type);
    model.AvailableInAdventure = IsCardAvailableInAdventure(card->Type);
    // Takes the floored level, so a Magical card without a record counts as level 0 and is grayed
    // out.
    model.IsCardGrayedOut = IsCardGrayedOut(card->Rarity, displayedLevel);
    return model;
}

std::vector<CardViewModel> CardInfoProvider::GetAllCards() const {
    std::vector<CardViewModel> all;
    all.reserve(CardsConfig().Cards.size());
    for (const config::CardConfig& card : CardsConfig().Cards) {
        all.push_back(GetCardViewModel(card.Id));
    }
    return all;
}

// Fields not set here, such as the level and the resource amounts, keep the defaults of
// CardViewModel, since no particular card stands behind this view.
CardViewModel CardInfoProvider::GetRandomCardViewModel(common::RarityType rarity, bool isMainGame) const {
    CardViewModel model;
    model.NameToken = common::RarityTypeExtensions::NameToken(rarity);
    model.Icon = common::RarityTypeExtensions::RandomCardIconName(rarity);
    model.CardBackground = common::RarityTypeExtensions::RarityCardTitleBackgroundKey(rarity);
    model.Id = "Random";
    model.State = userdata::LockingState::NotFound;
    model.Rarity = rarity;
    model.IsLockedTextVisible = isMainGame;
    model.NotFoundLocaleKey = "PromotionCardRandomReward_RandomText";
    model.LockedTextToken = "CardLockedText";
    model.IsClickable = false;
    model.HideShadowAnyway = true;
    return model;
}

bool CardInfoProvider::IsNewMarkerVisible(const std::string& id) const {
    const userdata::CardResource* held = FindCard(id);
    // A card in the NotFound state may carry the marker; only locked cards and those whose info
    // was already shown are ruled out here. The rarity has the last word.
    if (held == nullptr || held->State() == userdata::LockingState::Locked || held->IsInfoShowed) {
        return false;
    }
    const config::CardConfig* card = CardsConfig().GetCard(id);
    return card != nullptr && common::RarityTypeExtensions::IsMarkerRequired(card->Rarity);
}

CardInfoProvider::ParameterTexts CardInfoProvider::GetCardParameterInfo(const std::string& id) const {
    ParameterTexts texts;
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (card == nullptr || card->Parameters.empty()) {
        return texts;
    }
    const userdata::CardResource* held = FindCard(id);
    const bool isFound = held != nullptr && held->State() == userdata::LockingState::Found;
    const std::int64_t level = isFound ? held->GetLevel() : 0;
    // Not-found cards show 0 now, without touching the list.
    const float current =
        isFound ? common::ArrayExtensions::GetValueClamped(card->Parameters, level - 1) : 0.0f;
    // Index level is one past the current entry. With values 1, 1.5 and 2, level 1 gives 1 and
    // then 1.5. At level 3 both indexes end on the last entry, so the two texts are equal.
    const float next = isFound ? common::ArrayExtensions::GetValueClamped(card->Parameters, level)
                               : card->Parameters.front();
    // Without a Locale instance the bare number is returned, so the texts still work before one
    // exists. The text is moved only in the branch that uses the locale, which leaves it intact
    // for the other.
    const auto formatted = [card](float value) {
        std::string text = GetCardParameterString(value, card->Type);
        const common::Locale* locale = common::Locale::Instance();
        return locale != nullptr ? locale->GetLocale(card->GetParameterFormattingToken(), {std::move(text)})
                                 : text;
    };
    texts.Current = formatted(current);
    texts.Next = formatted(next);
    return texts;
}

std::string CardInfoProvider::GetCardPreviousParameterInfo(const std::string& id) const {
    const config::CardConfig* card = CardsConfig().GetCard(id);
    if (card == nullptr || card->Parameters.empty()) {
        return {};
    }
    const userdata::CardResource* held = FindCard(id);
    const bool isFound = held != nullptr && held->State() == userdata::LockingState::Found;
    const std::int64_t level = isFound ? held->GetLevel() : 0;
    // Level 3 reads entry 1. Below level 2 there is no earlier entry, and clamping would wrongly
    // show the first value, so 0 is used instead.
    const float previous =
        level >= 2 ? common::ArrayExtensions::GetValueClamped(card->Parameters, level - 2) : 0.0f;
    std::string text = GetCardParameterString(previous, card->Type);
    const common::Locale* locale = common::Locale::Instance();
    return locale != nullptr ? locale->GetLocale(card->GetParameterFormattingToken(), {std::move(text)})
                             : text;
}

std::string CardInfoProvider::GetCardParameterString(float value, common::CardType type) {
    using common::CardType;
    switch (type) {
        case CardType::ObstacleReward:
        case CardType::GeneratorSpeed:
        case CardType::MysteryBarrelGoldBonus:
        case CardType::CriticalHitChance:
        case CardType::Dynamite:
        case CardType::Wizard:
            // Stored as a fraction: 0.15 becomes 15. Only the number is produced here; the callers
            // wrap it in the card's own format.
            return common::FloatExtensions::ToReadable(value * 100.0f);
        case CardType::WorkerSpawnTime:
            // A stored 90 becomes 1.5.
            return common::FloatExtensions::ToReadable(value / 60.0f);
        case CardType::WorkerGateSpawnTime:
            // The cast drops any fraction, so 90.7 counts as 90.
            return common::UILocale::GetAliquotTimeWithWords(static_cast<std::int64_t>(value), 2);
        default:
            // A newly added card type lands here and shows its raw value until it gets a case
            // above.
            return common::FloatExtensions::ToReadable(value);
    }
}

std::string CardInfoProvider::GetCardNotFoundDescriptionLocaleKey(common::CardType type) {
    return type == common::CardType::Wizard ? "CardUpgradeProvider_NotFoundDescription_LookInAdventure"
                                            : "CardUpgradeProvider_NotFoundDescription";
}

// Tests the same type as the description key above, so a card sent to the adventure by its text is
// also marked available there; a change to one has to be matched in the other.
bool CardInfoProvider::IsCardAvailableInAdventure(common::CardType type) {
    return type == common::CardType::Wizard;
}

// Matches exactly 0, so pass the displayed level: the raw -1 of a card without a record would not
// be grayed out.
bool CardInfoProvider::IsCardGrayedOut(common::RarityType rarity, std::int32_t displayedLevel) {
    return rarity == common::RarityType::Magical && displayedLevel == 0;
}

}  // namespace tobrins::balance
