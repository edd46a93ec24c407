/*
 * Picks the kind and contents of the next mystery barrel from the config of the player's level,
 * the kinds of reward opened before and the tobrins on the field. Control runs in two separate
 * steps: UpdateConfigs, driven by Tick, caches a level config and a rolled kind, and GetReward
 * later turns that cached kind into a reward without rolling the kind again. Campaign matching is
 * a third strand: CheckOverrideConfig only remembers the matching entry, and UpdateConfigs applies
 * it when the player's level differs from the last one it handled. Initialize must run before the
 * timer matters, because it finds the campaign entry ahead of the first config update. The
 * formulas are config text, parsed through the formula services and called with plain numbers.
 */
#include "balance/MysteryBarrelInfo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

#include "ads/CampaignsService.h"
#include "balance/IMysteryBarrelCampaignConfigsProvider.h"
#include "balance/IMysteryBarrelFormulaInfo.h"
#include "balance/IShaftWorkFacts.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/IWorkersOnFieldFacts.h"
#include "balance/WildcardPattern.h"
#include "balance/WorkerInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "common/IEnumerableExtensions.h"
#include "common/WeightedBag.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/MysteryBarrelCampaignConfigs.h"
#include "config/MysteryBarrelConfigs.h"
#include "events/EventsService.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"
#include "server/CampaignManager.h"

