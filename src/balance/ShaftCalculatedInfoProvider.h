#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "balance/IShaftFormulaInfo.h"
#include "balance/IShaftInfoProvider.h"
#include "common/ShaftType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
struct ShaftBonusLevelConfig;
struct ShaftBonusLevelsConfig;
struct ShaftConfig;
struct ShaftsConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

class CardInfoProvider;
class IZonesFacts;
class LegendaryItemsInfoProvider;

// The coins of a fill, the fill rate and the level prices of shafts, from the shaft configs, the
// bonus levels, the cards, the legendary items and the zone bonuses. The shaft loop asks every
// frame, so each answer is kept under a key of every input that can change during play; the
// caches and the compiled formulas are dropped whenever the configs are (re)loaded.
class ShaftCalculatedInfoProvider final : public IShaftInfoProvider {
public:
    // shafts and shaftBonusLevels: the mode's configs, which a reload fills anew in place, after
    // which configsLoaded emits; persistent: the mode's progress record.
    ShaftCalculatedInfoProvider(const IShaftFormulaInfo& formulaInfo,
                                const CardInfoProvider& cardInfoProvider, const config::ShaftsConfig& shafts,
                                const config::ShaftBonusLevelsConfig& shaftBonusLevels,
                                platform::reactive::Observable<platform::reactive::Unit> configsLoaded,
                                const IZonesFacts& zonesService,
                                userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                const LegendaryItemsInfoProvider& legendaryItemsInfoProvider);
    ShaftCalculatedInfoProvider(const ShaftCalculatedInfoProvider&) = delete;
    ShaftCalculatedInfoProvider& operator=(const ShaftCalculatedInfoProvider&) = delete;
    ~ShaftCalculatedInfoProvider() override;

    // The coins of one fill at the shaft's current level; 0 when the player's next level lists no
    // bonus levels for the shaft type or the configs lack the type.
    BigInteger GetRewardFromShaft(const IShaftFacts& shaft) override;
    // Seconds per fill: 1 divided by the fill rate.
    float GetFillTime(const IShaftFacts& shaft) override;
    // Fills per second; 0 for a shaft type the configs lack.
    float GetFillPerSecondForShaft(const IShaftFacts& shaft) override;
    // The price of the shaft's level `level`; for level 1 it is the config's "upgradePrice".
    BigInteger GetUpgradePriceForLevel(const IShaftFacts& shaft, std::int32_t level) override;

    // Forgets every cached answer and compiled formula; done on each config load.
    void ClearCaches();

private:
    // (shaft type, player level, shaft level, card shaft, legendary income, card generator, zone income)
    using RewardKey = std::tuple<common::ShaftType, std::int32_t, std::int32_t, float, float, float, float>;
    // (shaft type, player level, legendary speed, zone speed)
    using FillKey = std::tuple<common::ShaftType, std::int32_t, float, float>;
    using PriceKey = std::pair<common::ShaftType, std::int32_t>;

    const config::ShaftConfig* FindConfig(common::ShaftType type);
    const std::vector<config::ShaftBonusLevelConfig>* FindBonusLevels(std::int32_t levelNumber,
                                                                      common::ShaftType type);
    std::int32_t PlayerLevel() const;
    const IShaftFormulaInfo::RewardFunction& RewardFormula(const std::string& text);

    const IShaftFormulaInfo& formulaInfo_;
    const CardInfoProvider& cardInfoProvider_;
    const config::ShaftsConfig& shafts_;
    const config::ShaftBonusLevelsConfig& shaftBonusLevels_;
    const IZonesFacts& zonesService_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const LegendaryItemsInfoProvider& legendaryItemsInfoProvider_;

    std::map<RewardKey, BigInteger> rewardCache_;
    std::map<FillKey, float> fillPerSecondCache_;
    std::map<PriceKey, BigInteger> upgradePriceCache_;
    std::optional<IShaftFormulaInfo::UpgradePriceFunction> upgradePriceFormula_;
    std::optional<IShaftFormulaInfo::FillPerSecondFunction> fillPerSecondFormula_;
    std::map<std::string, IShaftFormulaInfo::RewardFunction> rewardFormulas_;
    // Keys whose income formula failed while running, reported once each.
    std::set<RewardKey> failedRewardKeys_;
    std::set<common::ShaftType> reportedMissingConfigs_;
    std::set<std::pair<std::int32_t, common::ShaftType>> reportedMissingBonusLevels_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::balance
