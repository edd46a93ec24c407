/*
 * Pays out daily reward packs: it works out how many days each saved pack owes, gives the
 * resources, counts the days as paid and shows a popup. A check is asked for by Initialize and
 * after each offline income popup; it waits until CanCheck holds, and then CheckRewardIssued walks
 * the saved packs. Payments with a popup reserve their days in reserved_ and wait in PayWhenFree,
 * and checks pass over reserved packs so that waiting days are not queued again. Initialize
 * creates lifetime_, whose token cancels both kinds of wait.
 */
#include "meta/dailyrewards/DailyRewardsService.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/time/TimeZone.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::dailyrewards {

namespace {

const platform::log::FeatureLog& DailyRewardsLog() {
    static const platform::log::FeatureLog log("DailyRewards");
    return log;
}

constexpr const char* kDailyRewardsConfigMissing = "Daily rewards data not found in consfigs";

// Far beyond any pack or subscription, and small enough that a pack's end stays exact.
constexpr std::int64_t kMaxPackDays = 36500;
// 9999-12-31 23:59:59 UTC.
constexpr std::int64_t kLatestStartDate = 253402300799;

// The popup icon of the kinds a pack pays; none for the others.
std::optional<std::string> DailyRewardIconKey(config::UniversalRewardType type) {
    using config::UniversalRewardType;
    switch (type) {
        case UniversalRewardType::MysteryPage:
            return "resource_tome";
        case UniversalRewardType::Gem:
            return "game.header-panel.icon.gem";
        case UniversalRewardType::Elixir:
            return "game.header-panel.icon.potion 1";
        case UniversalRewardType::Scroll:
            return "game.header-panel.icon.scroll";
        case UniversalRewardType::Coin:
            return "game.button.white.gold";
        default:
            return std::nullopt;
    }
}

}  // namespace

DailyRewardsService::DailyRewardsService() = default;

// Only this constructor sets wired_. Initialize, ActivateDailyReward, AutoRenewedDailyReward and
// FinishDailyRewards test it before they touch services_.
DailyRewardsService::DailyRewardsService(Services services) : wired_(true), services_(std::move(services)) {}

// The waiting coroutines use this, so their token is cancelled before the members go.
DailyRewardsService::~DailyRewardsService() {
    if (lifetime_) {
        lifetime_->Cancel();
    }
}

// Packs start at local midnight, so days turn with the player's calendar: a pack begun at 15:00
// owes its second day at the next midnight, 9 hours later, unless the clocks change that night.
std::int64_t DailyRewardsService::GetStartDate(std::int64_t now) {
    const auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(now));
    const auto start = platform::time::TimeZone::Current().StartOfLocalDay(instant);
    return std::chrono::duration_cast<std::chrono::seconds>(start.time_since_epoch()).count();
}

// Whole days in either direction, rounded down: 47 hours apart count as 1.
std::int64_t DailyRewardsService::GetDaysDifferent(std::int64_t a, std::int64_t b) {
    return (a > b ? a - b : b - a) / SecondsPerDay;
}

// The limits on start and length keep the end computed in DaysDue well inside 64 bits, whatever
// the save holds. The paid count has no upper limit here; DaysDue answers 0 when more is paid than
// has begun.
bool DailyRewardsService::IsPlausible(const Pack& pack) {
    return pack.Duration >= 0 && pack.Duration <= kMaxPackDays && pack.RewardsDaysCount >= 0 &&
           pack.StartDate >= 0 && pack.StartDate <= kLatestStartDate;
}

std::int32_t DailyRewardsService::DaysDue(const Pack& pack, std::int64_t now, bool& finished) {
    // Reported as not finished, so that a caller does not take the pack for one to remove.
    if (!IsPlausible(pack)) {
        finished = false;
        return 0;
    }
    // A clock set back before the start: nothing more has begun.
    if (now < pack.StartDate) {
        finished = false;
        return 0;
    }
    // A 7-day pack with 2 days paid, seen 3 days and 5 hours after its start, has 3 + 1 = 4 days
    // begun and owes 2. Seen after 10 days, the end stays at day 7, 7 + 1 is cut to 7, and it owes
    // 5.
    std::int64_t end = pack.StartDate + pack.Duration * SecondsPerDay;
    finished = end <= now;
    if (!finished) {
        end = now;
    }
    // The days begun since the start, never more than the pack lasts.
    const std::int64_t begun = std::min(GetDaysDifferent(pack.StartDate, end) + 1, pack.Duration);
    return static_cast<std::int32_t>(std::max<std::int64_t>(begun - pack.RewardsDaysCount, 0));
}

