/*
 * Keeps the saved chest queue filled, rolls the contents of chests whose time has come and
 * publishes the counts and the queue head. RefreshQueue does this work in a fixed order: fill,
 * roll, ask for a save, publish. The per-second tick and the methods that change the queue all go
 * through it. The queue lives in the shop record, and the reactive properties only mirror it, so
 * they are current as of the last refresh.
 */
#include "balance/FreeChestInfo.h"

#include <algorithm>
#include <utility>

#include "balance/FormulaEngine.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "config/ChestsConfig.h"
#include "config/ParametersConfig.h"
#include "events/EventsService.h"
#include "meta/chests/IChestContentInfo.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {
namespace {

using userdata::FreeChestData;

const platform::log::FeatureLog& FreeChestInfoLog() {
    static const platform::log::FeatureLog log("FreeChest");
    return log;
}

// A state saved before chests showed their elixir reads it back empty.
bool LacksElixir(const FreeChestData& chest) {
    return !chest.State.has_value() || chest.State->Elixir == config::ElixirRewardInfo{};
}

// Two absent states are equal, an absent and a present one are not. Publish uses this to tell
// whether the shown head has changed.
bool SameState(const std::optional<config::ChestState>& left,
               const std::optional<config::ChestState>& right) {
    if (left.has_value() != right.has_value()) {
        return false;
    }
    if (!left.has_value()) {
        return true;
    }
    return left->Elixir == right->Elixir && left->Crowns == right->Crowns &&
           left->JettonsMin == right->JettonsMin && left->JettonsMax == right->JettonsMax &&
           left->JettonDropChance == right->JettonDropChance;
}

}  // namespace

FreeChestInfo::FreeChestInfo(userdata::IUserDataProxy<userdata::ShopData>& shop,
                             common::SecondTickerService& secondTicker,
                             const config::ParametersConfig& parameters, const config::ChestsConfig& chests,
                             const config::FreeChestConfig& freeChest,
                             userdata::IUserDataProxy<balance::ChestHistoryData>& chestHistory,
                             meta::chests::IChestContentInfo& chestContentInfo,
                             FormulaEngine& formulaEngine,
                             platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                             std::function<bool()> isReloading)
    : shop_(shop),
      secondTicker_(secondTicker),
      parameters_(parameters),
      chests_(chests),
      chestContentInfo_(chestContentInfo),
      isLevelLoaded_(std::move(isLevelLoaded)),
      isReloading_(std::move(isReloading)),
      freeChestId_(freeChest, chestHistory, formulaEngine) {}

FreeChestInfo::~FreeChestInfo() = default;

// The callback captures this, so the subscription must not outlive the object. A second call
// without Dispose in between would refresh twice a second.
void FreeChestInfo::Initialize() {
    disposables_.Add(
        secondTicker_.SecondPassedStream().Subscribe([this](platform::reactive::Unit) { OnSecondPassed(); }));
}

void FreeChestInfo::Dispose() {
    disposables_.Clear();
}

const std::vector<FreeChestData>& FreeChestInfo::FreeChestQueue() const {
    return shop_.ReadOnly().Data().FreeChestQueue;
}

// Outside the main mode the reserve is 0, so every available chest counts as free. A negative
// configured amount also reads as 0.
std::int32_t FreeChestInfo::Reserve() const {
    return events::EventsService::IsMainMode() ? std::max(parameters_.MaxAdsChestsAmount, 0) : 0;
}

void FreeChestInfo::OnSecondPassed() {
    // isReloading_ may be empty, and calling an empty std::function throws, so it is tested first.
    if (!isLevelLoaded_.Value() || (isReloading_ && isReloading_())) {
        return;
    }
    RefreshQueue();
}

