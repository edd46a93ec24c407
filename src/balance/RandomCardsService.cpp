/*
 * Draws random cards in two stages: a rarity for each card, then cards of those rarities. Weighted
 * draws use formulas over a drop history and record each pick before the next one, so the order of
 * draws affects the odds. GetRandomCards uses uniform picks for older balance versions and
 * otherwise grouped picks with saved card histories, while GetRandomCardsGroups picks uniformly in
 * either case. The rarity history belongs to the caller; the card histories are kept in the chest
 * history data.
 */
#include "balance/RandomCardsService.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <set>
#include <utility>

#include "balance/BalanceVersionDataExtensions.h"
#include "balance/CardDropChancesExtensions.h"
#include "balance/CardInfoProvider.h"
#include "common/Version.h"
#include "common/WeightedBag.h"
#include "config/ChestConfig.h"
#include "platform/device/RandomSource.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

namespace random_cards_detail {

// The card-id histories are kept this long.
constexpr int CardIdHistoryMaxLength = 50;

// Returns a reference, so an absent formula needs an empty string that outlives the call, hence
// the static. For a present formula the result is valid only as long as the optional passed in.
const std::string& FormulaText(const std::optional<std::string>& formula) {
    static const std::string none;
    return formula.has_value() ? *formula : none;
}

}  // namespace random_cards_detail

// The cards of one rarity and the formula that weighs that rarity against the others.
struct RandomCardsService::RandomCardsData {
    std::vector<config::CardConfig> Cards;
    config::CardDropChances::WeightFunction WeightFormula;
};

RandomCardsService::RandomCardsService(const CardInfoProvider& cards, FormulaEngine& formulaEngine,
                                       userdata::IUserDataProxy<userdata::BalanceVersionData>& balanceVersion,
                                       userdata::IUserDataProxy<ChestHistoryData>& chestHistory,
                                       IChestFormulaInfo& chestFormulas,
                                       platform::device::RandomSource& random)
    : cards_(cards),
      formulaEngine_(formulaEngine),
      balanceVersion_(balanceVersion),
      chestHistory_(chestHistory),
      chestFormulas_(chestFormulas),
      random_(random) {}

// Numeric ids sort by value and come before ids that are not numbers, which sort as text: "9",
// "10", "a1". A plain text comparison would put "10" ahead of "9".
bool RandomCardsService::CardIdBefore(const std::string& left, const std::string& right) {
    const std::optional<platform::numeric::BigInteger> leftNumber =
        platform::numeric::BigInteger::TryParse(left);
    const std::optional<platform::numeric::BigInteger> rightNumber =
        platform::numeric::BigInteger::TryParse(right);
    if (leftNumber.has_value() && rightNumber.has_value()) {
        return *leftNumber < *rightNumber;
    }
    if (leftNumber.has_value() != rightNumber.has_value()) {
        return leftNumber.has_value();
    }
    return left < right;
}

RandomCardsService::RandomisationData RandomCardsService::GetRandomisationData(
    const config::CardDropChances& dropChances) const {
    RandomisationData data;
    for (config::CardConfig& card : cards_.GetFoundAndNotFoundCards()) {
        const common::RarityType rarity = card.Rarity;
        auto [entry, added] = data.try_emplace(rarity);
        // The formula is fetched once per rarity, at its first card. A rarity without cards gets
        // no entry at all, so it cannot be drawn, and the card lists in the result are not empty.
        if (added) {
            entry->second.WeightFormula =
                CardDropChancesExtensions::GetFormula(dropChances, rarity, formulaEngine_);
        }
        entry->second.Cards.push_back(std::move(card));
    }
    return data;
}