// Packs with the same id and source are twins: they share a key, and with it their reservation.
DailyRewardsService::PackKey DailyRewardsService::KeyOf(const Pack& pack) {
    return {pack.Id, pack.SourceName};
}

// Moves the start back so that the end falls on now. DaysDue then reports the pack as finished and
// every unpaid day as due: 10 days with 4 paid owe 6.
void DailyRewardsService::EndNow(Pack& pack, std::int64_t now) {
    pack.StartDate = now - pack.Duration * SecondsPerDay;
}

void DailyRewardsService::Initialize() {
    if (!wired_) {
        return;
    }
    // A fresh source each time, as one cancelled by Dispose stays cancelled.
    lifetime_ = std::make_unique<platform::task::CancellationTokenSource>();
    // Has to come before the check below, which gives up at once while isActive_ is false.
    UpdateSystemState();
    subscriptions_.Add(services_.OfflineIncomePopupShowed().Subscribe([this] { CheckForIssuingRewards(); }));
    CheckForIssuingRewards();
}

// The subscription goes first, so the popup stream starts no further check. Cancelled coroutines
// return without clearing the progress flag or releasing their days, so both are reset here.
void DailyRewardsService::Dispose() {
    subscriptions_.Clear();
    if (lifetime_) {
        lifetime_->Cancel();
    }
    running_.clear();
    reserved_.clear();
    isCheckInProgress_ = false;
}

// isActive_ caches whether any pack is saved, so it has to be refreshed after packs are added or
// removed.
void DailyRewardsService::UpdateSystemState() {
    isActive_ = !services_.Data->ReadOnly().ActiveDailies().empty();
}