namespace tobrins::balance {

namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// The function-local static is built on the first call, so the log does not depend on the order in
// which globals of different source files are initialised.
const platform::log::FeatureLog& MysteryBarrelInfoLog() {
    static const platform::log::FeatureLog log("MysteryBarrel");
    return log;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "aba" with "a" turned into "aa" gives "aabaa" and stops. The searched text
// must not be empty, since an empty one matches at every position.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The lowest level of the tobrins standing on the field; 0 for none.
std::int32_t MinWorkerLevel(const IWorkersOnFieldFacts& workersOnField) {
    // The levels are taken into a local so that both iterators given to min_element belong to the
    // same vector; the empty case is split off because min_element would then return the end
    // iterator, which must not be read.
    const std::vector<std::int32_t> levels = workersOnField.WorkerLevels();
    return levels.empty() ? 0 : *std::min_element(levels.begin(), levels.end());
}

}  // namespace

// References only: nothing here is owned, so every service must outlive the MysteryBarrelInfo that
// holds it. The holder keeps this struct as const, but that does not make the non-const references
// read-only, which is why GetRandomReward and others can still call non-const methods through
// them.
struct MysteryBarrelInfo::Services {
    const config::MysteryBarrelConfigs& mysteryBarrel;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent;
    userdata::IUserDataProxy<userdata::MysteryBarrelData>& mysteryBarrelData;
    const IWorkersOnFieldFacts& workersOnField;
    const WorkerInfoProvider& workerInfo;
    IMysteryBarrelFormulaInfo& formulaInfo;
    const IUniversalRewardFormulaInfo& rewardFormulaInfo;
    const IShaftWorkFacts& shaftWork;
    const WorkerInfoProvider& workersCount;
    const IMysteryBarrelCampaignConfigsProvider& campaignConfigs;
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics;
    server::CampaignManager& campaignManager;
    ads::CampaignsService& campaigns;
    config::FirebaseRemoteConfigContainer& remoteConfig;
};

// Leaves services_ null. That null is the one mark of an unwired instance, tested by the methods
// that have a fallback; the private helpers and GetMysteryBarrelType read services_ untested and
// need a wired one.
MysteryBarrelInfo::MysteryBarrelInfo() = default;

// Only stores the references; nothing is read or subscribed until Initialize. The braces fill
// Services by position, so their order must follow its member order. workerInfo and workersCount
// have the same type, and swapping them would compile unnoticed.
MysteryBarrelInfo::MysteryBarrelInfo(
    const config::MysteryBarrelConfigs& mysteryBarrel,
    userdata::IUserDataProxy<userdata::PersistentData>& persistent,
    userdata::IUserDataProxy<userdata::MysteryBarrelData>& mysteryBarrelData,
    const IWorkersOnFieldFacts& workersOnField, const WorkerInfoProvider& workerInfo,
    IMysteryBarrelFormulaInfo& formulaInfo, const IUniversalRewardFormulaInfo& rewardFormulaInfo,
    const IShaftWorkFacts& shaftWork, const WorkerInfoProvider& workersCount,
    const IMysteryBarrelCampaignConfigsProvider& campaignConfigs,
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics, server::CampaignManager& campaignManager,
    ads::CampaignsService& campaigns, config::FirebaseRemoteConfigContainer& remoteConfig)
    : services_(std::make_unique<const Services>(
          Services{mysteryBarrel, persistent, mysteryBarrelData, workersOnField, workerInfo, formulaInfo,
                   rewardFormulaInfo, shaftWork, workersCount, campaignConfigs, statistics, campaignManager,
                   campaigns, remoteConfig})) {}

// Defined here, where Services is complete, because unique_ptr needs the full type to delete it;
// in the header Services is only declared.
MysteryBarrelInfo::~MysteryBarrelInfo() = default;

// The campaign check goes first because UpdateConfigs tries an override only when the level
// changes: the first update already settles the current level. Both callbacks capture this, so
// they must be dropped before the object goes away. A second call would add a second pair of
// subscriptions.
void MysteryBarrelInfo::Initialize() {
    if (services_ == nullptr) {
        return;
    }
    CheckOverrideConfig();
    subscriptions_.Add(services_->campaignManager.CampaignChangedStream().Subscribe(
        [this](const std::string&) { CheckOverrideConfig(); }));
    subscriptions_.Add(services_->remoteConfig.OnConfigsUpdated().Subscribe(
        [this](platform::reactive::Unit) { CheckOverrideConfig(); }));
    UpdateConfigs();
}

// Ends the campaign and remote-config callbacks only. The cached config, the rolled kind and the
// applied overrides stay, and Tick would go on updating them.
void MysteryBarrelInfo::Dispose() {
    subscriptions_.Clear();
}

void MysteryBarrelInfo::Tick() {
    Tick(static_cast<float>(platform::time::FrameClock::Current().DeltaTime()));
}

// The timer restarts at zero instead of carrying the excess over: 1.4 plus a frame of 0.3 reaches
// 1.7, runs one update and leaves 0, not 0.2. A very long frame therefore also causes a single
// update.
void MysteryBarrelInfo::Tick(float deltaTime) {
    if (services_ == nullptr) {
        return;
    }
    timePassed_ += deltaTime;
    if (timePassed_ >= ConfigUpdateIntervalSec) {
        UpdateConfigs();
        timePassed_ = 0.0f;
    }
}

std::int64_t MysteryBarrelInfo::MysteryBarrelSpawnTimeSec() const {
    if (services_ == nullptr) {
        return DefaultSpawnTimeSec;
    }
    return cachedLevelConfig_.GenerationTime;
}

// The stored level counts from zero while the level configs are looked up from one, so a stored 4
// uses the config of level 5.
std::int32_t MysteryBarrelInfo::PlayerLevel() const {
    return services_ != nullptr ? services_->persistent.ReadOnly().Level() + 1 : 1;
}

// With no tobrin on the field the lowest level counts as 0, so the delta is then the whole paid
// level: paid 7 and lowest 3 give 4, paid 7 and an empty field give 7.
std::int32_t MysteryBarrelInfo::WorkerLevelDelta() const {
    if (services_ == nullptr) {
        return 0;
    }
    return services_->workerInfo.LevelOfPaidWorker() - MinWorkerLevel(services_->workersOnField);
}

std::int32_t MysteryBarrelInfo::MysteryBarrelsCount() const {
    if (services_ == nullptr) {
        return 0;
    }
    return static_cast<std::int32_t>(services_->workersOnField.MysteryBarrelsCount());
}

// Drops the opening times and keeps repeated kinds, because GetRandomReward uses both the length
// of the list and how often a kind occurs in it.
std::vector<UniversalRewardType> MysteryBarrelInfo::AdHistory() const {
    std::vector<UniversalRewardType> history;
    if (services_ != nullptr) {
        for (const auto& [type, time] :
             services_->mysteryBarrelData.ReadOnly().OpenedAdMysteryBarrelHistory()) {
            history.push_back(type);
        }
    }
    return history;
}

std::vector<UniversalRewardType> MysteryBarrelInfo::NonAdHistory() const {
    if (services_ == nullptr) {
        return {};
    }
    return services_->mysteryBarrelData.ReadOnly().OpenedNonAdMysteryBarrelHistory();
}

// On false the caller's entry is left untouched.
bool MysteryBarrelInfo::TryGetOverrideConfig(config::MysteryBarrelFromCampaignOverrideConfig& entry) const {
    if (!currentOverride_.has_value()) {
        return false;
    }
    entry = *currentOverride_;
    return true;
}

// Changes only the remembered entry, not the cached config: blocks already applied to a level stay
// in appliedOverrides_ even when the entry is replaced or reset here.
void MysteryBarrelInfo::CheckOverrideConfig() {
    if (services_ == nullptr) {
        return;
    }
    const std::string campaign = services_->statistics.ReadOnly().SourceCampaign;
    // Without a source campaign the check ends early and keeps whatever entry was found before;
    // the reset at the end is not reached.
    if (campaign.empty()) {
        return;
    }
    const auto& entries =
        services_->campaignConfigs.MysteryBarrelFromCampaignOverrideConfigs().OverrideConfigs;
    // Two full passes give active campaigns precedence over name patterns: if the first entry
    // matches only by pattern and the second is active, the second wins. Within a pass the first
    // matching entry in list order wins.
    for (const auto& entry : entries) {
        const std::vector<std::string> names(entry.Campaigns.begin(), entry.Campaigns.end());
        std::string match;
        if (services_->campaigns.IsActive(names, match)) {
            currentOverride_ = entry;
            return;
        }
    }
    for (const auto& entry : entries) {
        for (const std::string& pattern : entry.Campaigns) {
            if (WildcardPattern::IsMatch(campaign, pattern)) {
                currentOverride_ = entry;
                return;
            }
        }
    }
    currentOverride_.reset();
}

// The reference points into the shared config, which a reload refills in place, so it is meant to
// be copied at once, as UseLevelConfig does. A missing level throws, with the available levels in
// the message, and UpdateConfigs turns that into its fallback.
const config::MysteryBarrelLevelConfig& MysteryBarrelInfo::FindLevelConfig(std::int32_t level) const {
    const auto& configs = services_->mysteryBarrel.MysteryBarrelLevelConfigs;
    const auto found = configs.find(level);
    if (found == configs.end()) {
        std::vector<std::int32_t> levels;
        for (const auto& [available, config] : configs) {
            levels.push_back(available);
        }
        throw std::runtime_error("Can't get mystery barrel config. Level: " + std::to_string(level) +
                                 " AvailableLevels: " + common::IEnumerableExtensions::JoinWithComma(levels));
    }
    return found->second;
}

// Every update overwrites the cache with a fresh copy, which would wipe an override applied
// earlier; putting the level's recorded block back on top is what makes it last beyond one update.
void MysteryBarrelInfo::UseLevelConfig(std::int32_t level, const config::MysteryBarrelLevelConfig& shared) {
    cachedLevelConfig_ = shared;
    if (const auto applied = appliedOverrides_.find(level); applied != appliedOverrides_.end()) {
        ApplyOverride(cachedLevelConfig_, applied->second);
    }
}

void MysteryBarrelInfo::UpdateConfigs() {
    UpdateConfigs(random_);
}

// A failure anywhere in the try block leads to the fallback in the handler, so exceptions of type
// std::exception from lookup or formulas do not stop the frame loop. Passing the random source in
// lets a caller decide the rolls.
void MysteryBarrelInfo::UpdateConfigs(platform::device::RandomSource& random) {
    if (services_ == nullptr) {
        return;
    }
    try {
        const std::int32_t level = PlayerLevel();
        UseLevelConfig(level, FindLevelConfig(level));
        // The roll precedes the override step below, so the update that first applies a block has
        // still rolled with the config as it was before; later updates at that level roll with the
        // block's ad formula, put in by UseLevelConfig.
        cachedBarrelType_ = GetMysteryBarrelType(cachedLevelConfig_, random);
        // The level is recorded only after the override step has returned, so if something throws
        // before that, the next update tries again. Once recorded, the step is not repeated until
        // the level changes.
        if (cachedConfigLevel_ != level) {
            TryOverrideConfigByCampaign();
            cachedConfigLevel_ = level;
        }
        // Forgetting the last error after a success means that the same failure is reported again
        // if it comes back later.
        lastUpdateError_.clear();
    } catch (const std::exception& error) {
        // The update runs every 1.5 seconds: one report per failure, not one per update.
        if (lastUpdateError_ != error.what()) {
            lastUpdateError_ = error.what();
            platform::log::Logger::Exception(
                error, "MysteryBarrel> config update failed, no barrel until one succeeds");
        }
        // The first configured level stands in so that a generation time is still available, while
        // the Undefined kind makes GetReward return nothing until an update succeeds.
        const auto& configs = services_->mysteryBarrel.MysteryBarrelLevelConfigs;
        if (configs.begin() != configs.end()) {
            UseLevelConfig(configs.begin()->first, configs.begin()->second);
        } else {
            cachedLevelConfig_ = config::MysteryBarrelLevelConfig{};
        }
        cachedBarrelType_ = MysteryBarrelType::Undefined;
    }
}

// Only these two fields go into the level config. The block's worker level and coefficient
// formulas are read straight from activeOverride_ when a reward's value is worked out.
void MysteryBarrelInfo::ApplyOverride(config::MysteryBarrelLevelConfig& config,
                                      const config::MysteryBarrelCampaignOverridedConfig& block) {
    config.GenerationTime = block.GenerationTime;
    config.AdsRewardWeightFormula = block.AdsRewardWeightFormula;
}

// The minimum level holds in the main mode only and is inclusive: with a minimum of 5, level 4 is
// turned away and level 5 passes. Returning early leaves activeOverride_ and isOverridden_ as an
// earlier level set them, and isOverridden_ is never set back to false.
void MysteryBarrelInfo::TryOverrideConfigByCampaign() {
    const bool isMainMode = events::EventsService::IsMainMode();
    if (isMainMode &&
        PlayerLevel() <
            services_->campaignConfigs.MysteryBarrelFromCampaignOverrideConfigs().MinMainModeLevel) {
        return;
    }
    if (!currentOverride_.has_value()) {
        return;
    }
    activeOverride_ =
        isMainMode ? currentOverride_->OverridedConfigForMain : currentOverride_->OverridedConfigForEvent;
    ApplyOverride(cachedLevelConfig_, activeOverride_);
    appliedOverrides_.insert_or_assign(PlayerLevel(), activeOverride_);
    isOverridden_ = true;
    MysteryBarrelInfoLog().Log("campaign override at level {}: generation time {}, ads chance \"{}\"",
                               PlayerLevel(), activeOverride_.GenerationTime,
                               activeOverride_.AdsRewardWeightFormula);
}

// Tries the kinds in a fixed order, Emergency, Ads, Regular, and the first hit ends the search, so
// a later chance applies only if the earlier ones missed. With chances 0, 0.3 and 0.5, rolls of
// 0.9, 0.6 and 0.2 give Regular, and a last roll of 0.7 gives Trash. Needs a wired instance.
MysteryBarrelType MysteryBarrelInfo::GetMysteryBarrelType(const config::MysteryBarrelLevelConfig& config,
                                                          platform::device::RandomSource& random) {
    auto& formulas = services_->formulaInfo;
    const auto& history = services_->mysteryBarrelData.ReadOnly();

    const std::int32_t minLevel = GetMinNonMergeableWorkerLevel();
    const float emergencyChance = formulas.ParseIsEmergencyBarrelFormula(config.EmergencyWorkerChanceFormula)(
        static_cast<float>(services_->workerInfo.LevelOfPaidWorker() - minLevel));
    // Each step draws its number, whether or not it can give its kind.
    if (const float roll = random.NextFloat01(); minLevel >= 1 && roll < emergencyChance) {
        return MysteryBarrelType::Emergency;
    }

    const float adsChance = formulas.ParseIsAdsBarrelFormula(config.AdsRewardWeightFormula)(
        static_cast<float>(history.GetOpenedAdMysteryBarrelCountFor(4.0)),
        static_cast<float>(history.GetOpenedAdMysteryBarrelCountFor(1.0)));
    if (random.NextFloat01() < adsChance) {
        return MysteryBarrelType::Ads;
    }

    const float regularChance = formulas.ParseIsRegularBarrelFormula(config.RegularRewardChanceFormula)(
        static_cast<float>(history.GetOpenedRegularMysteryBarrelCountFor(4.0)),
        static_cast<float>(history.GetOpenedRegularMysteryBarrelCountFor(1.0)));
    if (random.NextFloat01() < regularChance) {
        return MysteryBarrelType::Regular;
    }

    // Trash is for a barrel that could have been something else but missed; Undefined, no barrel
    // at all, needs all three chances to be zero or negative. NaN needs its own test because each
    // comparison with it is false: it can never win a roll above, yet here it still leads to
    // Trash.
    const auto positiveOrNaN = [](float chance) { return chance > 0.0f || std::isnan(chance); };
    if (positiveOrNaN(regularChance) || positiveOrNaN(adsChance) || positiveOrNaN(emergencyChance)) {
        return MysteryBarrelType::Trash;
    }
    return MysteryBarrelType::Undefined;
}

std::int32_t MysteryBarrelInfo::GetMinNonMergeableWorkerLevel() const {
    if (services_ == nullptr) {
        return 0;
    }
    // The map is ordered by level, so the first count of 1 found below is the lowest. Field,
    // barrel and mystery barrel tobrins are pooled: levels 1 and 2 on the field with another 1 in
    // a barrel give 2.
    std::map<std::int32_t, int> counts;
    const IWorkersOnFieldFacts& workersOnField = services_->workersOnField;
    for (const auto& levels : {workersOnField.WorkerLevels(), workersOnField.BarrelWorkerLevels(),
                               workersOnField.MysteryBarrelWorkerLevels()}) {
        for (const std::int32_t level : levels) {
            ++counts[level];
        }
    }
    for (const auto& [level, count] : counts) {
        if (count == 1) {
            return level;
        }
    }
    return 0;
}

// The emergency reward looks up the level anew when it is drawn, and the field may have changed
// since the roll. If no single tobrin is left by then, the reward is level 1 rather than 0.
std::int32_t MysteryBarrelInfo::GetMinNonMergeableWorkerLevelSafe() const {
    return std::max(GetMinNonMergeableWorkerLevel(), 1);
}

std::optional<balance::MysteryBarrelRewardData> MysteryBarrelInfo::GetReward() {
    return GetReward(random_);
}

// Uses the kind cached by the last update and does not consume it, so repeated calls before the
// next update give the same kind, though Ads and Regular draw their contents afresh each time.
std::optional<balance::MysteryBarrelRewardData> MysteryBarrelInfo::GetReward(
    platform::device::RandomSource& random) {
    if (services_ == nullptr) {
        return std::nullopt;
    }
    balance::MysteryBarrelRewardData reward;
    switch (cachedBarrelType_) {
        case MysteryBarrelType::Undefined:
            return std::nullopt;
        case MysteryBarrelType::Emergency:
            reward.WrappedEntityType = UniversalRewardType::Worker;
            reward.Value = BigInteger(GetMinNonMergeableWorkerLevelSafe());
            break;
        case MysteryBarrelType::Trash:
            reward.WrappedEntityType = UniversalRewardType::Coin;
            reward.Value =
                services_->formulaInfo.ParseTrashRewardCoinsFormula(cachedLevelConfig_.TrashRewardCoins)();
            break;
        case MysteryBarrelType::Ads:
            reward = GetRandomReward(AdHistory(), cachedLevelConfig_.AdsRewards, true, random);
            break;
        case MysteryBarrelType::Regular:
            reward = GetRandomReward(NonAdHistory(), cachedLevelConfig_.InstantRewards, false, random);
            break;
        default:
            throw std::out_of_range("Unexpected mystery barrel type provided (mysteryBarrelType)");
    }
    // Set last because the Ads and Regular cases replace the whole struct with one whose Type is
    // still Undefined.
    reward.Type = cachedBarrelType_;
    return reward;
}

balance::MysteryBarrelRewardData MysteryBarrelInfo::GetRandomReward(
    const std::vector<UniversalRewardType>& history,
    const std::vector<config::MysteryBarrelRewardConfig>& rewards, bool isAd,
    platform::device::RandomSource& random) {
    // At the tobrin limit, Worker entries are left out of the draw, which shares their part of the
    // chance among the other entries.
    const bool workersFull =
        services_->workersCount.WorkerCount() >= services_->workersCount.MaxNumberOfWorkers();
    const auto historyLength = static_cast<float>(history.size());
    const auto workerDelta = static_cast<float>(WorkerLevelDelta());
    // The bag holds list positions, not kinds, so two entries of the same kind with different
    // value formulas stay separate and the drawn one can be found again.
    common::WeightedBag<std::size_t> bag(common::WeightedBag<std::size_t>::From(random));
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const auto& reward = rewards[index];
        if (workersFull && reward.Type == UniversalRewardType::Worker) {
            continue;
        }
        // For a history of Coin, Coin, Elixir, a Coin entry's weight formula gets a length of 3
        // and a count of 2, so a config can make a kind rarer or likelier the more often it was
        // given.
        const auto givenCount = static_cast<float>(std::count(history.begin(), history.end(), reward.Type));
        bag.Add(index, services_->formulaInfo.ParseRewardWeightFormula(reward.WeightFormula)(
                           historyLength, givenCount, workerDelta));
    }
    std::size_t drawn = 0;
    if (!bag.GetFromBag(drawn)) {
        throw std::runtime_error(
            "Mystery barrel random reward error. Rewards:" +
            common::IEnumerableExtensions::JoinWithComma(
                rewards, [](const config::MysteryBarrelRewardConfig& reward) { return reward.ToString(); }));
    }
    balance::MysteryBarrelRewardData result;
    result.WrappedEntityType = rewards[drawn].Type;
    result.Value = GetValue(rewards[drawn], isAd);
    return result;
}

