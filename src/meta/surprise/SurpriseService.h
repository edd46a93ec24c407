#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/WeightedBag.h"
#include "meta/SurpriseConfig.h"
#include "meta/SurprisePointsData.h"

namespace tobrins::meta::surprise {

class ISurpriseHistory;

// The portal surprise of the game scene: whether the level being played carries one, and the draw
// of the reward in each of its boxes. The draw is personalised: four scores of the player become
// points by the config's tables, and each box's weight formulas combine them with the history of
// earlier surprises. Keeps no state between calls.
class SurpriseService {
public:
    // The four raw scores of the player.
    struct ValuesData {
        double Gems = 0;
        double Runes = 0;
        double AveragePayment = 0;
        double Magic = 0;
    };
    struct PointsData {
        std::int32_t GemsPoints = 0;
        std::int32_t RunesPoints = 0;
        std::int32_t PaymentPoints = 0;
        std::int32_t MagicPoints = 0;

        std::int32_t TotalPoints() const { return GemsPoints + RunesPoints + PaymentPoints + MagicPoints; }
    };
    // One box of a draw: the candidates with their formulas and weights, in config order.
    struct RewardData {
        std::int32_t RewardIndex = 0;
        std::int32_t OpeningIndex = 0;
        std::vector<std::pair<std::int32_t, std::string>> Formulas;
        std::vector<std::pair<std::int32_t, float>> Weights;
    };
    struct SurpriseRewardsData {
        // The reward index of box 1, 2, ... in this order.
        std::vector<std::int32_t> RewardsIndexes;
        std::int32_t TotalPoints = 0;

        friend bool operator==(const SurpriseRewardsData&, const SurpriseRewardsData&) = default;
    };

    // gemsPoints, runesPoints, paymentPoints, magicPoints, totalPoints, rewardHistoryLength,
    // rewardHistoryCount, openingHistoryLength, openingHistoryCount → weight.
    using WeightFunction = std::function<float(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                               std::int32_t, float, float, float, float)>;

    struct Services {
        // The mode's config, filled anew in place on a reload.
        const SurpriseConfig* Config = nullptr;
        // The 0-based index of the level being played.
        std::function<std::int32_t()> LevelIndex;
        const ISurpriseHistory* History = nullptr;
        // Compiles a weight formula; throws when it does not compile.
        std::function<WeightFunction(const std::string&)> ParseWeightFormula;
        // The scores: gems held, legendary runes ever collected, the average receipt of the last
        // seven days and the magic points held.
        std::function<double()> Gems;
        std::function<double()> LegendaryRunes;
        std::function<double()> AveragePayment;
        std::function<double()> MagicPoints;
        // Uniform numbers in [0, 1) for the draws; empty: a generator of its own.
        common::WeightedBag<std::int32_t>::UniformSource Random;
    };

    // A service without a config: no level carries a surprise.
    SurpriseService();
    explicit SurpriseService(Services services);
    virtual ~SurpriseService();
    SurpriseService(const SurpriseService&) = delete;
    SurpriseService& operator=(const SurpriseService&) = delete;

    // Whether the config has rewards for the level number of the level being played.
    virtual bool IsSurpriseActive() const;

    // Draws the reward index of every box the config gives weights for. A box whose weights add up
    // to nothing is logged and gets the reward index the level falls back to (FallbackRewardIndex).
    // Throws when a formula does not compile or a score cannot be read.
    SurpriseRewardsData SelectRewards() const;

    float GetWeight(std::int32_t rewardIndex, const std::string& formulaText, std::int32_t openingIndex,
                    const PointsData& pointsData) const;
    // The points of the first entry, in config order, whose range holds the value; 0 when none does.
    static std::int32_t GetPoints(const std::vector<SurprisePointsData>& list, double value);
    double GetTotalNumberOfLegendaryRunes() const;

    // The reward index a box gets when no draw decides it: `preferred` when the level's rewards
    // have it, else the lowest configured index not in `taken` (else the lowest configured one),
    // logged, so that a box never points at a missing reward. `preferred` when the level has no
    // rewards at all.
    std::int32_t FallbackRewardIndex(std::int32_t level, std::int32_t preferred,
                                     const std::vector<std::int32_t>& taken) const;
    // The indexes of a level whose draw failed: 1, 2, 3 and 4; one the level lacks, or an earlier
    // box took already, is replaced by the lowest configured index not taken (logged).
    std::vector<std::int32_t> DefaultRewardsIndexes(std::int32_t level) const;

    // The level number (index + 1) of the level being played.
    std::int32_t LevelNumber() const;

private:
    using LevelRewards = config::ConfigEntryMap<std::int32_t, config::SurpriseRewardData>;

    // The level's rewards; none when it has none.
    const LevelRewards* RewardsOf(std::int32_t level) const;
    static std::int32_t LowestFreeRewardIndex(std::int32_t level, const LevelRewards& rewards,
                                              std::int32_t missing, const std::vector<std::int32_t>& taken);
    ValuesData ReadValues() const;
    PointsData ToPoints(const ValuesData& values) const;
    void LogDraw(const std::vector<RewardData>& rewards, const ValuesData& values, const PointsData& points,
                 const std::vector<std::int32_t>& indexes) const;
    void LogWeightsError(const RewardData& reward, const ValuesData& values, const PointsData& points) const;

    Services services_;
};

}  // namespace tobrins::meta::surprise