std::vector<common::RarityType> RandomCardsService::GetRandomCardsRarities(
    std::int32_t cardsTotal, userdata::HistoryData<common::RarityType>& history,
    const RandomisationData& data) {
    std::vector<common::RarityType> rarities;
    common::WeightedBag<common::RarityType> bag(common::WeightedBag<common::RarityType>::From(random_));
    for (std::int32_t step = 0; step < cardsTotal; ++step) {
        for (const auto& [rarity, entry] : data) {
            // Weights are set again for each draw, because the pick before it went into the
            // history and may have changed the count and length the formula sees.
            bag.Set(rarity, entry.WeightFormula(static_cast<float>(history.Count(rarity)),
                                                static_cast<float>(history.Length())));
        }
        common::RarityType picked{};
        // A draw that yields nothing is skipped and not repeated, so the result can be shorter
        // than cardsTotal.
        if (bag.GetFromBag(picked)) {
            history.Add(picked, RarityHistoryMaxLength);
            rarities.push_back(picked);
        }
    }
    return rarities;
}

std::vector<std::string> RandomCardsService::GetRandomCards(
    std::int32_t cardsCount, userdata::HistoryData<common::RarityType>& history,
    const config::ChestConfig& chest, std::int32_t slotsTaken,
    const std::vector<std::string>& guaranteedCardsIds) {
    const RandomisationData data = GetRandomisationData(chest.CardDropChances());
    const std::vector<common::RarityType> rarities = GetRandomCardsRarities(cardsCount, history, data);

    std::vector<std::string> ids;
    // The rarities are already drawn at this point, so the rarity history advances on both paths.
    // The older path picks a card for each rarity on its own, so ids can repeat; it ignores the
    // guaranteed cards and the slots taken, and leaves the card histories alone.
    if (IsOldBalance()) {
        for (const common::RarityType rarity : rarities) {
            ids.push_back(UniformPick(data.at(rarity).Cards));
        }
        return ids;
    }

    // Only the number per rarity matters from here on: Common, Rare, Common becomes Common 2 and
    // Rare 1.
    platform::json::OrderedMap<common::RarityType, std::int32_t> groups;
    for (const common::RarityType rarity : rarities) {
        ++groups[rarity];
    }
    for (const auto& [rarity, count] : groups) {
        // Common cards wait until the other rarities are done, because their slot formulas need
        // the number of slots those cards occupy.
        if (rarity != common::RarityType::Common) {
            std::vector<std::string> picked =
                GetRandomCardsWithHistory(rarity, count, data.at(rarity).Cards, chest);
            ids.insert(ids.end(), picked.begin(), picked.end());
        }
    }
    // A set counts each card once, whether guaranteed, drawn or both: guaranteed 5 and 8 with
    // drawn 8, 8 and 12 take three slots.
    std::set<std::string> kinds(guaranteedCardsIds.begin(), guaranteedCardsIds.end());
    kinds.insert(ids.begin(), ids.end());
    const auto nonCommonCardsSlotCount = static_cast<std::int32_t>(kinds.size());

    const auto commonGroup = groups.find(common::RarityType::Common);
    if (commonGroup != groups.end()) {
        std::vector<std::string> picked =
            GetCommonRandomCards(commonGroup->second, data.at(common::RarityType::Common).Cards, chest,
                                 slotsTaken + nonCommonCardsSlotCount);
        ids.insert(ids.end(), picked.begin(), picked.end());
    }
    return ids;
}

// A single draw decides the card for the whole group, and the result is that card repeated count
// times. The history therefore gains one entry per group, not one per copy.
std::vector<std::string> RandomCardsService::GetRandomCardsWithHistory(
    common::RarityType rarity, std::int32_t count, const std::vector<config::CardConfig>& cards,
    const config::ChestConfig& chest) {
    std::optional<config::CardConfig> card;
    if (rarity == common::RarityType::Uncommon) {
        card =
            TryGetCardAndUpdateHistory(cards,
                                       chestFormulas_.ParseRandomUncommonCardFormula(
                                           random_cards_detail::FormulaText(chest.RandomUncommonCardFormula)),
                                       chestHistory_.ReadWrite().RandomUncommonRunesDropHistory);
    } else if (rarity == common::RarityType::Rare) {
        card = TryGetCardAndUpdateHistory(cards,
                                          chestFormulas_.ParseRandomRareCardFormula(
                                              random_cards_detail::FormulaText(chest.RandomRareCardFormula)),
                                          chestHistory_.ReadWrite().RandomRareRunesDropHistory);
    } else {
        // Other rarities are drawn uniformly and leave no saved trace.
        userdata::HistoryData<std::string> unsaved;
        card = TryGetCardAndUpdateHistory(
            cards, [](float, float, float) { return 1.0F; }, unsaved);
    }
    // Without a pick the group adds no cards, and nothing from another rarity takes their place.
    if (!card.has_value()) {
        return {};
    }
    // The floor at 0 matters because a negative count cast to size_t would become a huge length.
    return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)), card->Id);
}