// The result is a level for Worker and an amount for Coin or Elixir; the kind decides both the
// default and the formula's inputs.
BigInteger MysteryBarrelInfo::GetValue(const config::MysteryBarrelRewardConfig& reward, bool isAd) {
    const WorkerInfoProvider& workers = services_->workerInfo;
    std::string formula = reward.ValueFormula;
    // The campaign's formula replaces the entry's own even when it is empty, in which case the
    // default for an ad tobrin below applies.
    if (isAd && reward.Type == UniversalRewardType::Worker && isOverridden_) {
        formula = activeOverride_.WorkerLevelFormula;
    }
    if (formula.empty()) {
        if (reward.Type == UniversalRewardType::Worker) {
            const std::int32_t paid = workers.LevelOfPaidWorker();
            if (isAd) {
                return BigInteger(paid + 2);
            }
            // Two below the paid level, but only if that is at least 3, otherwise 1: paid 5 gives
            // 3, while paid 4 gives 1, so this default never yields 2.
            return BigInteger(paid - 2 >= 3 ? paid - 2 : 1);
        }
        if (reward.Type == UniversalRewardType::Dynamite) {
            return BigInteger(workers.MaxWorkerLevelOnField());
        }
        return BigInteger(1);
    }
    if (reward.Type == UniversalRewardType::Worker) {
        const BigInteger level = services_->formulaInfo.ParseWorkerCountFormula(formula)(
            static_cast<float>(MinWorkerLevel(services_->workersOnField)),
            static_cast<float>(workers.LevelOfPaidWorker()));
        // Levels start at 1, so a formula that falls to zero or below, for instance with an empty
        // field's lowest level of 0 as input, is lifted to 1.
        return level < 1 ? BigInteger(1) : level;
    }
    BigInteger value = services_->rewardFormulaInfo.ParseResourceValueFormula(formula)();
    // The campaign coefficient applies after the entry's own formula and only to coins and elixir
    // from ad barrels; other resources keep the plain value.
    if (isAd && isOverridden_ &&
        (reward.Type == UniversalRewardType::Elixir || reward.Type == UniversalRewardType::Coin)) {
        value = common::BigIntExtensions::MultiplyBy(value, GetOverrideConfigCoefficient());
    }
    return value;
}

float MysteryBarrelInfo::GetOverrideConfigCoefficient() {
    if (services_ == nullptr) {
        return 1.0f;
    }
    // Declared outside the try block so that the handler can log the formula that failed. A
    // failing formula costs only the campaign multiplier: the factor of 1 keeps the reward's base
    // value.
    std::string formula = activeOverride_.CoefficientValueFormula;
    try {
        const std::int64_t nonpaying = services_->statistics.ReadOnly().IsNonpayingUser;
        // The token is replaced by the player's number before parsing, so the formula text itself
        // carries the value: "2 + " followed by the token becomes "2 + 1" when the number is 1.
        formula = ReplaceAll(std::move(formula), NonpayingUserToken, std::to_string(nonpaying));
        return services_->formulaInfo.ParseCoefficient(formula)();
    } catch (const std::exception& error) {
        platform::log::Logger::Error(
            "MysteryBarrel Calculate Coefficient issue Player Level: {}, Formula: {} Exception: {}",
            PlayerLevel(), formula, error.what());
        return 1.0f;
    }
}

}  // namespace tobrins::balance
