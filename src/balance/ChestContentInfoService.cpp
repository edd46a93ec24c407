/*
 * Works out what a chest gives, in two ways: a roll that records drops in the chest history, and a
 * state for display that reads the same formulas without adding to that history. The roll settles
 * crowns, jettons and scrolls before cards, because the card pick is told how many reward slots
 * are taken. Formula steps run inside a guard that logs a failure and goes on, so a bad formula
 * costs its own part of the chest. Compute methods let errors through, while their getter
 * counterparts catch them and return a default. Content rows are built from a finished state.
 */
#include "balance/ChestContentInfoService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "balance/CardInfoProvider.h"
#include "balance/ChestFormulaExtensions.h"
#include "balance/IChestFormulaInfo.h"
#include "balance/IEventChestFormulaInfo.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RandomCardsService.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "common/Constants.h"
#include "common/IntExtensions.h"
#include "common/RarityTypeExtensions.h"
#include "common/WeightedBag.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestsConfig.h"
#include "config/EventChestsConfig.h"
#include "config/ParametersConfig.h"
#include "config/ShaftBonusLevelMagicDustFormulasConfig.h"
#include "events/EventsService.h"
#include "platform/device/RandomSource.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"
#include "userdata/IMechanicsDataProvider.h"

namespace tobrins::balance {

namespace chest_content_info_detail {

using config::ChestConfig;
using platform::numeric::BigInteger;

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("Chests");
    return log;
}

// Runs one step of a chest's contents; a failure is logged with the chest and the step, and the
// caller goes on with what the other steps give.
template <typename Step>
bool Guarded(std::string_view chestId, std::string_view what, Step&& step) {
    // A step writes its results through captured references, so whatever it assigned before
    // throwing stays assigned. Order the writes inside a step with that in mind.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log().Error("chest {}: the {} could not be computed ({}); the chest gives the rest", chestId, what,
                    error.what());
    } catch (...) {
        // Catches what does not derive from std::exception, for which there is no message to log.
        Log().Error("chest {}: the {} could not be computed; the chest gives the rest", chestId, what);
    }
    // The callers here ignore this result and rely on their output variables still holding the
    // initial values.
    return false;
}

// Returns how many recorded openings were drops, stored as 1, and how many openings are recorded.
// A history of 1, 0, 0, 1 gives 2 and 4. A chest with no history gives two zeros, and the lookup
// adds no entry for it.
std::pair<std::int32_t, std::int32_t> GiveCountAndLength(
    const ChestHistoryData::ByChest<std::int32_t>& histories, const std::string& chestId) {
    const auto found = histories.find(chestId);
    if (found == histories.end()) {
        return {0, 0};
    }
    return {found->second.Count(1), found->second.Length()};
}

// Equal ends are still written as a range: 5 and 5 give "5-5".
std::string Range(const BigInteger& from, const BigInteger& to) {
    return from.ToString() + "-" + to.ToString();
}

// A type without an icon gives an empty name, so its row is still shown.
std::string IconOf(config::UniversalRewardType type) {
    return UniversalRewardTypeExtensions::ToIconName(type).value_or(std::string());
}

// Serves both the random and the guaranteed cards; the caller supplies the type and icon that tell
// them apart.
meta::chests::ChestContentViewData CardsRow(const config::ChestCardsRewardInfo& cards,
                                            config::UniversalRewardType type, std::string icon) {
    meta::chests::ChestContentViewData row;
    row.TotalValue = common::IntExtensions::ToReadable(cards.TotalCards);
    row.BaseValue = common::IntExtensions::ToReadable(cards.BaseCards);
    // Without a bonus the field keeps its default instead of showing a zero.
    if (cards.BonusCards >= 1) {
        row.BonusValue = common::IntExtensions::ToReadable(cards.BonusCards);
    }
    row.MagicLevelBonus = cards.MagicLevelBonus;
    row.RewardType = type;
    row.IconName = std::move(icon);
    return row;
}