// Holds the task of a coroutine that still waits. Finished tasks are swept out on the next call,
// and one that has already ended is not stored.
void DailyRewardsService::Track(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& done) { return done.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

void DailyRewardsService::CheckForIssuingRewards() {
    if (!isActive_ || !services_.IsMainMode() || isCheckInProgress_ || !lifetime_) {
        return;
    }
    // Set before the coroutine starts, because CheckWhenFree clears it: if that ran through
    // without waiting, setting it afterwards would block further checks.
    isCheckInProgress_ = true;
    Track(CheckWhenFree(lifetime_->Token()));
}

platform::task::Task<> DailyRewardsService::CheckWhenFree(platform::task::CancellationToken token) {
    try {
        co_await platform::task::WaitUntil([this] { return services_.CanCheck(); }, token);
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    // Cleared before the walk, so a check asked for during the payments is not turned away by this
    // one.
    isCheckInProgress_ = false;
    CheckRewardIssued();
}

// Null both when no config is loaded and when the id is unknown. The pointer leads into the loaded
// config, so it must not be used after a reload.
const DailyRewardsConfig* DailyRewardsService::TryGetConfigData(const std::string& id) const {
    const DailyRewardsCollectionConfig* packs = services_.Config();
    if (packs == nullptr) {
        return nullptr;
    }
    const auto found = packs->find(id);
    return found == packs->end() ? nullptr : &found->second;
}

bool DailyRewardsService::IsReserved(const Pack& pack) const {
    return reserved_.contains(KeyOf(pack));
}

// A missing key starts at 0, and payments waiting under one key add up: 2 and 3 days make 5.
void DailyRewardsService::Reserve(const PackKey& key, std::int32_t days) {
    reserved_[key] += days;
}

// IsReserved tests only whether the key is there, so the entry has to go once its count reaches 0.
// Of 5 days held, releasing 2 leaves 3, and releasing those erases it. A key no longer held is
// ignored.
void DailyRewardsService::Release(const PackKey& key, std::int32_t days) {
    const auto found = reserved_.find(key);
    if (found != reserved_.end() && (found->second -= days) <= 0) {
        reserved_.erase(found);
    }
}

void DailyRewardsService::CheckRewardIssued() {
    if (!isActive_) {
        return;
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // A copy: payments made at once change the record under the walk.
    const std::vector<Pack> packs = services_.Data->ReadOnly().ActiveDailies();
    std::vector<PackKey> finishedUnpaid;
    for (const Pack& pack : packs) {
        // Its days are held by a payment that waits for its popup.
        if (IsReserved(pack)) {
            // Once the payment of one twin waits, the other is passed over too, until a later
            // check.
            continue;
        }
        if (!IsPlausible(pack)) {
            LogImplausible(pack);
            continue;
        }
        const DailyRewardsConfig* config = TryGetConfigData(pack.Id);
        if (config == nullptr) {
            DailyRewardsLog().Error("{} ({})", kDailyRewardsConfigMissing, pack.Id);
            continue;
        }
        bool finished = false;
        const std::int32_t days = DaysDue(pack, now, finished);
        if (days >= 1) {
            // A finished pack leaves the list with its last payment.
            GiveAllRewardsForDaysWithPopup(days, *config, pack, finished);
        } else if (finished) {
            // Finished with no day left to pay, so no payment will remove it.
            finishedUnpaid.push_back(KeyOf(pack));
        }
    }
    for (auto key = finishedUnpaid.rbegin(); key != finishedUnpaid.rend(); ++key) {
        RemovePack(*key);
    }
    if (!finishedUnpaid.empty()) {
        services_.Data->RequestSave();
    }
    // Removals may have emptied the list, and then later checks stop at their first test.
    UpdateSystemState();
}

void DailyRewardsService::LogImplausible(const Pack& pack) {
    DailyRewardsLog().Error(
        "the saved pack \"{}\" from \"{}\" (start {}, {} days, {} paid) is implausible; it is kept as it "
        "stands and pays nothing",
        pack.Id, pack.SourceName, pack.StartDate, pack.Duration, pack.RewardsDaysCount);
}

// Removes at most one pack, the last with the key.
void DailyRewardsService::RemovePack(const PackKey& key) {
    std::vector<Pack>& packs = services_.Data->ReadWrite().ActiveDailies;
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack) {
        if (KeyOf(*pack) == key) {
            // The base() of a reverse iterator is the element after the one it names, so it is
            // advanced first. With packs A, B, C and pack at B, pack.base() would erase C.
            packs.erase(std::next(pack).base());
            return;
        }
    }
}

void DailyRewardsService::ActivateDailyReward(const std::string& id, const std::string& sourceName,
                                              bool withView) {
    if (!wired_) {
        DailyRewardsLog().Error("no daily rewards are wired; \"{}\" from \"{}\" is not started", id,
                                sourceName);
        return;
    }
    const DailyRewardsConfig* config = TryGetConfigData(id);
    if (config == nullptr) {
        DailyRewardsLog().Error("{} ({})", kDailyRewardsConfigMissing, id);
        return;
    }
    if (config->Duration < 1 || config->Duration > kMaxPackDays) {
        DailyRewardsLog().Error("the daily rewards \"{}\" last {} days; they are not started", id,
                                config->Duration);
        return;
    }
    // The config may go with a reload that a payment starts: the pack pays from a copy.
    const DailyRewardsConfig started = *config;
    // Comes before the new pack is added, since the walk covers the whole saved list and would
    // close the new pack as well.
    TryForceCloseDaily(started);
    const Pack pack(id, GetStartDate(common::ServerTime::CurrentUtc()), started.Duration, 0, sourceName);
    services_.Data->ReadWrite().ActiveDailies.push_back(pack);
    services_.Data->RequestSave();
    UpdateSystemState();
    // Outside the main game the first day waits for a check there.
    if (!services_.IsMainMode()) {
        return;
    }
    // The pack stays in the list even when it lasts one day; a check removes it once it is
    // finished and paid up.
    if (withView) {
        GiveAllRewardsForDaysWithPopup(1, started, pack, false);
    } else {
        GiveAllRewardsForDays(1, started, pack);
    }
}

void DailyRewardsService::TryForceCloseDaily(const DailyRewardsConfig& config) {
    if (!config.ForceEndForAnotherOnIssue) {
        return;
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // A copy, as RemovePack and the payments change the saved list during the walk.
    const std::vector<Pack> packs = services_.Data->ReadOnly().ActiveDailies();
    for (const Pack& pack : packs) {
        const DailyRewardsConfig* other = TryGetConfigData(pack.Id);
        if (other == nullptr) {
            // Without a config there is no content to pay, so the pack goes unpaid.
            // CheckRewardIssued, in contrast, keeps such a pack.
            RemovePack(KeyOf(pack));
            continue;
        }
        if (!IsPlausible(pack)) {
            LogImplausible(pack);
            continue;
        }
        // Held by a waiting payment, or outside the main game: it ends now, and the next check in
        // the main game pays what is left.
        if (IsReserved(pack) || !services_.IsMainMode()) {
            // Ends every twin of the key. Meeting the next twin in the walk repeats this with the
            // same now and changes nothing.
            for (Pack& active : services_.Data->ReadWrite().ActiveDailies) {
                if (KeyOf(active) == KeyOf(pack)) {
                    EndNow(active, now);
                }
            }
            continue;
        }
        const std::int32_t remaining = pack.DaysRemaining();
        if (remaining >= 1) {
            GiveAllRewardsForDaysWithPopup(remaining, *other, pack, true);
        }
    }
    services_.Data->RequestSave();
}

void DailyRewardsService::GiveAllRewardsForDaysWithPopup(std::int32_t days, const DailyRewardsConfig& config,
                                                         const Pack& pack, bool removeAfter) {
    if (!lifetime_) {
        // Not started: paid now, as there is no frame loop to wait on.
        GiveAllRewardsForDays(days, config, pack);
        if (removeAfter) {
            RemovePack(KeyOf(pack));
            UpdateSystemState();
        }
        return;
    }
    // Reserved before the coroutine starts, because PayWhenFree releases the days itself; in the
    // other order a payment that did not wait would leave a reservation behind.
    Reserve(KeyOf(pack), days);
    Track(PayWhenFree(days, config, pack, removeAfter, lifetime_->Token()));
}

// Config and pack are taken by value, as the coroutine can outlive the caller's objects while it
// waits.
platform::task::Task<> DailyRewardsService::PayWhenFree(std::int32_t days, DailyRewardsConfig config,
                                                        Pack pack, bool removeAfter,
                                                        platform::task::CancellationToken token) {
    const PackKey key = KeyOf(pack);
    try {
        co_await platform::task::WaitUntil([this] { return services_.CanShowRewards(); }, token);
    } catch (const platform::task::OperationCanceledException&) {
        // Nothing has been paid and the saved count is untouched, so the days can still fall due
        // in a later check.
        co_return;
    }
    // The reservation covers only the wait; from here the saved pack's own count records the days.
    Release(key, days);
    std::vector<DailyRewardItem> items = GiveAllRewardsForDays(days, config, pack);
    if (removeAfter) {
        RemovePack(key);
        // The payment asked for its save before the pack was removed, so the removal needs
        // another.
        services_.Data->RequestSave();
        UpdateSystemState();
    }
    if (items.empty()) {
        co_return;
    }
    // The popup comes after the payment and the removal, so its failure undoes neither. A
    // cancellation ends the task quietly.
    try {
        co_await services_.ShowRewards(std::move(items));
    } catch (const platform::task::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // Paid already; only the popup is lost.
        DailyRewardsLog().Exception(error, "daily rewards popup");
    }
}

std::vector<DailyRewardItem> DailyRewardsService::GiveAllRewardsForDays(std::int32_t days,
                                                                        const DailyRewardsConfig& config,
                                                                        const Pack& pack) {
    // The pack passed in may be a copy made before a wait, so the count is raised on the saved
    // pack, found by its key.
    std::vector<Pack>& packs = services_.Data->ReadWrite().ActiveDailies;
    // The twin that has room for the days, else the first of its key.
    Pack* target = nullptr;
    for (Pack& active : packs) {
        if (KeyOf(active) != KeyOf(pack)) {
            continue;
        }
        // For 3 days and twins with 1 and 5 days left, the second replaces the first. A target
        // with enough room is kept.
        if (target == nullptr || (target->DaysRemaining() < days && active.DaysRemaining() >= days)) {
            target = &active;
        }
    }
    if (target != nullptr) {
        target->RewardsDaysCount += days;
    }
    // The days are counted and the save requested before anything is given, so an exception while
    // giving does not make them due again.
    services_.Data->RequestSave();

    const std::int64_t now = common::ServerTime::CurrentUtc();
    EventDailyRewardsInfo info;
    info.Duration = days;
    info.SourceName = pack.SourceName;
    info.DaysBeforeEnd = static_cast<std::int32_t>(
        GetDaysDifferent(pack.StartDate + static_cast<std::int64_t>(config.Duration) * SecondsPerDay, now));
    GiveRewards(days, config, pack, info);
    // A pack without content still uses up its days, but sends no event.
    if (!config.Content.empty()) {
        rewardsReceived_.OnNext(info);
    }
    return CreateViewsGivedRewards(days, config);
}

// An amount of 150 for 3 days gives 450. One that does not parse is logged and counts as 0, so a
// single bad line does not stop the rest of the pack.
DailyRewardsService::BigInteger DailyRewardsService::CalculateResourceGiverData(
    const config::ContentConfig& line, std::int32_t days) const {
    const std::optional<BigInteger> amount = BigInteger::TryParse(line.Amount.value_or(std::string()));
    if (!amount) {
        DailyRewardsLog().Error("Amount for type {} not integer!", services_.AnalyticsName(line.RewardType));
        return BigInteger(0);
    }
    return *amount * BigInteger(days);
}

// The same five kinds have an icon in DailyRewardIconKey. The two have to change together, or a
// kind is paid without appearing in the popup, or appears there without being paid.
bool DailyRewardsService::IsPaidKind(config::UniversalRewardType type) {
    using config::UniversalRewardType;
    return type == UniversalRewardType::Gem || type == UniversalRewardType::Elixir ||
           type == UniversalRewardType::Coin || type == UniversalRewardType::MysteryPage ||
           type == UniversalRewardType::Scroll;
}

void DailyRewardsService::GiveRewards(std::int32_t days, const DailyRewardsConfig& config, const Pack& pack,
                                      EventDailyRewardsInfo& info) {
    for (const config::ContentConfig& line : config.Content) {
        if (!IsPaidKind(line.RewardType)) {
            continue;
        }
        // All days are given as one sum per line, so 3 days make one grant and not three.
        const userdata::ResourceGiverData data{CalculateResourceGiverData(line, days), pack.SourceName,
                                               std::nullopt, true};
        services_.GiveResource(line.RewardType, data, line.ScrollType);
        info.RewardsAndAmounts.insert_or_assign(services_.AnalyticsName(line.RewardType), data.Amount);
    }
}

std::vector<DailyRewardItem> DailyRewardsService::CreateViewsGivedRewards(
    std::int32_t days, const DailyRewardsConfig& config) const {
    std::vector<DailyRewardItem> items;
    // One item per day and line, each with a single day's amount: 3 days of two supported lines
    // make 6 items.
    for (std::int32_t day = 0; day < days; ++day) {
        for (const config::ContentConfig& line : config.Content) {
            const std::optional<std::string> icon = DailyRewardIconKey(line.RewardType);
            if (!icon) {
                DailyRewardsLog().Error("Type {} isn't supported", services_.AnalyticsName(line.RewardType));
                continue;
            }
            items.push_back({line.RewardType, CalculateResourceGiverData(line, 1), *icon});
        }
    }
    return items;
}

void DailyRewardsService::AutoRenewedDailyReward(const std::string& id, std::int64_t endDate,
                                                 const std::string& sourceName) {
    if (!wired_) {
        DailyRewardsLog().Error("no daily rewards are wired; \"{}\" from \"{}\" is not renewed to {}", id,
                                sourceName, endDate);
        return;
    }
    // The end date comes from the store: one that would make no sense of the pack changes nothing.
    const auto duration = [&](std::int64_t start) -> std::optional<std::int64_t> {
        if (endDate < start || endDate > kLatestStartDate) {
            return std::nullopt;
        }
        // Rounded down to whole days: an end 30 days and 15 hours after the start gives 30.
        const std::int64_t days = (endDate - start) / SecondsPerDay;
        return days <= kMaxPackDays ? std::optional<std::int64_t>(days) : std::nullopt;
    };
    const auto rejected = [&] {
        DailyRewardsLog().Error("the renewal of \"{}\" from \"{}\" to {} is implausible; it is ignored", id,
                                sourceName, endDate);
    };
    for (Pack& pack : services_.Data->ReadWrite().ActiveDailies) {
        if (pack.Id == id) {
            const std::optional<std::int64_t> days = duration(pack.StartDate);
            if (!days) {
                rejected();
                return;
            }
            // Only the length changes. The start and the paid days stay, so with 30 days paid and
            // a new length of 61, 31 are left to fall due.
            pack.Duration = *days;
            services_.Data->RequestSave();
            return;
        }
    }
    const std::int64_t start = GetStartDate(common::ServerTime::CurrentUtc());
    const std::optional<std::int64_t> days = duration(start);
    if (!days) {
        rejected();
        return;
    }
    // Nothing is paid here, unlike in ActivateDailyReward; the first day waits for the next check.
    services_.Data->ReadWrite().ActiveDailies.emplace_back(id, start, *days, 0, sourceName);
    services_.Data->RequestSave();
    UpdateSystemState();
}

void DailyRewardsService::FinishDailyRewards() {
    if (!wired_) {
        DailyRewardsLog().Error("no daily rewards are wired; nothing to finish");
        return;
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    for (Pack& pack : services_.Data->ReadWrite().ActiveDailies) {
        // Ending a pack neither pays nor removes it. That is left to a later check, which finds it
        // finished with its unpaid days due.
        EndNow(pack, now);
    }
    services_.Data->RequestSave();
}

}  // namespace tobrins::meta::dailyrewards
