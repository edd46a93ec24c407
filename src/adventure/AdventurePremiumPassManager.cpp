/*
 * Turns bought premium passes into records in the adventure progress, pays their content row by
 * row, and builds the data for the pass popup and the HUD panel. The start-up routine first pays
 * rows left in old records, then applies the ids waiting in the progress, and only then listens to
 * the store. A purchase is written into its zone's record and saved before the payout starts, and
 * the payout works from that record alone. Since both share the record and a payout can be
 * suspended for long, it is looked up again after each wait.
 */
#include "adventure/AdventurePremiumPassManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureVisualTypesExtensions.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventurePassPopups.h"
#include "adventure/IAdventurePassStore.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"

namespace tobrins::adventure {

namespace {

using platform::log::Logger;

// Finds the zone's record for changing, or null if no pass was bought there; no empty entry is
// created. The pointer leads into the progress map, so callers use it at once and never keep it
// across an await.
AdventurePremiumPassData* RecordOf(IAdventureProgressProvider& progress, std::int32_t zone) {
    auto& bought = progress.AdventureProgress().ReadWrite().BoughtPremiumsInfo;
    const auto found = bought.find(zone);
    return found == bought.end() ? nullptr : &found->second;
}

const AdventurePremiumPassData* ReadRecordOf(IAdventureProgressProvider& progress, std::int32_t zone) {
    const auto& bought = progress.AdventureProgress().ReadOnly().BoughtPremiumsInfo();
    const auto found = bought.find(zone);
    return found == bought.end() ? nullptr : &found->second;
}

// True only if the id was waiting, which tells the caller whether there is something to save;
// saving is left to the caller. An id listed twice is removed completely.
bool DropPending(IAdventureProgressProvider& progress, const std::string& id) {
    const auto& pending = progress.AdventureProgress().ReadOnly().PendingPremiumPasses();
    if (std::find(pending.begin(), pending.end(), id) == pending.end()) {
        return false;
    }
    std::erase(progress.AdventureProgress().ReadWrite().PendingPremiumPasses, id);
    return true;
}

}  // namespace

AdventurePremiumPassManager::AdventurePremiumPassManager(Services services)
    : services_(std::make_unique<Services>(std::move(services))) {}

AdventurePremiumPassManager::AdventurePremiumPassManager() = default;

// Dispose has to run while the members still exist: paying_ is declared after running_ and so is
// destroyed before it, yet a payout that ends here still erases its zone from paying_.
AdventurePremiumPassManager::~AdventurePremiumPassManager() {
    Dispose();
}

// Call it once: each call starts its own StartUp, and each StartUp makes its own subscription to
// the store.
void AdventurePremiumPassManager::Initialize() {
    if (services_ == nullptr || disposed_) {
        return;
    }
    Keep(StartUp());
}

void AdventurePremiumPassManager::Dispose() {
    disposed_ = true;
    // The subscription ends before the tasks do, so no purchase can start a new task while the old
    // ones are being ended.
    disposables_.Clear();
    // A payout cut short here has credited its rows one by one; the rest stays in the record.
    std::vector<platform::task::Task<>> running = std::move(running_);
    running.clear();
}

// Holds a task while it runs, so that Dispose can end it. Finished tasks are swept out at the next
// call, not when they end, and a task already complete on arrival is not stored.
void AdventurePremiumPassManager::Keep(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

// A failure that escapes the payouts is logged and skips the rest of the resuming, but the store
// is still subscribed to afterwards. A cancellation leaves at once and subscribes to nothing.
platform::task::Task<> AdventurePremiumPassManager::StartUp() {
    try {
        co_await platform::task::Delay(StartDelaySeconds);
        // Only the zone numbers are collected, and before any payout: the map can change while
        // GiveRewards is suspended, and an iterator held across that await could become invalid.
        std::vector<std::int32_t> pending;
        for (const auto& [zone, pass] :
             services_->Progress.AdventureProgress().ReadOnly().BoughtPremiumsInfo()) {
            if (!pass.RewardsToGive.empty()) {
                pending.push_back(zone);
            }
        }
        for (const std::int32_t zone : pending) {
            co_await GiveRewards(zone);
        }
        // Paid at the store before a quit, and not applied then.
        const std::vector<std::string> waiting =
            services_->Progress.AdventureProgress().ReadOnly().PendingPremiumPasses();
        // The loop runs over a copy because applying an id removes it from the live list.
        // ApplyPurchase logs its own failures, so one failing id does not stop those after it.
        for (const std::string& id : waiting) {
            co_await ApplyPurchase(id);
        }
    } catch (const platform::task::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Logger::Error("Adventure> Resuming the premium pass payouts failed: {}", error.what());
    }
    // Dispose may have run during the waits above; a subscription added now would land in
    // disposables_ after it was cleared.
    if (disposed_) {
        co_return;
    }
    // The store replays the purchase waiting now, if any, at once.
    services_->Store.PurchasedPassIds()
        .Subscribe([this](const std::string& id) {
            // An empty id names no pass. Each other id gets its own task, so purchases for two
            // zones can be paid side by side.
            if (!id.empty()) {
                Keep(ApplyPurchase(id));
            }
        })
        .AddTo(disposables_);
}

// The id is taken by value since the task can outlive the caller's string.
platform::task::Task<> AdventurePremiumPassManager::ApplyPurchase(std::string id) {
    try {
        co_await HandlePurchase(id);
    } catch (const platform::task::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        // What was saved before the failure stays: the record's rows are paid at the next start.
        Logger::Error("Adventure> Applying the pass {} failed: {}", id, error.what());
    }
}

// The order of the steps carries the guarantee. Stopped before the save, the purchase is still
// waiting at the store and is applied afresh later; stopped after it, the record already names the
// pass, and a replay ends in the early branch below without adding the content again.
platform::task::Task<> AdventurePremiumPassManager::HandlePurchase(std::string id) {
    Services& s = *services_;
    const AdventurePremiumPassConfig* config = s.Configs.AdventurePremiumPassesConfig().Query(id);
    if (config == nullptr) {
        // Left waiting at the store: a later config may know it.
        Logger::Error("Adventure> Premium Passes Config is not found for id: {}", id);
        co_return;
    }
    const std::int32_t zone = config->ZoneNumber;
    const std::vector<config::ContentConfig> content = config->Content;
    // Only the same id counts as applied. If zone 3 is recorded with the base pass, a replay of
    // the base pass ends here, while the extended pass of zone 3 goes on and adds its content.
    if (const AdventurePremiumPassData* record = ReadRecordOf(s.Progress, zone);
        record != nullptr && record->Id == id) {
        // Applied before (a replay, a restore, a visit left during its payout): what is left of
        // its content is in the record and is paid from there.
        Logger::Log("Adventure> Pass {} of zone {} is applied already; nothing is paid for it again", id,
                    zone);
        // The record stays untouched here, so a save is needed only if the waiting list changed.
        if (DropPending(s.Progress, id)) {
            s.Progress.AdventureProgress().ForceSave();
        }
        // The store is told even though nothing was paid, or the purchase would go on waiting
        // there.
        s.Store.PurchaseHandled();
        co_return;
    }
    // Checked before anything is changed, so this exit leaves both the progress and the store as
    // they were.
    if (s.LevelController.LevelData().TryGetZoneEntities(zone) == nullptr) {
        Logger::Error("Adventure> Pass {} is for zone {}, which the map lacks; it waits at the store", id,
                      zone);
        co_return;
    }

    // Handed over without rows; the content is appended below to whatever the record then holds.
    AdventurePremiumPassData pass{id, zone, {}};
    s.LogicManager.UnlockPremiumEntities(pass);
    // This method never inserts a record itself but relies on the unlock above for it. Without one
    // there is nowhere to keep the unpaid rows, so the store is not told.
    AdventurePremiumPassData* record = RecordOf(s.Progress, zone);
    if (record == nullptr) {
        Logger::Error("Adventure> Pass {} of zone {} could not be recorded; it waits at the store", id, zone);
        co_return;
    }
    // A second pass of a zone (the extended one after the base one) is named by the record from
    // now on, and its content joins what is still to pay.
    record->Id = id;
    // New rows go to the end because a running payout takes them from the front: with one row left
    // and three added, it goes on to pay all four. Inserted in front, they would make its callback
    // erase the wrong row.
    record->RewardsToGive.insert(record->RewardsToGive.end(), content.begin(), content.end());
    // A copy taken before the payout: subscribers and the visual update get the record as saved,
    // with its rows still unpaid, whatever happens to it during the awaits.
    pass = *record;
    // The pass leaves the waiting list in the save that records it.
    DropPending(s.Progress, id);
    s.Progress.AdventureProgress().ForceSave();
    s.Store.PurchaseHandled();
    onPremiumBought_.OnNext(pass);

    co_await GiveRewards(zone);

    // The unlock is shown only after the payout and once all popups are closed. A visit that ends
    // during this wait misses the visual update, not the purchase, which is saved by now.
    s.Popups.ClosePremiumPassPopups();
    co_await s.Popups.AwaitAllPopupsClose();
    s.LogicManager.UpdateVisualOnPremiumEntitiesUnlock(pass);
}

// A zone without a config borrows the first one in the configs, so a payout is not held up by it;
// null is returned only if there are no zone configs at all. The error is logged in both cases.
const AdventureZoneVisualConfig* AdventurePremiumPassManager::ZoneConfigForPayout(std::int32_t zone) const {
    const AdventureZoneConfigs& zones = services_->Configs.AdventureZoneConfigs();
    if (const AdventureZoneVisualConfig* found = zones.Query(zone)) {
        return found;
    }
    Logger::Error("Adventure> Region Config is not found for number: {}", zone);
    return zones.empty() ? nullptr : &zones.begin()->second;
}

// Only a PremiumPass row needs the zone, for its name key and visual type; other kinds are built
// from the row alone. GiveRewards drops a row for which this throws.
meta::rewards::UniversalRewardConfig AdventurePremiumPassManager::ToReward(
    const config::ContentConfig& row, const AdventureZoneVisualConfig& zone) const {
    if (row.RewardType == config::UniversalRewardType::PremiumPass) {
        return meta::rewards::UniversalRewardConfig(
            config::UniversalRewardType::PremiumPass, row.Amount, RewardSource, zone.LocalizationKey,
            common::RarityType::Common, common::RareItemType::Undefined, std::nullopt, 1.0F, zone.VisualType);
    }
    return meta::rewards::UniversalRewardConfig::FromContent(row, RewardSource);
}

// Takes rows from the front until none is left or all those left have failed in turn. A credited
// row is erased by the callback, an unusable one is erased in the loop, and one that was not
// credited moves to the back for another try.
platform::task::Task<> AdventurePremiumPassManager::GiveRewards(std::int32_t zone) {
    if (paying_.contains(zone)) {
        // The zone's running payout pays what was added to its record.
        co_return;
    }
    paying_.insert(zone);
    // Frees the zone on every way out, including the destruction of the suspended coroutine. A
    // zone left in paying_ would have its later payouts return at once without paying.
    struct Release {
        std::set<std::int32_t>& paying;
        std::int32_t zone;
        ~Release() { paying.erase(zone); }
    } release{paying_, zone};

    IAdventureProgressProvider& progress = services_->Progress;
    const AdventureZoneVisualConfig* found = ZoneConfigForPayout(zone);
    // Copied so that no pointer into the configs is held across the awaits.
    const AdventureZoneVisualConfig zoneConfig = found != nullptr ? *found : AdventureZoneVisualConfig{};
    // Rows the reward system did not credit, one after the other: once every row left has failed,
    // the payout waits for the next start.
    std::size_t failedInARow = 0;
    while (true) {
        const AdventurePremiumPassData* record = ReadRecordOf(progress, zone);
        if (record == nullptr || record->RewardsToGive.empty()) {
            co_return;
        }
        // With three rows and none credited, the count reaches 3 after one try each and the loop
        // ends. If the second is credited, the count returns to 0 and the other two must each fail
        // once more. A dropped row shortens the list without touching the count, hence the
        // comparison with the current size.
        if (failedInARow >= record->RewardsToGive.size()) {
            Logger::Warning(
                "Adventure> {} rewards of the pass of zone {} were not credited; they are paid at the next "
                "start",
                record->RewardsToGive.size(), zone);
            co_return;
        }
        const config::ContentConfig row = record->RewardsToGive.front();
        std::optional<meta::rewards::UniversalRewardConfig> reward;
        try {
            reward = ToReward(row, zoneConfig);
        } catch (const std::exception& error) {
            Logger::Error("Adventure> A content row of the pass of zone {} cannot be paid and is dropped: {}",
                          zone, error.what());
        }
        // The reward is empty if ToReward threw, which is logged already, so only a corrupted one
        // is logged here. Such a row is removed for good; left in the record, it would be tried
        // again at every start.
        if (!reward.has_value() || reward->IsCorrupted()) {
            if (reward.has_value()) {
                Logger::Error("Adventure> A content row of the pass of zone {} cannot be paid and is dropped",
                              zone);
            }
            // Nothing was awaited since the row was read, so it is still the front one.
            if (AdventurePremiumPassData* writable = RecordOf(progress, zone);
                writable != nullptr && !writable->RewardsToGive.empty()) {
                writable->RewardsToGive.erase(writable->RewardsToGive.begin());
            }
            progress.AdventureProgress().ForceSave();
            continue;
        }
        // Shared with the callback, so the flag stays valid even if the callback outlives this
        // coroutine's frame.
        auto credited = std::make_shared<bool>(false);
        // The row leaves the record in the save that writes its credit: cut short before, it is
        // paid at the next start; after, it is not paid again.
        // Named before the await: a temporary inside the awaited call is destroyed twice by this
        // compiler.
        std::function<void()> onIssued = [&progress, zone, credited] {
            *credited = true;
            // The front is still the row being paid: purchases append at the end, and the rotation
            // below waits until the call has returned.
            if (AdventurePremiumPassData* writable = RecordOf(progress, zone);
                writable != nullptr && !writable->RewardsToGive.empty()) {
                writable->RewardsToGive.erase(writable->RewardsToGive.begin());
            }
            progress.AdventureProgress().ForceSave();
        };
        try {
            co_await services_->RewardSystem.GiveRewardAsync(std::move(*reward), std::move(onIssued));
        } catch (const platform::task::OperationCanceledException&) {
            // Leaves without rotating, so a row not credited yet stays at the front of the record.
            throw;
        } catch (const std::exception& error) {
            Logger::Error("Adventure> Paying a reward of the pass of zone {} failed: {}", zone, error.what());
        }
        // The flag decides, not the way the call ended: a reward that was credited before an
        // exception counts as paid and is not tried again.
        if (*credited) {
            failedInARow = 0;
            continue;
        }
        // Kept, behind the others: a row that cannot be paid now holds back none of the rest.
        ++failedInARow;
        if (AdventurePremiumPassData* writable = RecordOf(progress, zone);
            writable != nullptr && !writable->RewardsToGive.empty()) {
            // Rows 1, 2, 3 become 2, 3, 1; a single row stays in place. The new order is saved, so
            // a restart begins with the rows behind the failed one.
            std::rotate(writable->RewardsToGive.begin(), writable->RewardsToGive.begin() + 1,
                        writable->RewardsToGive.end());
        }
        progress.AdventureProgress().ForceSave();
    }
}

// Only asks the store and applies nothing. The purchase comes back through PurchasedPassIds, and
// one completed during the start delay waits for StartUp to subscribe.
void AdventurePremiumPassManager::BuyPremiumPass(const std::string& id) {
    if (services_ == nullptr) {
        return;
    }
    const AdventurePremiumPassConfig* config = services_->Configs.AdventurePremiumPassesConfig().Query(id);
    if (config == nullptr) {
        Logger::Error("Adventure> Premium Passes Config is not found for id: {}", id);
        return;
    }
    services_->Store.TryBuy(config->Id, config->OfferId);
}

std::int32_t AdventurePremiumPassManager::ZoneOnOffer() const {
    std::int32_t zone = -1;
    if (services_ == nullptr) {
        return zone;
    }
    // The zone filled in here is used only on success; otherwise the last unlocked zone keeps the
    // views supplied once there is no pass left to offer.
    if (services_->LogicManager.TryGetZoneForPremiumBuy(zone)) {
        return zone;
    }
    return services_->LevelController.LevelData().LastUnlockedZoneNumber();
}

// Any missing part ends in Default, so the popup gets either a fully described zone or nothing to
// sell.
AdventurePremiumPassPopupViewData AdventurePremiumPassManager::GetPremiumPassesView() const {
    if (services_ == nullptr) {
        return AdventurePremiumPassPopupViewData::Default();
    }
    const Services& s = *services_;
    const std::int32_t zone = ZoneOnOffer();
    // This overload returns the zone's whole list, and null for an empty list as well.
    const std::vector<AdventurePremiumPassConfig>* passes =
        s.Configs.AdventurePremiumPassesConfig().Query(zone);
    if (passes == nullptr) {
        Logger::Error("Adventure> Premium Passes Config is not found for number: {}", zone);
        return AdventurePremiumPassPopupViewData::Default();
    }
    const AdventureZoneVisualConfig* zoneConfig = s.Configs.AdventureZoneConfigs().Query(zone);
    if (zoneConfig == nullptr) {
        Logger::Error("Adventure> Region Config is not found for number: {}", zone);
        return AdventurePremiumPassPopupViewData::Default();
    }
    // The function may be unset, or may return null while the asset is not loaded; both count as
    // missing visuals.
    const std::shared_ptr<const AdventureResourceProvider> resources = s.Resources ? s.Resources() : nullptr;
    const VisualContainer* container = nullptr;
    if (resources == nullptr || !resources->TryGetVisualContainer(zoneConfig->VisualType, container)) {
        Logger::Error("Adventure> Cannot find visual resources for type: {}",
                      AdventureVisualTypesExtensions::ToName(zoneConfig->VisualType));
        return AdventurePremiumPassPopupViewData::Default();
    }
    AdventurePremiumPassPopupViewData data;
    data.RegionNameKey = zoneConfig->LocalizationKey;
    data.RegionIcon = container->RegionTicket;
    for (const AdventurePremiumPassConfig& pass : *passes) {
        AdventurePremiumPassViewData view;
        view.Id = pass.Id;
        view.Zone = pass.ZoneNumber;
        // The price shown is the store's text for the offer, not the configured Price.
        view.Price = s.Store.GetIapPrice(pass.OfferId);
        for (const config::ContentConfig& row : pass.Content) {
            // The ticket is shown through RegionIcon, so its row is left out of the rewards.
            if (row.RewardType == config::UniversalRewardType::PremiumPass) {
                continue;
            }
            AdventurePremiumPassRewardViewData reward;
            // Calling an unset std::function would throw; a blank icon or amount keeps the row in
            // the list instead.
            reward.Sprite = s.IconName ? s.IconName(row.RewardType).value_or("") : "";
            reward.Amount = s.EvaluateAmount ? s.EvaluateAmount(row.Amount.value_or("")).ToString() : "";
            view.Rewards.push_back(std::move(reward));
        }
        data.PremiumPremiumPassData.push_back(std::move(view));
    }
    return data;
}

// Unlike the popup, this does not look up the passes, so a zone without configured passes still
// gets its panel.
AdventureHudPremiumPassPanelViewData AdventurePremiumPassManager::GetPremiumPassPanelViewData() const {
    if (services_ == nullptr) {
        return AdventureHudPremiumPassPanelViewData::Default();
    }
    const Services& s = *services_;
    const std::int32_t zone = ZoneOnOffer();
    const AdventureZoneVisualConfig* zoneConfig = s.Configs.AdventureZoneConfigs().Query(zone);
    if (zoneConfig == nullptr) {
        Logger::Error("Adventure> Region Config is not found for number: {}", zone);
        return AdventureHudPremiumPassPanelViewData::Default();
    }
    // Held until the return, because container points into the asset.
    const std::shared_ptr<const AdventureResourceProvider> resources = s.Resources ? s.Resources() : nullptr;
    const VisualContainer* container = nullptr;
    if (resources != nullptr) {
        for (const VisualContainer& candidate : resources->VisualContainers) {
            if (candidate.VisualType == zoneConfig->VisualType) {
                container = &candidate;
                break;
            }
        }
    }
    if (container == nullptr) {
        Logger::Error("Adventure> Cannot find visual resources for type: {}",
                      AdventureVisualTypesExtensions::ToName(zoneConfig->VisualType));
        return AdventureHudPremiumPassPanelViewData::Default();
    }
    const auto& claimed = s.Progress.AdventureProgress().ReadOnly().ClaimedRewardsByZone();
    const auto claimedInZone = claimed.find(zone);
    AdventureHudPremiumPassPanelViewData data;
    data.RegionKey = zoneConfig->LocalizationKey;
    // A zone without an entry has claimed nothing: with 12 rewards it reads 0/12, and after three
    // claims 3/12.
    data.CurrentRewards = std::to_string(claimedInZone == claimed.end() ? 0 : claimedInZone->second) + "/" +
                          std::to_string(s.LevelController.LevelData().GetAllRewardsInZoneCount(zone));
    data.State = s.LogicManager.HasPremiumsToBuy();
    data.Icon = container->RegionTicket;
    return data;
}

}  // namespace tobrins::adventure
