/*
 * Runs the compass bonus from the saved baseline: a value of -1 means off, any other is the
 * compass count from which collecting is measured. Initialize either winds down a bonus whose map
 * is no longer cleared or refreshes it, then subscribes to the compass and data streams, which
 * re-run the same refresh. A refresh switches the bonus on when due and sends the environment one
 * page of thresholds. Taps and the wind-down both pay through GiveBonusRewards, whose callback
 * records the claim in the save. Unfinished payments are owned by running_ and released by
 * Dispose.
 */
#include "adventure/AdventureBonusRewardsService.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"

namespace tobrins::adventure {

namespace {

// Must equal the initial value of pageSize_ in the header: the constructor only logs this constant
// and leaves the member at its default.
constexpr std::int32_t kDefaultBonusPageSize = 4;

// Copies the config's keys into a vector that the rest of the class relies on being positive and
// ascending: binary_search, back() and the paging all need it. Keys read as 0, 10, 30, 20 give 10,
// 20, 30 and two logged errors.
std::vector<std::int32_t> ReadBonusLadder(const AdventureBonusRewardsConfig& config) {
    std::vector<std::int32_t> ladder;
    ladder.reserve(config.size());
    for (const auto& [threshold, reward] : config) {
        // Reached before a single compass is collected: a broken entry, not a reward for nothing.
        if (threshold < 1) {
            platform::log::Logger::Error("Adventure> Compass bonus threshold {} is not positive; left out",
                                         threshold);
            continue;
        }
        ladder.push_back(threshold);
    }
    if (!std::is_sorted(ladder.begin(), ladder.end())) {
        platform::log::Logger::Error("Adventure> The compass bonus thresholds are not ascending; sorted");
        std::sort(ladder.begin(), ladder.end());
    }
    return ladder;
}

}  // namespace

std::string AdventureBonusRewardsService::AdventureBonusRewardInfo::ToString() const {
    return "AdventureBonusRewardInfo { Compass = " + std::to_string(Compass) +
           ", Reward = " + platform::json::ToJson(Reward) + " }";
}

// The ladder is read through services_.Config, not the parameter, which has been moved from by
// then. This needs services_ to stay declared before ladder_, as members are initialized in
// declaration order.
AdventureBonusRewardsService::AdventureBonusRewardsService(Services services)
    : services_(std::move(services)), ladder_(ReadBonusLadder(services_.Config)) {
    if (services_.PageSize < 1) {
        platform::log::Logger::Error("Adventure> Compass bonus page size {} is not positive; {} taken",
                                     services_.PageSize, kDefaultBonusPageSize);
    } else {
        pageSize_ = services_.PageSize;
    }
}

AdventureBonusRewardsService::~AdventureBonusRewardsService() {
    Dispose();
}

void AdventureBonusRewardsService::Initialize() {
    auto& progress = services_.Progress.AdventureProgress();
    if (progress.ReadOnly().BonusRewardsData().InitialCompassesCount < -1) {
        // Only -1 means off and a baseline is a compass count: the bonus starts afresh when due.
        platform::log::Logger::Error(
            "Adventure> Compass bonus baseline {} is not a compass count; the bonus is off",
            progress.ReadOnly().BonusRewardsData().InitialCompassesCount.ToString());
        progress.ReadWrite().BonusRewardsData.InitialCompassesCount = -1;
        progress.RequestSave();
    }
    // A bonus already on from an earlier visit needs its visual before any page is sent to it. One
    // that goes on later gets its visual in TrySwitchOn.
    if (IsServiceActive()) {
        services_.Environment.InitializeBonusRewardsVisual(*this);
    }
    // A bonus that is still on while the map has closed zones or undug cells belongs to a smaller
    // map, so it is paid out and stopped. When the bonus is off, TryStopService returns without
    // doing anything.
    if (!IsMapCleared()) {
        Keep(TryStopService());
    } else {
        UpdateSystemState();
    }
    // Both subscriptions capture this, so they are held in disposables_ and must be cleared before
    // the service goes away.
    services_.Compasses.CompassResource()
        .ReadOnly()
        .RedrawStream()
        .Subscribe([this](platform::reactive::Unit) { UpdateSystemState(); })
        .AddTo(disposables_);
    services_.DataChanged.Subscribe([this](platform::reactive::Unit) { UpdateSystemState(); })
        .AddTo(disposables_);
}

// Subscriptions go first, so that no stream starts new work during the teardown. The tasks are
// moved to a local list before they are destroyed, so running_ is already empty if their
// destruction leads back into this object. Running it a second time, as the destructor may, finds
// nothing left to clear.
void AdventureBonusRewardsService::Dispose() {
    disposables_.Clear();
    std::vector<platform::task::Task<>> running = std::move(running_);
    running.clear();
}

bool AdventureBonusRewardsService::IsServiceActive() const {
    return services_.Progress.AdventureProgress().ReadOnly().BonusRewardsData().InitialCompassesCount != -1;
}

// Measures from the baseline: 120 compasses at activation and 145 now give 25. The result is
// negative when the current count is below the baseline.
std::int32_t AdventureBonusRewardsService::CollectedCompasses() const {
    if (!IsServiceActive()) {
        return 0;
    }
    const platform::numeric::BigInteger& initial =
        services_.Progress.AdventureProgress().ReadOnly().BonusRewardsData().InitialCompassesCount;
    const platform::numeric::BigInteger collected =
        services_.Compasses.CompassResource().ReadOnly().Value() - initial;
    // The subtraction is done in BigInteger and clamped to the nearest int limit, so a huge count
    // still compares as above every threshold instead of wrapping around.
    if (collected.FitsInt32()) {
        return collected.ToInt32();
    }
    return collected > 0 ? std::numeric_limits<std::int32_t>::max()
                         : std::numeric_limits<std::int32_t>::min();
}

const std::set<std::int32_t>& AdventureBonusRewardsService::Claimed() const {
    return services_.Progress.AdventureProgress().ReadOnly().BonusRewardsData().ClaimedRewards;
}

// Both conditions are needed: a map can have all its zones open while some cells are still locked
// or not dug out.
bool AdventureBonusRewardsService::IsMapCleared() const {
    const AdventureLevelData& map = services_.LevelController.LevelData();
    return map.IsAllZoneUnlocked() && !map.HasLockedOrUnExcavatedEntity();
}

// Switching on comes first, so a bonus that has just started gets its visual and then its first
// page within the same call.
void AdventureBonusRewardsService::UpdateSystemState() {
    TrySwitchOn();
    if (IsServiceActive()) {
        ShowPage();
    }
}

void AdventureBonusRewardsService::TrySwitchOn() {
    if (IsServiceActive() || !IsMapCleared()) {
        return;
    }
    // The caller runs on each compass or data change, so the flag keeps this error to one line per
    // service object.
    if (ladder_.empty()) {
        if (!emptyLadderLogged_) {
            emptyLadderLogged_ = true;
            platform::log::Logger::Error("Adventure> The compass bonus has no thresholds; it stays off");
        }
        return;
    }
    auto& progress = services_.Progress.AdventureProgress();
    BonusRewardsData& bonus = progress.ReadWrite().BonusRewardsData;
    // Taking the current count as the baseline makes the compasses owned so far count for nothing:
    // collecting starts at 0. Old claims must go too, or their thresholds would pass for paid in
    // the new round.
    bonus.InitialCompassesCount = services_.Compasses.CompassResource().ReadOnly().Value();
    bonus.ClaimedRewards.clear();
    progress.RequestSave();
    services_.Environment.InitializeBonusRewardsVisual(*this);
    // Sent last, so subscribers find the bonus already active and its visual initialized.
    activated_.OnNext(platform::reactive::Unit{});
}

// Picks the ladder position whose page is shown. The ladder must not be empty, which ShowPage
// checks, because back() is read at once. With thresholds 10, 20, 30, 40, 50 and 25 collected,
// claiming only 10 gives index 1, the unclaimed 20; claiming 10 and 20 gives index 2, the next
// goal 30.
std::int32_t AdventureBonusRewardsService::TargetIndex(std::int32_t collected) const {
    const auto last = static_cast<std::int32_t>(ladder_.size()) - 1;
    if (collected >= ladder_.back()) {
        return last;
    }
    const std::set<std::int32_t>& claimed = Claimed();
    for (std::int32_t i = 0; i <= last; ++i) {
        if (ladder_[i] <= collected && !claimed.contains(ladder_[i])) {
            return i;
        }
    }
    // All reached thresholds are claimed at this point, and collected is below the last one, so
    // the first threshold above it is the next goal.
    for (std::int32_t i = 0; i <= last; ++i) {
        if (ladder_[i] > collected) {
            return i;
        }
    }
    platform::log::Logger::Error(
        "AdventureFinaBonusRewardsService> Can't find Target CompassIndex, CollectedCompassesCount: {}",
        collected);
    return 0;
}

void AdventureBonusRewardsService::ShowPage() {
    IAdventureBonusRewardsEnvironment::Targets page;
    const std::int32_t collected = CollectedCompasses();
    if (!ladder_.empty()) {
        // Integer division rounds the target down to the first index of its page. With a page size
        // of 4, index 2 starts at 0 and index 5 starts at 4; the end is cut at the ladder's size,
        // so the last page may be shorter.
        const std::size_t start = static_cast<std::size_t>(TargetIndex(collected) / pageSize_) *
                                  static_cast<std::size_t>(pageSize_);
        const std::size_t end = std::min(ladder_.size(), start + static_cast<std::size_t>(pageSize_));
        for (std::size_t i = start; i < end; ++i) {
            page.insert_or_assign(ladder_[i], services_.Config.at(ladder_[i]));
        }
    }
    services_.Environment.UpdateBonusRewardsState(page, collected, Claimed());
}

// The tap is checked against the saved state and not against what the panel showed. A threshold in
// paying_ is refused as well, because its claim is not recorded until the reward is issued and a
// second tap would otherwise pay it twice.
void AdventureBonusRewardsService::OnBonusRewardClicked(std::int32_t threshold) {
    if (!IsServiceActive() || Claimed().contains(threshold) || paying_.contains(threshold)) {
        return;
    }
    const auto found = services_.Config.find(threshold);
    // A config row alone is not enough: rows with a threshold below 1 are still in the config but
    // were left out of the ladder. A threshold of 0 would pass the collected check that follows.
    if (found == services_.Config.end() || !std::binary_search(ladder_.begin(), ladder_.end(), threshold)) {
        return;
    }
    if (CollectedCompasses() < threshold) {
        platform::log::Logger::Warning("Adventure> Compass bonus {} tapped before it was reached ({})",
                                       threshold, CollectedCompasses());
        return;
    }
    config::ContentConfig reward = found->second;
    // The lambda captures nothing and takes everything as parameters, because a coroutine's
    // parameters are kept in its frame while captures would die with this temporary lambda at the
    // end of the statement. The service itself is passed by reference, so the task must not
    // outlive it; Keep puts it under running_ for that reason.
    Keep([](AdventureBonusRewardsService& self, std::int32_t t,
            config::ContentConfig row) -> platform::task::Task<> {
        co_await self.GiveBonusRewards(t, std::move(row));
    }(*this, threshold, std::move(reward)));
    UpdateSystemState();
}

// Converts the config row, hands it to the reward system and reports how it went. Credited depends
// on the callback having run, not on the await returning normally.
platform::task::Task<AdventureBonusRewardsService::Payment> AdventureBonusRewardsService::GiveBonusRewards(
    std::int32_t threshold, config::ContentConfig reward) {
    std::optional<meta::rewards::UniversalRewardConfig> universal;
    try {
        universal = meta::rewards::UniversalRewardConfig::FromContent(reward, RewardSource);
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Adventure> Compass bonus {} has no payable reward: {}", threshold,
                                     error.what());
        co_return Payment::NotPayable;
    }
    // Both checks come before the threshold enters paying_, so these early returns have nothing to
    // undo.
    if (universal->IsCorrupted()) {
        platform::log::Logger::Error("Adventure> Compass bonus {} has no payable reward", threshold);
        co_return Payment::NotPayable;
    }
    paying_.insert(threshold);
    // Shared between this coroutine and the callback, which is moved into the reward system and
    // may be copied there; each copy sets the same flag.
    auto credited = std::make_shared<bool>(false);
    // Recorded in the save that writes the credit: a payment cut short after this point is
    // complete, one cut short before it is offered again.
    // Named as a std::function before the await: a temporary inside the awaited call is destroyed
    // twice by this compiler.
    std::function<void()> onIssued = [this, threshold, credited] {
        *credited = true;
        auto& progress = services_.Progress.AdventureProgress();
        progress.ReadWrite().BonusRewardsData.ClaimedRewards.insert(threshold);
        progress.ForceSave();
        paying_.erase(threshold);
        UpdateSystemState();
    };
    try {
        co_await services_.RewardSystem.GiveRewardAsync(std::move(*universal), std::move(onIssued));
    } catch (const std::exception& error) {
        paying_.erase(threshold);
        platform::log::Logger::Error("Adventure> Paying compass bonus {} failed: {}", threshold,
                                     error.what());
        // An exception thrown after the callback ran still counts as credited, because the claim
        // is already in the save. Reporting a failure would make TryStopService keep the bonus on
        // for a reward that was paid.
        co_return *credited ? Payment::Credited : Payment::Failed;
    }
    // Does nothing when the callback has already removed the threshold; it matters when the call
    // returns without having issued the reward, so that the player can tap again.
    paying_.erase(threshold);
    if (!*credited) {
        platform::log::Logger::Warning("Adventure> Compass bonus {} was not credited; it stays open",
                                       threshold);
        co_return Payment::Failed;
    }
    claimed_.OnNext(AdventureBonusRewardInfo{threshold, std::move(reward)});
    co_return Payment::Credited;
}