// Decides how many different common cards to give, draws that many without repeats, then splits
// cardsCount copies among them. The slots already taken influence only the number of kinds,
// through the two slot formulas.
std::vector<std::string> RandomCardsService::GetCommonRandomCards(
    std::int32_t cardsCount, const std::vector<config::CardConfig>& cards, const config::ChestConfig& chest,
    std::int32_t slotsTaken) {
    const IChestFormulaInfo::SlotChanceFunction slotA = chestFormulas_.ParseRandomCommonCardSlotFormula(
        random_cards_detail::FormulaText(chest.RandomCommonCardSlotFormulaA));
    const IChestFormulaInfo::SlotChanceFunction slotB = chestFormulas_.ParseRandomCommonCardSlotFormula(
        random_cards_detail::FormulaText(chest.RandomCommonCardSlotFormulaB));
    // Negative formula results are raised to 0 before they serve as bounds.
    const float a = std::max(slotA(static_cast<float>(cardsCount), static_cast<float>(slotsTaken)), 0.0F);
    const float b = std::max(slotB(static_cast<float>(cardsCount), static_cast<float>(slotsTaken)), 0.0F);
    const float r = std::clamp(random_.NextFloat01(), 0.0F, 1.0F);
    // Picks a point between the two bounds, whichever formula gave the larger one. With a = 2, b =
    // 5 and r = 0.5 this is 3.5, which rounds to 4 kinds; a value of 2.5 would round to 2.
    const float slotValue = std::min(a, b) + (std::max(a, b) - std::min(a, b)) * r;
    // Halves go to the even neighbour, whatever rounding mode the process runs in.
    const int previousRounding = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(static_cast<double>(slotValue));
    // The rounding mode applies to the whole thread, so it is put back before any other
    // floating-point work.
    std::fesetround(previousRounding);
    // There cannot be more kinds than cards, since each is drawn at most once. The limits are
    // applied before the cast, because converting a double outside the int32 range is undefined.
    const auto kindCount =
        static_cast<std::int32_t>(std::min(std::max(rounded, 0.0), static_cast<double>(cards.size())));

    const IChestFormulaInfo::CardChanceFunction formula = chestFormulas_.ParseRandomCommonCardFormula(
        random_cards_detail::FormulaText(chest.RandomCommonCardFormula));
    // A copy of its own, so that picked cards can be removed while the caller's list stays intact.
    std::vector<config::CardConfig> candidates = cards;
    std::vector<std::string> chosen;
    for (std::int32_t turn = 0; turn < kindCount; ++turn) {
        // Every turn weighs the remaining candidates afresh, with the updated history and the
        // reduced set size. A failed pick uses up its turn but does not end the loop.
        const std::optional<config::CardConfig> card = TryGetCardAndUpdateHistory(
            candidates, formula, chestHistory_.ReadWrite().RandomCommonRunesDropHistory);
        if (card.has_value()) {
            chosen.push_back(card->Id);
            // Removal goes by id and not by position, so repeated entries of the same card leave
            // together and no kind is chosen twice.
            candidates.erase(
                std::remove_if(candidates.begin(), candidates.end(),
                               [&](const config::CardConfig& candidate) { return candidate.Id == card->Id; }),
                candidates.end());
        }
    }
    // The order decides who gets the extra copies below: the kinds with the lowest ids.
    std::stable_sort(chosen.begin(), chosen.end(), CardIdBefore);

    // The copies are shared among the kinds actually picked: a failed pick never shortens the
    // cards asked for.
    std::vector<std::string> ids;
    const auto kinds = static_cast<std::int32_t>(chosen.size());
    // Also keeps the division below from dividing by zero.
    if (kinds == 0 || cardsCount <= 0) {
        return ids;
    }
    for (std::int32_t i = 0; i < kinds; ++i) {
        // The remainder goes one by one to the first kinds, so the total stays cardsCount: 10
        // copies over 3 kinds give 4, 3 and 3. With 2 copies over 3 kinds the last one gets none.
        const std::int32_t copies = cardsCount / kinds + (i < cardsCount % kinds ? 1 : 0);
        ids.insert(ids.end(), static_cast<std::size_t>(copies), chosen[static_cast<std::size_t>(i)]);
    }
    return ids;
}