void FreeChestInfo::RefreshQueue() {
    auto& shop = shop_;
    const std::int32_t reserve = Reserve();
    // Negative amounts are raised to 0 before the cast, which would otherwise turn them into a
    // huge size. With 3 free chests and a reserve of 2 the target is 5. A queue already longer
    // than the target is not cut.
    const std::size_t target =
        static_cast<std::size_t>(std::max(parameters_.MaxFreeChestAmount, 0) + reserve);
    const std::int64_t recovery = parameters_.RecoveryTimeOfOneFreeChest;
    bool changed = false;

    if (FreeChestQueue().size() < target) {
        const std::int64_t now = common::ServerTime::CurrentUtc();
        // An empty queue counts from 0, so its chests get the times recovery, 2 * recovery and so
        // on, which ordinary intervals leave far in the past: they are available at once.
        // Otherwise the later of the last time and now is the start: last 1000, now 1300 and
        // recovery 600 give 1900.
        std::int64_t time = FreeChestQueue().empty() ? 0 : std::max(FreeChestQueue().back().TimeUtc, now);
        while (FreeChestQueue().size() < target) {
            time += recovery;
            // The pick reads the queue as it stands, so it comes before the chest is queued.
            std::string chestId = freeChestId_.GetNextChestId(FreeChestQueue().empty());
            FreeChestData chest;
            chest.TimeUtc = time;
            chest.ChestId = std::move(chestId);
            shop.ReadWrite().FreeChestQueue.push_back(std::move(chest));
        }
        changed = true;
    }

    const std::int64_t now = common::ServerTime::CurrentUtc();
    if (shop.ReadOnly().IsRewardsUpdateRequired(now)) {
        for (FreeChestData& chest : shop.ReadWrite().FreeChestQueue) {
            // Contents already rolled are kept, so a waiting chest does not change its rewards
            // from one refresh to the next.
            if (chest.TimeUtc <= now && !chest.Rewards.has_value()) {
                const std::string chestId = chest.ChestId.value_or(std::string());
                chest.Rewards = chestContentInfo_.GetRewards(chestId);
                chest.State = chestContentInfo_.GetChestState(chestId);
            }
        }
        changed = true;
    } else if (std::any_of(FreeChestQueue().begin(), FreeChestQueue().end(), LacksElixir)) {
        // Display data only: it is written with the record's next save, without asking for one.
        for (FreeChestData& chest : shop.ReadWrite().FreeChestQueue) {
            if (LacksElixir(chest)) {
                chest.State = chestContentInfo_.GetChestState(chest.ChestId.value_or(std::string()));
            }
        }
    }

    if (changed) {
        shop.RequestSave();
    }
    // Uses the same time as the rolling above, so a chest cannot be counted as available here that
    // was still too early there.
    Publish(now, reserve);
}

// Derives every published value from one pass over the queue. With a reserve of 2, one available
// chest is an ad chest; two are ad chests and fill the reserve; three give one free chest, and
// IsAdChestAvailable turns false.
void FreeChestInfo::Publish(std::int64_t now, std::int32_t reserve) {
    const auto& queue = FreeChestQueue();
    std::int32_t available = 0;
    std::int64_t untilNext = 0;
    bool nextFound = false;
    for (const FreeChestData& chest : queue) {
        if (chest.TimeUtc <= now) {
            ++available;
        } else if (!nextFound) {
            // Only the first waiting chest in queue order sets the countdown; without nextFound
            // the later ones would overwrite it.
            untilNext = chest.TimeUtc - now;
            nextFound = true;
        }
    }
    const std::int32_t free = std::max(available - reserve, 0);

    freeChestCount_.SetValue(free);
    isFreeChestAvailable_.SetValue(available - reserve > 0);
    isAdChestAvailable_.SetValue(available > 0 && available <= reserve);
    isAdsChestsCountMaximum_.SetValue(available - free >= reserve);
    isFreeChestsCountMaximum_.SetValue(free >= parameters_.MaxFreeChestAmount);
    timeUntilNextAvailableChest_.SetValue(untilNext);

    userdata::NextFreeChest head;
    if (!queue.empty()) {
        head = userdata::NextFreeChest{queue.front().ChestId, queue.front().State};
    }
    const userdata::NextFreeChest& shown = nextFreeChest_.Value();
    // The check keeps the tick from notifying every second while the head stays the same.
    if (shown.Id != head.Id || !SameState(shown.State, head.State)) {
        nextFreeChest_.SetValueAndForceNotify(std::move(head));
    }
}