// Pays the reached and unclaimed thresholds one after another, lowest first, then switches the
// bonus off. With thresholds 10, 20, 30, 25 collected and 10 claimed, it pays 20, leaves 30 out
// and stops.
platform::task::Task<> AdventureBonusRewardsService::TryStopService() {
    if (!IsServiceActive()) {
        co_return;
    }
    stopping_ = true;
    // Read once, so compasses gained while the payments run do not extend the list.
    const std::int32_t collected = CollectedCompasses();
    std::set<std::int32_t> unpaid;
    std::set<std::int32_t> notPayable;
    // The search starts over after each payment because the claimed set changes during the await.
    // A handled threshold ends up in the claimed, unpaid or notPayable set and is not picked
    // again, which is what ends the loop.
    for (;;) {
        const std::set<std::int32_t>& claimed = Claimed();
        const auto next = std::find_if(ladder_.begin(), ladder_.end(), [&](std::int32_t t) {
            return t <= collected && !claimed.contains(t) && !unpaid.contains(t) && !notPayable.contains(t);
        });
        if (next == ladder_.end()) {
            break;
        }
        const std::int32_t threshold = *next;
        config::ContentConfig reward = services_.Config.at(threshold);
        const Payment payment = co_await GiveBonusRewards(threshold, std::move(reward));
        if (payment == Payment::Failed) {
            unpaid.insert(threshold);
        } else if (payment == Payment::NotPayable) {
            // A row that cannot be paid would fail again on each visit, so it is skipped here but
            // does not keep the bonus on as a failed payment does.
            notPayable.insert(threshold);
        }
    }
    stopping_ = false;
    if (!unpaid.empty()) {
        // Switching off now would drop them: the next visit tries again.
        platform::log::Logger::Error(
            "Adventure> {} reached compass bonus rewards could not be paid; the bonus "
            "stays on until they are",
            unpaid.size());
        co_return;
    }
    auto& progress = services_.Progress.AdventureProgress();
    BonusRewardsData& bonus = progress.ReadWrite().BonusRewardsData;
    // Back to the off value, with the claims emptied so that the next cleared map starts with the
    // full ladder open.
    bonus.InitialCompassesCount = -1;
    bonus.ClaimedRewards.clear();
    progress.RequestSave();
    services_.Environment.DestroyBonusRewardsVisual();
}

// Takes ownership of a task until it completes or Dispose runs. Finished tasks are swept out on
// each call, so the list does not grow with the number of taps.
void AdventureBonusRewardsService::Keep(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

}  // namespace tobrins::adventure