// Builds the rows in a fixed order: elixir, jettons, random cards, crowns. The elixir icon is a
// parameter because it is the one thing in which the two public variants differ.
meta::chests::ChestContentRows RandomRows(const config::ChestState& state, std::string elixirIcon) {
    meta::chests::ChestContentRows rows;
    const config::ElixirRewardInfo& elixir = state.Elixir;
    if (!elixir.Max.IsZero()) {
        meta::chests::ChestContentViewData row;
        // Shows the span the formulas allow, not the amount drawn into elixir.Total, so the text
        // does not change from one draw to the next.
        row.TotalValue = Range(elixir.Min, elixir.Max);
        row.BaseValue = row.TotalValue;
        if (elixir.Bonus > 0) {
            row.BonusValue = common::BigIntExtensions::ToReadable(elixir.Bonus);
        }
        row.MagicLevelBonus = elixir.MagicLevelBonus;
        row.RewardType = config::UniversalRewardType::Elixir;
        row.IconName = std::move(elixirIcon);
        rows.push_back(std::move(row));
    }
    // The second condition also covers a state whose jetton range failed to compute: its maximum
    // is still zero, and no row is made.
    if (state.JettonDropChance > 0 && state.JettonsMax > 0) {
        meta::chests::ChestContentViewData row;
        row.TotalValue = Range(state.JettonsMin, state.JettonsMax);
        row.BaseValue = row.TotalValue;
        row.RewardType = config::UniversalRewardType::Jetton;
        row.IconName = IconOf(config::UniversalRewardType::Jetton);
        rows.push_back(std::move(row));
    }
    // Unlike the other rows this one is added without a condition, even when the card count is
    // zero.
    rows.push_back(CardsRow(state.RandomCards, config::UniversalRewardType::RandomCard,
                            IconOf(config::UniversalRewardType::RandomCard)));
    if (!state.Crowns.IsZero()) {
        meta::chests::ChestContentViewData row;
        row.TotalValue = common::BigIntExtensions::ToReadable(state.Crowns);
        row.BaseValue = row.TotalValue;
        row.RewardType = config::UniversalRewardType::Crown;
        row.IconName = IconOf(config::UniversalRewardType::Crown);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Written on every opening with a guaranteed pick: for someone chasing the pick only.
void LogGuaranteedPick(const config::CardConfig& card, std::int32_t count) {
    platform::log::DebugLog::Write("PRUVO2-2838 Result Rarity:{} Rarity:{} Count:{}",
                                   common::RarityTypeExtensions::NameToken(card.Rarity), card.Id, count);
}

}  // namespace chest_content_info_detail

namespace detail = chest_content_info_detail;
using platform::numeric::BigInteger;

// Splits the ids by position: the first baseCount are base cards, the next bonusCount are bonus
// cards and the rest are dropped. Five ids with counts 3 and 1 give three base cards and one bonus
// card. If there are too few ids, base is filled first and bonus goes short.
void ChestContentInfoService::ChestCardsReward::AddCards(const std::vector<std::string>& ids,
                                                         std::int32_t baseCount, std::int32_t bonusCount) {
    // Negative counts are raised to zero before the cast, since a negative number cast to size_t
    // becomes huge. The cap at the list's size keeps the iterators below within the list.
    const std::size_t baseEnd = std::min(ids.size(), static_cast<std::size_t>(std::max(baseCount, 0)));
    const std::size_t bonusEnd =
        std::min(ids.size(), baseEnd + static_cast<std::size_t>(std::max(bonusCount, 0)));
    base_.insert(base_.end(), ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(baseEnd));
    bonus_.insert(bonus_.end(), ids.begin() + static_cast<std::ptrdiff_t>(baseEnd),
                  ids.begin() + static_cast<std::ptrdiff_t>(bonusEnd));
}

// Returns a copy with base cards before bonus cards. The random pick gets it as the list of cards
// the chest already holds.
std::vector<std::string> ChestContentInfoService::ChestCardsReward::All() const {
    std::vector<std::string> all = base_;
    all.insert(all.end(), bonus_.begin(), bonus_.end());
    return all;
}

// eventChestFormulas may be null, and eventChests may be empty or return null; in each case the
// chest has no crowns. The event config comes through a function so that it is fetched at every
// count and not fixed at construction.
ChestContentInfoService::ChestContentInfoService(
    IChestFormulaInfo& chestFormulas, const MagicLevelInfoProvider& magicLevel,
    userdata::IUserDataProxy<userdata::PersistentData>& persistent,
    userdata::IUserDataProxy<userdata::ResourceData>& resources,
    userdata::IUserDataProxy<ChestHistoryData>& chestHistory, ScrollsInfoProvider& scrolls,
    const config::ChestsConfig& chests, const config::ParametersConfig& parameters,
    const config::ShaftBonusLevelMagicDustFormulasConfig& magicDustFormulas,
    userdata::IMechanicsDataProvider& mechanics, const CardInfoProvider& cards,
    RandomCardsService& randomCards, std::function<const config::EventChestsConfig*()> eventChests,
    const events::EventsService& events, const IEventChestFormulaInfo* eventChestFormulas,
    platform::device::RandomSource& random)
    : chestFormulas_(chestFormulas),
      magicLevel_(magicLevel),
      persistent_(persistent),
      resources_(resources),
      chestHistory_(chestHistory),
      scrolls_(scrolls),
      chests_(chests),
      parameters_(parameters),
      magicDustFormulas_(magicDustFormulas),
      mechanics_(mechanics),
      cards_(cards),
      randomCards_(randomCards),
      eventChests_(std::move(eventChests)),
      events_(events),
      eventChestFormulas_(eventChestFormulas),
      random_(random) {}

ChestContentInfoService::~ChestContentInfoService() = default;

// Returns null both when the lookup throws and when it finds nothing. A throw leaves two log
// entries, one from the guard and one from the null check.
const config::ChestConfig* ChestContentInfoService::FindChest(const std::string& chestId) const {
    const config::ChestConfig* chest = nullptr;
    detail::Guarded(chestId, "chest config",
                    [&] { chest = config::ChestConfigExtensions::Get(chests_, chestId); });
    if (chest == nullptr) {
        detail::Log().Error("chest {}: the mode has no chest config for it; the chest gives nothing",
                            chestId);
    }
    return chest;
}

// While this holds, elixir gets no bonus and scrolls are not computed. The card counts take the
// chest bonus without this check.
bool ChestContentInfoService::IsMagicLevelLocked() const {
    return mechanics_.MechanicsData().ReadOnly().IsMagicLevelLocked().Value();
}

// For an unknown chest BonusRewards is still filled with an empty value, as in the other overload,
// so a caller can read it without testing for its presence.
config::ChestRewards ChestContentInfoService::GetRewards(const std::string& chestId) {
    const config::ChestConfig* chest = FindChest(chestId);
    if (chest == nullptr) {
        config::ChestRewards rewards;
        rewards.BonusRewards.emplace();
        return rewards;
    }
    return GetRewards(*chest);
}

// Rolls one opening. Bonus amounts are already part of the main amounts and are repeated in
// BonusRewards as a breakdown, so the two must not be added up: three base copies and one bonus
// copy of a card give 4 in Cards and 1 in the bonus cards. Calling it again rolls anew and writes
// another round of history.
config::ChestRewards ChestContentInfoService::GetRewards(const config::ChestConfig& chest) {
    config::ChestRewards rewards;
    config::ChestRewardsBase& bonus = rewards.BonusRewards.emplace();

    // Total and bonus are taken from a single computation, because a second one would draw another
    // random amount and the two would no longer match.
    detail::Guarded(chest.Id, "elixir", [&] {
        const config::ElixirRewardInfo elixir = ComputeElixirRewardInfo(chest);
        rewards.Elixirs = elixir.Total;
        bonus.Elixirs = elixir.Bonus;
    });
    // Needs no guard here, as the method has its own. It has to come before the slot count below,
    // which asks whether there are crowns.
    rewards.Crowns = GetCrownsCount(chest.Id);

    bool jettonsDropped = false;
    detail::Guarded(chest.Id, "jettons", [&] {
        // Calls the throwing version on purpose: if the chance can't be computed, the whole step
        // stops and no miss is recorded. The getter would return 0 and let the history take a
        // false miss.
        const float chance = ComputeJettonsDropChance(chest);
        if (random_.NextFloat01() < chance) {
            // A second draw, independent of the one that decided the drop, picks the point between
            // minimum and maximum.
            rewards.Jettons = common::BigIntExtensions::Lerp(
                ChestFormulaExtensions::GetJettonRandomMin(chest, chestFormulas_),
                ChestFormulaExtensions::GetJettonRandomMax(chest, chestFormulas_), random_.NextFloat01());
            // Set after the amount is known. If an amount formula throws, the flag stays false and
            // no slot is counted for jettons.
            jettonsDropped = true;
        }
        // Misses are recorded as 0 as well, because the drop chance depends on both the number of
        // drops and the history length. The entry is added after the chance was read, so an
        // opening does not affect its own chance.
        chestHistory_.ReadWrite().JettonsDropHistory[chest.Id].Add(jettonsDropped ? 1 : 0,
                                                                   parameters_.ChestJettonsHistoryMaxLength);
    });

    detail::Guarded(chest.Id, "scrolls", [&] {
        const config::ChestScrollsRewardInfo scrolls = ComputeScrollsReward(chest);
        const bool dropped = random_.NextFloat01() < scrolls.DropChance;
        if (dropped) {
            // Base and bonus scrolls are split into types separately, so that the types of the
            // bonus part are known. Both splits can yield the same type, hence the adding instead
            // of assigning.
            for (const auto& [type, count] : scrolls_.GetTypedScrolls(scrolls.ScrollsBase)) {
                rewards.Scrolls[type] += count;
            }
            for (const auto& [type, count] : scrolls_.GetTypedScrolls(scrolls.ScrollsBonus)) {
                rewards.Scrolls[type] += count;
                bonus.Scrolls[type] += count;
            }
        }
        // Runs for hits and misses alike, and also while the magic level is locked, when the
        // reward info above is just the default.
        chestHistory_.ReadWrite().RandomScrollsDropHistory[chest.Id].Add(
            dropped ? 1 : 0, parameters_.ChestScrollsHistoryMaxLength);
    });

    // The leading 1 is counted whatever was rolled; elixir has no term of its own. Scrolls take
    // one slot per type, not per scroll. With jettons, two scroll types and no crowns the sum is 1
    // + 1 + 2 + 0 = 4.
    const std::int32_t slotsTaken = 1 + (jettonsDropped ? 1 : 0) +
                                    static_cast<std::int32_t>(rewards.Scrolls.size()) +
                                    (rewards.Crowns > 0 ? 1 : 0);
    const ChestCardsReward cards = GetCardsReward(chest, slotsTaken);
    for (const std::string& id : cards.Base()) {
        rewards.Cards[id] += 1;
    }
    for (const std::string& id : cards.Bonus()) {
        rewards.Cards[id] += 1;
        bonus.Cards[id] += 1;
    }
    rewards.TemporaryNoAdsDurationSeconds = chest.TemporaryNoAdsDurationSeconds;
    return rewards;
}

// An unknown chest gives a default state, after FindChest has logged it.
config::ChestState ChestContentInfoService::GetChestState(const std::string& chestId) {
    const config::ChestConfig* chest = FindChest(chestId);
    return chest != nullptr ? GetChestState(*chest) : config::ChestState{};
}

// Describes the chest without opening it: the histories are read but not written. The elixir part
// still draws random numbers, so its total, base and bonus can differ between two calls, while its
// minimum and maximum do not depend on the draw.
config::ChestState ChestContentInfoService::GetChestState(const config::ChestConfig& chest) {
    config::ChestState state;
    const float chance = GetJettonsDropChance(chest);
    state.Crowns = GetCrownsCount(chest.Id);
    state.Elixir = GetElixirRewardInfo(chest);
    state.JettonDropChance = chance;
    // Rounding the chance down turns the minimum into zero while a drop is uncertain: at a chance
    // of 0.4 the factor is 0 and the range starts at zero, at 1 it starts at the formula's
    // minimum.
    detail::Guarded(chest.Id, "jettons range", [&] {
        state.JettonsMin = common::BigIntExtensions::MultiplyBy(
            ChestFormulaExtensions::GetJettonRandomMin(chest, chestFormulas_), std::floor(chance));
        // If this throws after the minimum was set, the maximum stays zero and the jetton row is
        // left out.
        state.JettonsMax = ChestFormulaExtensions::GetJettonRandomMax(chest, chestFormulas_);
    });
    state.Scrolls = GetScrollsReward(chest);
    const float chestBonus = magicLevel_.ChestBonus();
    detail::Guarded(chest.Id, "card count", [&] {
        state.RandomCards = ChestFormulaExtensions::GetCardsCount(chest, chestFormulas_, chestBonus);
    });
    detail::Guarded(chest.Id, "guaranteed cards", [&] {
        for (config::GuaranteedCardsRewardInfo& entry :
             ChestFormulaExtensions::GetGuaranteedCardCounts(chest, chestFormulas_, chestBonus)) {
            // Entries without cards are dropped here because GetGuaranteedContent makes a row for
            // every entry it finds.
            if (entry.TotalCards > 0) {
                state.GuaranteedCards.push_back(std::move(entry));
            }
        }
    });
    return state;
}

config::ChestState ChestContentInfoService::GetChestStateFromMainMode(const std::string& chestId) {
    // In the main mode the record already holds the right level, so nothing needs swapping.
    if (events::EventsService::IsMainMode()) {
        return GetChestState(chestId);
    }
    // The formulas read the player's level from the persistent record: the main-game level is put
    // there for the computation only. The level and the record's mark of pending changes are put
    // back whatever happens, so the temporary level is never saved and a change made before is.
    class LevelSwap {
    public:
        // The old level and mark are read in the initialisers, before the body writes to the
        // record and can change them.
        LevelSwap(userdata::IUserDataProxy<userdata::PersistentData>& persistent, std::int32_t level)
            : persistent_(persistent),
              level_(persistent.ReadOnly().Level()),
              wasDirty_(persistent.ReadOnly().Data().IsDirty()) {
            persistent_.ReadWrite().Level = level;
        }
        // Runs on return and on an exception alike. The mark is restored after the level, since
        // writing the level can itself set it.
        ~LevelSwap() {
            userdata::PersistentData& record = persistent_.ReadWrite();
            record.Level = level_;
            record.SetIsDirty(wasDirty_);
        }
        // A copy would restore the record a second time, possibly over a later change.
        LevelSwap(const LevelSwap&) = delete;
        LevelSwap& operator=(const LevelSwap&) = delete;

    private:
        userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
        std::int32_t level_;
        bool wasDirty_;
    };
    // Has to be a named variable: an unnamed temporary would be destroyed at the semicolon, before
    // the state is computed. The level also feeds GetMagicDustModifier, so the swap reaches the
    // elixir amounts too.
    const LevelSwap swap(persistent_, events_.EventData().PlayerLevelInMain);
    return GetChestState(chestId);
}

// Asks whether scrolls are possible without rolling for them. Both tests are needed, as a positive
// chance of zero scrolls gives nothing.
bool ChestContentInfoService::CanDropScrolls(const config::ChestConfig& chest) {
    const config::ChestScrollsRewardInfo scrolls = GetScrollsReward(chest);
    return scrolls.DropChance > 0 && scrolls.ScrollTotal > 0;
}

meta::chests::ChestContentRows ChestContentInfoService::GetRandomContent(const config::ChestState& state) {
    return detail::RandomRows(state, detail::IconOf(config::UniversalRewardType::Elixir));
}

// Gives the same rows as GetRandomContent, with the main game's elixir icon in place of the icon
// of the reward type.
meta::chests::ChestContentRows ChestContentInfoService::GetRandomContentForEventRewards(
    const config::ChestState& state) {
    return detail::RandomRows(state, std::string(common::Constants::IconNames::MainElixir));
}

// Scrolls are listed with the guaranteed content even when their drop is uncertain; the text of
// the row then shows it.
meta::chests::ChestContentRows ChestContentInfoService::GetGuaranteedContent(
    const config::ChestState& state) {
    meta::chests::ChestContentRows rows;
    const config::ChestScrollsRewardInfo& scrolls = state.Scrolls;
    if (scrolls.ScrollTotal > 0) {
        meta::chests::ChestContentViewData row;
        // A chance below 1 puts zero at the start of the range. With 10 base and 2 bonus scrolls
        // the total reads "0-12" and the base "0-10"; at a chance of 1 they read "12" and "10".
        // The bonus value has no such prefix.
        const std::string from = scrolls.DropChance < 1 ? "0-" : "";
        row.TotalValue = from + scrolls.ScrollTotal.ToString();
        row.BaseValue = from + scrolls.ScrollsBase.ToString();
        if (scrolls.ScrollsBonus > 0) {
            row.BonusValue = common::BigIntExtensions::ToReadable(scrolls.ScrollsBonus);
        }
        row.MagicLevelBonus = scrolls.MagicLevelBonus;
        row.RewardType = config::UniversalRewardType::RandomScroll;
        row.IconName = detail::IconOf(config::UniversalRewardType::RandomScroll);
        rows.push_back(std::move(row));
    }
    for (const config::GuaranteedCardsRewardInfo& entry : state.GuaranteedCards) {
        std::string icon;
        // An unknown rarity costs the row its icon and nothing else: the error is caught here, so
        // the counts are still shown.
        try {
            icon = common::RarityTypeExtensions::CardIconName(entry.RarityType);
        } catch (const std::exception&) {
            detail::Log().Error("guaranteed cards of an unknown rarity {} have no icon",
                                static_cast<int>(entry.RarityType));
        }
        rows.push_back(detail::CardsRow(entry, config::UniversalRewardType::SpecificCard, std::move(icon)));
    }
    return rows;
}

config::ElixirRewardInfo ChestContentInfoService::GetElixirRewardInfo(const config::ChestConfig& chest) {
    config::ElixirRewardInfo elixir;
    detail::Guarded(chest.Id, "elixir", [&] { elixir = ComputeElixirRewardInfo(chest); });
    return elixir;
}

// Draws the amount between the minimum and the maximum scaled by the modifier, then adds the
// bonus. With 100, 200 and a modifier of 0.8 the base lies between 100 and 160, and a bonus of 35
// on a base of 140 makes a total of 175. The returned maximum stays at the unscaled 200.
config::ElixirRewardInfo ChestContentInfoService::ComputeElixirRewardInfo(const config::ChestConfig& chest) {
    BigInteger min = ChestFormulaExtensions::GetElixirRandomMin(chest, chestFormulas_);
    BigInteger max = ChestFormulaExtensions::GetElixirRandomMax(chest, chestFormulas_);
    const float modifier = GetMagicDustModifier();
    BigInteger base = common::BigIntExtensions::Lerp(min, common::BigIntExtensions::MultiplyBy(max, modifier),
                                                     random_.NextFloat01());
    float bonusFraction = 0;
    BigInteger bonus;
    // While the magic level is locked, both the fraction and the bonus stay zero and the total
    // equals the base.
    if (!IsMagicLevelLocked()) {
        bonusFraction = magicLevel_.ChestBonus();
        bonus = common::BigIntExtensions::MultiplyBonus(base, bonusFraction);
    }
    // Summed before the return, which moves base and bonus away.
    BigInteger total = base + bonus;
    // The values fill the fields by position, and five of them are BigIntegers, so a changed order
    // would compile and give wrong amounts.
    return {std::move(min),  std::move(max),   std::move(total),
            std::move(base), std::move(bonus), bonusFraction};
}

// Returns zero when there are no event formulas, no event config, no entry for the chest or no
// usable formula, and also when the computation throws. Callers can therefore use the result
// without a guard.
BigInteger ChestContentInfoService::GetCrownsCount(const std::string& chestId) {
    if (eventChestFormulas_ == nullptr || !eventChests_) {
        return 0;
    }
    BigInteger crowns;
    detail::Guarded(chestId, "crowns", [&] {
        const config::EventChestsConfig* chests = eventChests_();
        if (chests == nullptr) {
            // Leaves the step and not the method, so crowns is returned as zero and nothing is
            // logged.
            return;
        }
        const auto found = chests->find(chestId);
        if (found == chests->end()) {
            return;
        }
        const IEventChestFormulaInfo::AmountFunction formula =
            eventChestFormulas_->ParseCrownFormula(found->second.CrownFormula);
        // The parsed function is tested first because it may come back empty, and then there is
        // nothing to call.
        if (formula) {
            crowns = formula();
        }
    });
    return crowns;
}

// For display, where a chance that can't be computed may pass as 0.
float ChestContentInfoService::GetJettonsDropChance(const config::ChestConfig& chest) {
    float chance = 0;
    detail::Guarded(chest.Id, "jettons drop chance", [&] { chance = ComputeJettonsDropChance(chest); });
    return chance;
}

// The chance depends on this chest's own history. A chest with no recorded openings passes zeros
// for both count and length, so the formula has to cope with a length of zero.
float ChestContentInfoService::ComputeJettonsDropChance(const config::ChestConfig& chest) {
    const auto [giveCount, length] =
        detail::GiveCountAndLength(chestHistory_.ReadOnly().JettonsDropHistory(), chest.Id);
    return ChestFormulaExtensions::GetJettonsDropChance(chest, chestFormulas_, giveCount, length);
}

config::ChestScrollsRewardInfo ChestContentInfoService::GetScrollsReward(const config::ChestConfig& chest) {
    config::ChestScrollsRewardInfo scrolls;
    detail::Guarded(chest.Id, "scrolls", [&] { scrolls = ComputeScrollsReward(chest); });
    return scrolls;
}

config::ChestScrollsRewardInfo ChestContentInfoService::ComputeScrollsReward(
    const config::ChestConfig& chest) {
    // Returns before any scroll formula is read, so a locked magic level gives a default info
    // whatever the chest's formulas say.
    if (IsMagicLevelLocked()) {
        return {};
    }
    const auto [giveCount, length] =
        detail::GiveCountAndLength(chestHistory_.ReadOnly().RandomScrollsDropHistory(), chest.Id);
    const float chance =
        ChestFormulaExtensions::GetScrollsDropChance(chest, chestFormulas_, giveCount, length);
    BigInteger base = ChestFormulaExtensions::GetScrollCount(chest, chestFormulas_);
    const float chestBonus = magicLevel_.ChestBonus();
    BigInteger bonus = common::BigIntExtensions::MultiplyBonus(base, chestBonus);
    BigInteger total = base + bonus;
    // Filled by position: total, base and bonus share one type, so the order has to follow the
    // fields of the struct.
    return {std::move(total), std::move(base), std::move(bonus), chance, chestBonus};
}

// Gives the guaranteed cards first and fills up to the chest's total with random ones, keeping
// base and bonus apart. A total of 20 base and 4 bonus cards with 8 and 1 guaranteed leaves 12 and
// 3 to pick at random. slotsTaken is passed on to the random pick.
ChestContentInfoService::ChestCardsReward ChestContentInfoService::GetCardsReward(
    const config::ChestConfig& chest, std::int32_t slotsTaken) {
    ChestCardsReward reward;
    const float chestBonus = magicLevel_.ChestBonus();
    std::vector<config::GuaranteedCardsRewardInfo> guaranteed;
    detail::Guarded(chest.Id, "guaranteed cards", [&] {
        guaranteed = ChestFormulaExtensions::GetGuaranteedCardCounts(chest, chestFormulas_, chestBonus);
    });
    // Summed in 64 bits so that adding up many 32-bit counts does not overflow.
    std::int64_t guaranteedBase = 0;
    std::int64_t guaranteedBonus = 0;
    for (const config::GuaranteedCardsRewardInfo& entry : guaranteed) {
        guaranteedBase += entry.BaseCards;
        guaranteedBonus += entry.BonusCards;
    }
    // Being optional, it tells a failed count from a count of zero. After a failure there is no
    // mismatch check and no random pick, but the guaranteed cards are still given.
    std::optional<config::ChestCardsRewardInfo> total;
    detail::Guarded(chest.Id, "card count", [&] {
        total = ChestFormulaExtensions::GetCardsCount(chest, chestFormulas_, chestBonus);
    });
    // A mismatch is logged and nothing more: the guaranteed cards are given in full, and the
    // remainder below is raised to zero.
    if (total.has_value() && (total->BaseCards < guaranteedBase || total->BonusCards < guaranteedBonus)) {
        platform::log::Logger::Error(
            "Cards count mismatch. Chest: {} ChestBonus: {} GuaranteedBase: {} TotalCardsBase: {} "
            "GuaranteedBonus: {} "
            "TotalCardsBonus: {}",
            chest.Id, chestBonus, guaranteedBase, total->BaseCards, guaranteedBonus, total->BonusCards);
    }

    std::vector<config::CardConfig> cards;
    // If this fails the list stays empty and no guaranteed card can be picked, while the random
    // pick below still runs, as it does not use this list.
    detail::Guarded(chest.Id, "cards to choose from", [&] { cards = cards_.GetFoundAndNotFoundCards(); });
    for (const config::GuaranteedCardsRewardInfo& entry : guaranteed) {
        // Guarded for each entry, so a failure with one rarity leaves the cards of the others in
        // the reward.
        detail::Guarded(chest.Id, "guaranteed cards", [&] {
            reward.AddCards(GetGuaranteedCardsIdsOrThrow(chest, cards, entry), entry.BaseCards,
                            entry.BonusCards);
        });
    }

    if (total.has_value()) {
        // Subtracts the guaranteed counts from the config, not the cards really added. If a rarity
        // had no cards to pick from, random cards do not make up for them. Base and bonus are
        // clamped separately, so a surplus in one does not reduce the other.
        const auto randomBase =
            static_cast<std::int32_t>(std::max<std::int64_t>(total->BaseCards - guaranteedBase, 0));
        const auto randomBonus =
            static_cast<std::int32_t>(std::max<std::int64_t>(total->BonusCards - guaranteedBonus, 0));
        detail::Guarded(chest.Id, "random cards", [&] {
            // The index operator creates an empty history at the chest's first opening. It is
            // passed by non-const reference, so the pick can update the stored record itself.
            userdata::HistoryData<common::RarityType>& history =
                chestHistory_.ReadWrite().RandomCardsDropHistory[chest.Id];
            // Base and bonus are picked in one call and then split by position, so the first
            // randomBase ids count as base cards. The last argument holds just the guaranteed
            // cards at this point.
            const std::vector<std::string> ids = randomCards_.GetRandomCards(
                randomBase + randomBonus, history, chest, slotsTaken, reward.All());
            reward.AddCards(ids, randomBase, randomBonus);
        });
    }
    return reward;
}

// Returns the factor for the elixir maximum; 1 leaves it unchanged and is the answer whenever the
// level has no issued formula index or the index lies outside the weights. Otherwise a weighted
// draw decides: a weight of 0.3 gives DecreaseModifier in about 30% of draws and 1 in the rest.
float ChestContentInfoService::GetMagicDustModifier() {
    const std::int32_t level = persistent_.ReadOnly().Level();
    const auto& issued = resources_.ReadOnly().IssuedElixirBonusLevelFormulasIndex;
    const auto found = issued.find(level);
    if (found == issued.end()) {
        return 1;
    }
    const std::vector<float>& weights = magicDustFormulas_.FormulasMagicDustFromChestDecreasingWeights;
    const std::int32_t index = found->second;
    // The sign is tested first, because a negative index cast to size_t would turn into a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= weights.size()) {
        return 1;
    }
    const float weight = weights[static_cast<std::size_t>(index)];
    common::WeightedBag<float> bag(common::WeightedBag<float>::From(random_));
    bag.Set(magicDustFormulas_.DecreaseModifier, weight);
    bag.Set(1.0F, 1.0F - weight);
    float modifier = 1;
    // If the bag yields nothing, the maximum stays unscaled.
    return bag.GetFromBag(modifier) ? modifier : 1.0F;
}