// Gives card ids with their number of copies. The balance version is not consulted and the card
// histories are neither read nor changed; only the rarity history passed in advances.
platform::json::OrderedMap<std::string, std::int32_t> RandomCardsService::GetRandomCardsGroups(
    std::int32_t cardsCount, const config::CardDropChances& dropChances,
    userdata::HistoryData<common::RarityType>& history) {
    const RandomisationData data = GetRandomisationData(dropChances);
    platform::json::OrderedMap<std::string, std::int32_t> groups;
    for (const common::RarityType rarity : GetRandomCardsRarities(cardsCount, history, data)) {
        ++groups[UniformPick(data.at(rarity).Cards)];
    }
    return groups;
}

// Draws one card weighted by how often it is in the history, the history's length and the size of
// the set. The history changes only when a card is drawn, so an empty set or a failed draw leaves
// it as it was.
std::optional<config::CardConfig> RandomCardsService::TryGetCardAndUpdateHistory(
    const std::vector<config::CardConfig>& cardsSet, const IChestFormulaInfo::CardChanceFunction& formula,
    userdata::HistoryData<std::string>& history) {
    if (cardsSet.empty()) {
        return std::nullopt;
    }
    // The bag holds positions in cardsSet, so the picked card is found without a search.
    common::WeightedBag<std::size_t> bag(common::WeightedBag<std::size_t>::From(random_));
    const auto idCount = static_cast<float>(cardsSet.size());
    for (std::size_t i = 0; i < cardsSet.size(); ++i) {
        bag.Add(i, formula(static_cast<float>(history.Count(cardsSet[i].Id)),
                           static_cast<float>(history.Length()), idCount));
    }
    std::size_t picked = 0;
    if (!bag.GetFromBag(picked)) {
        return std::nullopt;
    }
    history.Add(cardsSet[picked].Id, random_cards_detail::CardIdHistoryMaxLength);
    // Returned as a copy, which lets GetCommonRandomCards erase the card from the very list it was
    // drawn from and still use its id.
    return cardsSet[picked];
}

// The list must not be empty, which holds for those built by GetRandomisationData. The returned
// reference points into that list and is valid only as long as it is.
const std::string& RandomCardsService::UniformPick(const std::vector<config::CardConfig>& cards) {
    return cards[static_cast<std::size_t>(random_.NextInt(0, static_cast<std::int32_t>(cards.size())))].Id;
}

bool RandomCardsService::IsOldBalance() const {
    static const common::Version firstWithCardHistories{2, 7, 0, -1};
    // Read on each call, so a changed balance version takes effect with the next draw.
    const auto current = BalanceVersionDataExtensions::GetCurrentBalance(balanceVersion_.ReadOnly());
    // A text that is no version reads as 0.0, so it takes the older path.
    const common::Version version =
        common::Version::TryParse(current.CurrentVersion).value_or(common::Version{});
    return version < firstWithCardHistories;
}

}  // namespace tobrins::balance