// The first refresh makes sure there is a head and that its contents are rolled if it is due; the
// second queues the replacement and publishes the new head. The time of the head is not checked,
// so a chest that is still waiting is handed out too.
std::optional<FreeChestData> FreeChestInfo::DequeueFreeChest() {
    RefreshQueue();
    if (FreeChestQueue().empty()) {
        FreeChestInfoLog().Error("No free chest to take: the queue is empty");
        return std::nullopt;
    }
    auto& shop = shop_;
    auto& queue = shop.ReadWrite().FreeChestQueue;
    // Moved out before the erase, which destroys the queue's own element.
    FreeChestData chest = std::move(queue.front());
    queue.erase(queue.begin());
    shop.RequestSave();
    RefreshQueue();
    return chest;
}

void FreeChestInfo::ResetQueue() {
    shop_.ReadWrite().FreeChestQueue.clear();
    // Cleared before the refresh, because the refill draws its ids from these counters.
    freeChestId_.ClearHistory();
    RefreshQueue();
}

void FreeChestInfo::LockTheNewestChest() {
    if (!FreeChestQueue().empty()) {
        FreeChestData& newest = shop_.ReadWrite().FreeChestQueue.back();
        newest.TimeUtc = common::ServerTime::CurrentUtc() + parameters_.RecoveryTimeOfOneFreeChest;
        // Dropped so that the refresh rolls new rewards once the new time has come; the state
        // shown for the chest stays.
        newest.Rewards.reset();
        shop_.RequestSave();
    }
    RefreshQueue();
}

void FreeChestInfo::UnlockAllChests() {
    if (!FreeChestQueue().empty()) {
        for (FreeChestData& chest : shop_.ReadWrite().FreeChestQueue) {
            // Time 0 lies before any current time, so the refresh below finds all of them due and
            // rolls what is missing. A chest queued later starts from now, not from this 0.
            chest.TimeUtc = 0;
        }
        shop_.RequestSave();
    }
    RefreshQueue();
}

std::vector<std::int64_t> FreeChestInfo::GetNextFreeChestsTimeUtc() const {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    std::vector<std::int64_t> times;
    for (const FreeChestData& chest : FreeChestQueue()) {
        if (chest.TimeUtc > now) {
            times.push_back(chest.TimeUtc);
        }
    }
    // Cut from the front, so the latest times stay: five waiting chests and a maximum of 3 leave
    // the last three. A maximum of 0 or less leaves none.
    const auto keep = static_cast<std::size_t>(std::max(parameters_.MaxFreeChestAmount, 0));
    if (times.size() > keep) {
        times.erase(times.begin(), times.end() - static_cast<std::ptrdiff_t>(keep));
    }
    return times;
}

void FreeChestInfo::OnLevelLoaded() {
    auto& shop = shop_;
    if (shop.ReadOnly().ContainsUnknownChests(chests_)) {
        for (FreeChestData& chest : shop.ReadWrite().FreeChestQueue) {
            if (!chest.ChestId.has_value() || !chests_.contains(*chest.ChestId)) {
                FreeChestInfoLog().Warning(
                    "The queued free chest {} is not a chest of the config; it is replaced",
                    chest.ChestId.value_or(std::string()));
                // False, because the queue is not empty here: the id is drawn by weight even in
                // the main mode. Each replacement counts as a pick in the history. The chest keeps
                // its time and place, while the rewards and state belonged to the old id and are
                // dropped.
                chest.ChestId = freeChestId_.GetNextChestId(false);
                chest.Rewards.reset();
                chest.State.reset();
            }
        }
        shop.RequestSave();
    }
    RefreshQueue();
}

}  // namespace tobrins::balance