// Same pick for callers without a guard of their own: a failure is logged and gives an empty list.
std::vector<std::string> ChestContentInfoService::GetGuaranteedCardsIds(
    const config::ChestConfig& chest, const std::vector<config::CardConfig>& cards,
    const config::GuaranteedCardsRewardInfo& entry) {
    std::vector<std::string> ids;
    detail::Guarded(chest.Id, "guaranteed cards",
                    [&] { ids = GetGuaranteedCardsIdsOrThrow(chest, cards, entry); });
    return ids;
}

// Narrows the cards to the entry's rarity and then picks by rarity: rare repeats one card,
// uncommon uses one or two, and other rarities draw every copy separately.
std::vector<std::string> ChestContentInfoService::GetGuaranteedCardsIdsOrThrow(
    const config::ChestConfig& chest, const std::vector<config::CardConfig>& cards,
    const config::GuaranteedCardsRewardInfo& entry) {
    std::vector<config::CardConfig> cardsSet;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(cardsSet),
                 [&](const config::CardConfig& card) { return card.Rarity == entry.RarityType; });
    // Has to come before the draws below, since an empty set has no valid index to draw.
    if (cardsSet.empty()) {
        return {};
    }
    switch (entry.RarityType) {
        case common::RarityType::Uncommon:
            return GuaranteedUncommonCardsIds(chest, cardsSet, entry.TotalCards);
        case common::RarityType::Rare:
            return GuaranteedRareCardsIds(chest, cardsSet, entry.TotalCards);
        default:
            break;
    }
    std::vector<std::string> ids;
    // The draws are independent, so the same card can come up several times. The index relies on
    // NextInt leaving out its upper bound, which is the size of the set. A count of zero or less
    // gives no cards.
    for (std::int32_t i = 0; i < entry.TotalCards; ++i) {
        ids.push_back(
            cardsSet[static_cast<std::size_t>(random_.NextInt(0, static_cast<std::int32_t>(cardsSet.size())))]
                .Id);
    }
    return ids;
}

