/*
 * Decides which reward each box of a level's surprise holds, and supplies substitute rewards when
 * a draw cannot decide. A draw reads four player scores, turns them into points through the
 * config's tables, then walks the configured boxes, weighing each candidate by its formula and
 * picking one from a weighted bag. Rewards already given to earlier boxes are left out, so the
 * order of the boxes affects the result. Whatever a box ends up with is checked against the
 * level's configured rewards if there are any, and the whole draw is logged with its inputs.
 * Nothing here writes to the history; it is only read as formula input and log data.
 */
#include "meta/surprise/SurpriseService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/Range.h"
#include "meta/surprise/ISurpriseHistory.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::surprise {

namespace surprise_service {

using platform::json::Value;

Value ToJson(const SurpriseService::ValuesData& values) {
    Value json = Value::MakeObject();
    json.Append("Gems", values.Gems);
    json.Append("Runes", values.Runes);
    json.Append("AveragePayment", values.AveragePayment);
    json.Append("Magic", values.Magic);
    return json;
}

Value ToJson(const SurpriseService::PointsData& points) {
    Value json = Value::MakeObject();
    json.Append("GemsPoints", points.GemsPoints);
    json.Append("RunesPoints", points.RunesPoints);
    json.Append("PaymentPoints", points.PaymentPoints);
    json.Append("MagicPoints", points.MagicPoints);
    // The sum is computed rather than stored, and is logged because the formulas receive it as an
    // argument of its own.
    json.Append("TotalPoints", points.TotalPoints());
    return json;
}

Value ToJson(const SurpriseService::RewardData& reward) {
    Value json = Value::MakeObject();
    json.Append("RewardIndex", reward.RewardIndex);
    json.Append("OpeningIndex", reward.OpeningIndex);
    Value formulas = Value::MakeObject();
    for (const auto& [index, formula] : reward.Formulas) {
        // JSON object keys are text, so the reward index is written as a string; entries are
        // appended in the order the candidates were weighed.
        formulas.Append(std::to_string(index), formula);
    }
    json.Append("Formulas", std::move(formulas));
    Value weights = Value::MakeObject();
    for (const auto& [index, weight] : reward.Weights) {
        weights.Append(std::to_string(index), static_cast<double>(weight));
    }
    json.Append("Weights", std::move(weights));
    return json;
}

Value ToJson(const std::vector<std::int32_t>& values) {
    Value json = Value::MakeArray();
    for (const std::int32_t value : values) {
        json.Items().emplace_back(value);
    }
    return json;
}

Value ToJson(const userdata::HistoryData<std::int32_t>& history) {
    Value json = Value::MakeObject();
    json.Append("values", ToJson(history.Values));
    return json;
}

std::string Indented(const Value& json) {
    return platform::json::Dump(json, platform::json::Formatting::Indented);
}

// Linear search, used on the short lists of indexes already given to boxes.
bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace surprise_service

// Leaves every source empty: LevelNumber answers 0, IsSurpriseActive answers false and
// SelectRewards throws.
SurpriseService::SurpriseService() = default;

// Config and History stay raw pointers owned elsewhere, so both must outlive this service.
SurpriseService::SurpriseService(Services services) : services_(std::move(services)) {}

SurpriseService::~SurpriseService() = default;

// Config levels are keyed from 1: index 0 becomes level 1. Without a level source the answer is 0,
// a number no index from 0 upwards produces.
std::int32_t SurpriseService::LevelNumber() const {
    return services_.LevelIndex ? services_.LevelIndex() + 1 : 0;
}

// Tests only that the level has an entry. An entry with no rewards in it still counts here,
// whereas RewardsOf answers nullptr for it.
bool SurpriseService::IsSurpriseActive() const {
    return services_.Config != nullptr && services_.Config->Rewards.contains(LevelNumber());
}

// Order decides where ranges overlap: if two entries both hold the value 50 and give 2 and 5
// points in that order, the result is 2.
std::int32_t SurpriseService::GetPoints(const std::vector<SurprisePointsData>& list, double value) {
    for (const SurprisePointsData& entry : list) {
        if (config::Range(entry.Range).InRange(value)) {
            return entry.Points;
        }
    }
    return 0;
}

double SurpriseService::GetTotalNumberOfLegendaryRunes() const {
    return services_.LegendaryRunes ? services_.LegendaryRunes() : 0.0;
}

// A score without a source reads as 0, which is still looked up in the points tables and can
// therefore earn points if a range holds 0.
SurpriseService::ValuesData SurpriseService::ReadValues() const {
    const auto read = [](const std::function<double()>& score) { return score ? score() : 0.0; };
    ValuesData values;
    values.Gems = read(services_.Gems);
    values.Runes = GetTotalNumberOfLegendaryRunes();
    values.AveragePayment = read(services_.AveragePayment);
    values.Magic = read(services_.MagicPoints);
    return values;
}

// Dereferences Config unchecked; SelectRewards tests it before calling.
SurpriseService::PointsData SurpriseService::ToPoints(const ValuesData& values) const {
    const SurprisePoints& tables = services_.Config->Points;
    PointsData points;
    points.GemsPoints = GetPoints(tables.Gems, values.Gems);
    points.RunesPoints = GetPoints(tables.Runes, values.Runes);
    points.PaymentPoints = GetPoints(tables.AveragePayment, values.AveragePayment);
    points.MagicPoints = GetPoints(tables.MagicPoints, values.Magic);
    return points;
}

float SurpriseService::GetWeight(std::int32_t rewardIndex, const std::string& formulaText,
                                 std::int32_t openingIndex, const PointsData& pointsData) const {
    // Checked here as well as in SelectRewards because this method is public and can be called on
    // its own.
    if (!services_.ParseWeightFormula || services_.History == nullptr) {
        throw std::logic_error("the surprise weights are not wired");
    }
    // Compiled anew on every call: a draw happens once per level.
    const WeightFunction weight = services_.ParseWeightFormula(formulaText);
    const ISurpriseHistory::ReadOnlyFields history = services_.History->ReadOnly();
    // The arguments are positional and must keep the order listed at WeightFunction. Five are
    // integers and four are floats, so two swapped within a group would still compile and silently
    // change the weights.
    const float result = weight(pointsData.GemsPoints, pointsData.RunesPoints, pointsData.PaymentPoints,
                                pointsData.MagicPoints, pointsData.TotalPoints(),
                                static_cast<float>(history.RewardHistory.Length()),
                                static_cast<float>(history.RewardHistory.Count(rewardIndex)),
                                static_cast<float>(history.OpeningHistory.Length()),
                                static_cast<float>(history.OpeningHistory.Count(openingIndex)));
    // A weight below zero or not a number would corrupt the bag's walk; it cannot be drawn.
    if (!std::isfinite(result) || result < 0.0f) {
        // The finite test is needed beside the sign test: NaN compares false with 0 and would pass
        // the latter, as would positive infinity.
        platform::log::Logger::Warning(
            "Surprise> the weight {} of reward {} in box {} is not usable; taken as 0", result, rewardIndex,
            openingIndex);
        // The candidate stays in the box's weight list with 0, so the draw's log still shows it.
        return 0.0f;
    }
    return result;
}

// A non-null result always has at least one reward, which LowestFreeRewardIndex relies on. It
// points into the config, which is refilled in place on a reload, so it should not be kept beyond
// the current call.
const SurpriseService::LevelRewards* SurpriseService::RewardsOf(std::int32_t level) const {
    if (services_.Config == nullptr) {
        return nullptr;
    }
    const auto rewards = services_.Config->Rewards.find(level);
    return rewards == services_.Config->Rewards.end() || rewards->second.empty() ? nullptr : &rewards->second;
}

std::int32_t SurpriseService::LowestFreeRewardIndex(std::int32_t level, const LevelRewards& rewards,
                                                    std::int32_t missing,
                                                    const std::vector<std::int32_t>& taken) {
    std::vector<std::int32_t> configured;
    for (const auto& [index, reward] : rewards) {
        configured.push_back(index);
    }
    // Sorting makes the choice independent of the map's order. With rewards 5, 2, 7 and 2 taken,
    // the sorted list 2, 5, 7 gives 5.
    std::sort(configured.begin(), configured.end());
    // Stands when every configured index is taken, so a duplicate is given rather than no reward.
    // Needs a non-empty list.
    std::int32_t chosen = configured.front();
    for (const std::int32_t index : configured) {
        if (!surprise_service::Contains(taken, index)) {
            chosen = index;
            break;
        }
    }
    platform::log::Logger::Error("Surprise> level {} cannot give reward {} to a box; it gets reward {}",
                                 level, missing, chosen);
    return chosen;
}

// A configured preferred index is returned even if it is in taken; that list matters only when a
// replacement is sought. With preferred 0, rewards 1 to 4 and 2 and 1 taken, the result is 3.
std::int32_t SurpriseService::FallbackRewardIndex(std::int32_t level, std::int32_t preferred,
                                                  const std::vector<std::int32_t>& taken) const {
    const LevelRewards* rewards = RewardsOf(level);
    if (rewards == nullptr || rewards->contains(preferred)) {
        return preferred;
    }
    return LowestFreeRewardIndex(level, *rewards, preferred, taken);
}

std::vector<std::int32_t> SurpriseService::DefaultRewardsIndexes(std::int32_t level) const {
    const LevelRewards* rewards = RewardsOf(level);
    std::vector<std::int32_t> indexes;
    for (std::int32_t index = 1; index <= 4; ++index) {
        // A replacement can use up an index that a later box would have had. With rewards 2 and 3,
        // box 1 gets 2, box 2 finds 2 taken and gets 3, and boxes 3 and 4 find everything taken
        // and get 2: the result is 2, 3, 2, 2.
        const bool usable =
            rewards == nullptr || (rewards->contains(index) && !surprise_service::Contains(indexes, index));
        // The dereference is reached only when usable is false, which cannot happen with null
        // rewards.
        indexes.push_back(usable ? index : LowestFreeRewardIndex(level, *rewards, index, indexes));
    }
    return indexes;
}

SurpriseService::SurpriseRewardsData SurpriseService::SelectRewards() const {
    // Guards the unchecked dereferences that follow: Config in ToPoints and in the loop, History
    // in both log methods.
    if (services_.Config == nullptr || services_.History == nullptr) {
        throw std::logic_error("the surprise draw is not wired");
    }
    // Read once before the loop, so all boxes are weighed against the same points.
    const ValuesData values = ReadValues();
    const PointsData points = ToPoints(values);
    const std::int32_t level = LevelNumber();

    // Null when the level has no rewards; the loop then skips its configuration check and accepts
    // every candidate.
    const LevelRewards* levelRewards = RewardsOf(level);
    std::vector<RewardData> rewards;
    std::vector<std::int32_t> drawn;
    for (const auto& [openingIndex, formulas] : services_.Config->Probabilities) {
        RewardData reward;
        reward.OpeningIndex = openingIndex;
        common::WeightedBag<std::int32_t> bag(services_.Random);
        for (const auto& [rewardIndex, formula] : formulas) {
            // Skipped before weighing, so a reward given to an earlier box appears in neither this
            // box's bag nor its log. If box 1 drew 3, a box 2 with candidates 3 and 4 can draw
            // only 4.
            if (surprise_service::Contains(drawn, rewardIndex)) {
                continue;
            }
            // A box could not pay a reward the level does not configure.
            if (levelRewards != nullptr && !levelRewards->contains(rewardIndex)) {
                platform::log::Logger::Warning("Surprise> level {} has no reward {}; box {} cannot give it",
                                               level, rewardIndex, openingIndex);
                continue;
            }
            // An exception from here ends the whole draw; no partial list is returned.
            const float weight = GetWeight(rewardIndex, formula, openingIndex, points);
            reward.Formulas.emplace_back(rewardIndex, formula);
            reward.Weights.emplace_back(rewardIndex, weight);
            bag.Add(rewardIndex, weight);
        }
        // Fails when no candidate can be drawn, for instance when all were skipped above or all
        // weigh 0.
        if (!bag.GetFromBag(reward.RewardIndex)) {
            LogWeightsError(reward, values, points);
            reward.RewardIndex = FallbackRewardIndex(level, 0, drawn);
        }
        // Fallback rewards are recorded too, so later boxes skip them as well. Must come before
        // the move below, which hands the box's data over.
        drawn.push_back(reward.RewardIndex);
        rewards.push_back(std::move(reward));
    }

    LogDraw(rewards, values, points, drawn);
    // Positions follow the config's order of boxes, not the value of OpeningIndex.
    return SurpriseRewardsData{drawn, points.TotalPoints()};
}

// Puts the box's formulas and weights beside the scores, points and history, so one message holds
// the inputs behind the failed weights. Reads History unchecked, as LogDraw does.
void SurpriseService::LogWeightsError(const RewardData& reward, const ValuesData& values,
                                      const PointsData& points) const {
    using surprise_service::ToJson;
    const ISurpriseHistory::ReadOnlyFields history = services_.History->ReadOnly();
    platform::json::Value json = platform::json::Value::MakeObject();
    json.Append("rewardData", ToJson(reward));
    json.Append("valuesData", ToJson(values));
    json.Append("pointsData", ToJson(points));
    json.Append("rewardHistory", ToJson(history.RewardHistory));
    json.Append("openingHistory", ToJson(history.OpeningHistory));
    platform::log::Logger::Error("Surprise reward weights error.\n{}", surprise_service::Indented(json));
}

// Writes the draw twice: once as a single message with everything, then as the shared inputs
// followed by one message per box. A change to the logged data has to be made in both forms.
void SurpriseService::LogDraw(const std::vector<RewardData>& rewards, const ValuesData& values,
                              const PointsData& points, const std::vector<std::int32_t>& indexes) const {
    using surprise_service::Indented;
    using surprise_service::ToJson;
    const ISurpriseHistory::ReadOnlyFields history = services_.History->ReadOnly();
    platform::json::Value common = platform::json::Value::MakeObject();
    common.Append("valuesData", ToJson(values));
    common.Append("pointsData", ToJson(points));
    common.Append("rewardHistory", ToJson(history.RewardHistory));
    common.Append("openingHistory", ToJson(history.OpeningHistory));

    platform::json::Value all = platform::json::Value::MakeObject();
    all.Append("resultRewardIndexes", ToJson(indexes));
    platform::json::Value rewardsJson = platform::json::Value::MakeArray();
    for (const RewardData& reward : rewards) {
        rewardsJson.Items().push_back(ToJson(reward));
    }
    all.Append("rewardsData", std::move(rewardsJson));
    all.Append("valuesData", ToJson(values));
    all.Append("pointsData", ToJson(points));
    all.Append("rewardHistory", ToJson(history.RewardHistory));
    all.Append("openingHistory", ToJson(history.OpeningHistory));
    platform::log::Logger::Log("PRUVO2-4771\n{}", Indented(all));
    platform::log::Logger::Log("PRUVO2-4771_2 CommonData \n{}", Indented(common));
    for (const RewardData& reward : rewards) {
        platform::log::Logger::Log("PRUVO2-4771_2 ResultRewardIndex: {} \n{}", reward.RewardIndex,
                                   Indented(ToJson(reward)));
    }
}

}  // namespace tobrins::meta::surprise