std::vector<std::string> ChestContentInfoService::GetGuaranteedRareCardsIds(
    const config::ChestConfig& chest, const std::vector<config::CardConfig>& cardsSet, std::int32_t count) {
    std::vector<std::string> ids;
    detail::Guarded(chest.Id, "guaranteed rare cards",
                    [&] { ids = GuaranteedRareCardsIds(chest, cardsSet, count); });
    return ids;
}

// Picks one card and returns its id count times, so all guaranteed rare cards of the entry are
// copies of it. The history used for the pick is not split by chest, so openings of different
// chests share it.
std::vector<std::string> ChestContentInfoService::GuaranteedRareCardsIds(
    const config::ChestConfig& chest, const std::vector<config::CardConfig>& cardsSet, std::int32_t count) {
    const IChestFormulaInfo::CardChanceFunction formula = chestFormulas_.ParseGuaranteedRareCardFormula(
        chest.GuaranteedRareCardFormula.value_or(std::string()));
    const std::optional<config::CardConfig> card = randomCards_.TryGetCardAndUpdateHistory(
        cardsSet, formula, chestHistory_.ReadWrite().GuaranteedRareRunesDropHistory);
    // Without a picked card the entry gives nothing, whatever its count.
    if (!card.has_value()) {
        return {};
    }
    // A negative count is raised to zero, as the cast would otherwise ask for an enormous vector.
    return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)), card->Id);
}

std::vector<std::string> ChestContentInfoService::GetGuaranteedUncommonCardsIds(
    const config::ChestConfig& chest, const std::vector<config::CardConfig>& cardsSet, std::int32_t count) {
    std::vector<std::string> ids;
    detail::Guarded(chest.Id, "guaranteed uncommon cards",
                    [&] { ids = GuaranteedUncommonCardsIds(chest, cardsSet, count); });
    return ids;
}

// Gives one card up to a count of 5 and splits larger counts between two different cards. The
// lower id comes first and takes the odd copy: 7 becomes 4 and 3, 6 becomes 3 and 3. The history
// is shared by the chests and is passed to both picks.
std::vector<std::string> ChestContentInfoService::GuaranteedUncommonCardsIds(
    const config::ChestConfig& chest, const std::vector<config::CardConfig>& cardsSet, std::int32_t count) {
    const IChestFormulaInfo::CardChanceFunction formula = chestFormulas_.ParseGuaranteedUncommonCardFormula(
        chest.GuaranteedUncommonCardFormula.value_or(std::string()));
    const std::optional<config::CardConfig> first = randomCards_.TryGetCardAndUpdateHistory(
        cardsSet, formula, chestHistory_.ReadWrite().GuaranteedUncommonRunesDropHistory);
    if (!first.has_value()) {
        return {};
    }
    count = std::max(count, 0);
    if (count > 5) {
        // The first card is taken out so that the second pick can't repeat it.
        std::vector<config::CardConfig> others;
        std::copy_if(cardsSet.begin(), cardsSet.end(), std::back_inserter(others),
                     [&](const config::CardConfig& card) { return card.Id != first->Id; });
        const std::optional<config::CardConfig> second = randomCards_.TryGetCardAndUpdateHistory(
            others, formula, chestHistory_.ReadWrite().GuaranteedUncommonRunesDropHistory);
        if (second.has_value()) {
            // Sorts by card id and not by the order of picking. This also decides which copies
            // count as base, since AddCards splits the list by position: with 7 copies, 5 base and
            // 2 bonus, the base gets 4 of the lower card and 1 of the higher, and the bonus gets 2
            // of the higher.
            const bool firstIsLower = !RandomCardsService::CardIdBefore(second->Id, first->Id);
            const config::CardConfig& lower = firstIsLower ? *first : *second;
            const config::CardConfig& higher = firstIsLower ? *second : *first;
            // Rounding up here and down in the next line makes the two parts add up to count for
            // odd and even numbers.
            const std::int32_t lowerCount = (count + 1) / 2;
            const std::int32_t higherCount = count / 2;
            detail::LogGuaranteedPick(lower, lowerCount);
            detail::LogGuaranteedPick(higher, higherCount);
            std::vector<std::string> ids(static_cast<std::size_t>(lowerCount), lower.Id);
            ids.insert(ids.end(), static_cast<std::size_t>(higherCount), higher.Id);
            return ids;
        }
    }
    // Reached for counts up to 5 and also when no second card could be picked; the first card then
    // takes the full count.
    detail::LogGuaranteedPick(*first, count);
    return std::vector<std::string>(static_cast<std::size_t>(count), first->Id);
}

}  // namespace tobrins::balance
