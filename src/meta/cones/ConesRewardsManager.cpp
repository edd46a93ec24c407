/*
 * Runs the cones line through its whole life: it starts a line in a gap between events, pays its
 * rewards and closes it when its time is over or every reward is claimed. Start-up first brings
 * the saved line and history in step with the event calendar, then CheckLineState runs each second
 * and on event changes, and either ends the current line or tries to start one. Ending takes
 * several awaited steps, so two flags keep a second check from entering it. Reward states are not
 * stored but worked out from the cones held and the claimed numbers.
 */
#include "meta/cones/ConesRewardsManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/ServerTime.h"
#include "meta/cones/EventsTimerForConesGenerator.h"
#include "meta/cones/IConesOnField.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "userdata/ConeResource.h"

namespace tobrins::meta::cones {

namespace {

bool Contains(const std::vector<std::int32_t>& numbers, std::int32_t number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The rewards of a line by increasing reward number; the config keeps the document's order.
std::vector<const config::ConesRewardConfig*> ByRewardNumber(const config::ConesLineOfAwards& line) {
    // The result holds pointers into the line's own map, so it must not be kept past a reload of
    // the config.
    std::vector<std::pair<std::int32_t, const config::ConesRewardConfig*>> keyed;
    keyed.reserve(line.RewardsConfig.size());
    for (const auto& [number, reward] : line.RewardsConfig) {
        keyed.emplace_back(number, &reward);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<const config::ConesRewardConfig*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) {
        sorted.push_back(entry.second);
    }
    return sorted;
}

// The states that stand between two events; apart from the player's first line, a line can start
// only in one of them.
bool IsGapState(events::EventState state) {
    return state == events::EventState::ComingSoon || state == events::EventState::ClaimRewards;
}

}  // namespace

ConesRewardsManager::ConesRewardsManager(Services services) : services_(std::move(services)) {}

ConesRewardsManager::~ConesRewardsManager() {
    Dispose();
}

void ConesRewardsManager::Initialize() {
    initialization_ = InitializeAsync();
}

platform::task::Task<> ConesRewardsManager::InitializeAsync() {
    // Outside the main mode nothing is subscribed, so no line is started or ended there.
    if (!services_.IsMainMode || !services_.IsMainMode()) {
        co_return;
    }
    // The order matters: an outdated line is closed first, then the end time and history are
    // corrected, and only then does the first check act on them. Checking earlier could end a line
    // by a stale end time.
    co_await ForceMigrate();
    SyncTimersWithEventCalendar();
    SyncHistory();
    CheckLineState();
    subscriptions_.Add(services_.SecondPassed.Subscribe([this] { CheckLineState(); }));
    // The state is a reactive value: this checks once at once, then on every change.
    subscriptions_.Add(
        services_.EventStateUpdated.Subscribe([this](events::EventState) { CheckLineState(); }));
}

void ConesRewardsManager::Dispose() {
    // The subscriptions call back into this object, so they must be gone before it is destroyed;
    // clearing them again from the destructor is harmless.
    subscriptions_.Clear();
}

const userdata::ConesUserData& ConesRewardsManager::Data() const {
    return services_.ConesData->ReadOnly();
}

ConesRewardsManager::BigInteger ConesRewardsManager::ConesHeld() const {
    return services_.Cones->ConeResource().ReadOnly().Value();
}

std::int64_t ConesRewardsManager::Now() const {
    return common::ServerTime::CurrentUtc();
}

// ---- queries

bool ConesRewardsManager::IsMechanicUnlocked() const {
    if (!services_.IsMainMode || !services_.IsMainMode()) {
        return false;
    }
    const config::ConesConfig* config = services_.Config ? services_.Config() : nullptr;
    if (config == nullptr) {
        return false;
    }
    // The player's level counts from 0 and the config's from 1, and EndLevel is excluded. With
    // StartLevel 5 and EndLevel 10, stored levels 4 to 8 are unlocked, while 9 becomes 10 and is
    // not.
    const std::int64_t levelNumber =
        static_cast<std::int64_t>(services_.PlayerLevel ? services_.PlayerLevel() : 0) + 1;
    return config->StartLevel <= levelNumber && levelNumber < config->EndLevel;
}

bool ConesRewardsManager::IsHideMechanicState() const {
    const config::ConesConfig* config = services_.Config ? services_.Config() : nullptr;
    if (config == nullptr || config->Lines.empty()) {
        return true;
    }
    // A line already running stays visible after the player leaves the level range, so its rewards
    // can still be claimed and CheckLineState can still close it.
    return !Data().HasActiveLine() && !IsMechanicUnlocked();
}

bool ConesRewardsManager::IsCommonActiveState() const {
    return Data().HasActiveLine() && IsMechanicUnlocked();
}

bool ConesRewardsManager::IsWaitState() const {
    // The time is over, but the line is held open by a reward that is reached and unclaimed.
    return Data().HasActiveLine() && Data().IsTimerEnded() && HasLineNeedToClaimReward();
}

bool ConesRewardsManager::IsNeedToCacheCones() const {
    // Once the timer has ended, newly collected cones belong to the next line and must not help
    // reach rewards of this one.
    return IsCommonActiveState() && Data().IsTimerEnded();
}

const config::ConesLineOfAwards* ConesRewardsManager::CurrentLineConfig() const {
    if (!Data().HasActiveLine()) {
        return nullptr;
    }
    const config::ConesConfig* config = services_.Config ? services_.Config() : nullptr;
    if (config == nullptr) {
        return nullptr;
    }
    // A line can be saved under an id the config has since dropped; the answer is then null, which
    // callers must expect.
    const auto found = config->Lines.find(Data().Line().Line);
    return found != config->Lines.end() ? &found->second : nullptr;
}

ConesRewardsManager::RewardStates ConesRewardsManager::GetStateOfRewards(
    const config::ConesLineOfAwards& line) const {
    RewardStates states;
    // Example: with 30 cones held and rewards at 10, 25, 50 and 80, of which the first is claimed,
    // the states become Claimed, NeedToClaim, NextReward (20 short) and NotClaimed (50 short).
    const BigInteger held = ConesHeld();
    BigInteger best;
    bool hasBest = false;
    std::int32_t candidate = -1;
    for (const config::ConesRewardConfig* reward : ByRewardNumber(line)) {
        const std::int32_t number = reward->RewardNumber;
        // Claimed is tested before the amount, so a claimed reward keeps its state whatever cones
        // are held now.
        if (IsClaimed(number)) {
            states[number] = ConesRewardState::Claimed;
            continue;
        }
        const BigInteger amount(reward->ConesAmount);
        if (amount <= held) {
            states[number] = ConesRewardState::NeedToClaim;
            continue;
        }
        states[number] = ConesRewardState::NotClaimed;
        const BigInteger need = amount - held;
        // The comparison is strict, so of two rewards equally far away the one with the lower
        // number becomes the next.
        if (!hasBest || need < best) {
            best = need;
            hasBest = true;
            candidate = number;
        }
    }
    // The candidate is still -1 when every reward is reached or claimed, and then no reward is
    // marked as next.
    if (candidate >= 1) {
        states[candidate] = ConesRewardState::NextReward;
    }
    return states;
}

std::int64_t ConesRewardsManager::GetCountForNextReward(const RewardStates& states,
                                                        const config::ConesLineOfAwards& line) {
    const std::vector<const config::ConesRewardConfig*> sorted = ByRewardNumber(line);
    for (const config::ConesRewardConfig* reward : sorted) {
        const auto state = states.find(reward->RewardNumber);
        if (state != states.end() && state->second == ConesRewardState::NextReward) {
            return reward->ConesAmount;
        }
    }
    // With no next reward the target is the amount of the last reward by number, or 0 for a line
    // without rewards.
    return sorted.empty() ? 0 : sorted.back()->ConesAmount;
}

bool ConesRewardsManager::HasLineNeedToClaimReward() const {
    const config::ConesLineOfAwards* line = CurrentLineConfig();
    if (line == nullptr) {
        return false;
    }
    const RewardStates states = GetStateOfRewards(*line);
    return std::any_of(states.begin(), states.end(),
                       [](const auto& entry) { return entry.second == ConesRewardState::NeedToClaim; });
}

const config::ConesLineOfAwards* ConesRewardsManager::ActiveLineConfigOrLog() const {
    if (!Data().HasActiveLine()) {
        return nullptr;
    }
    const config::ConesLineOfAwards* line = CurrentLineConfig();
    // Asked every second: said once per line, not once a second.
    if (line == nullptr && missingConfigLogged_ != Data().Line().Line) {
        // The line's id is remembered rather than a plain flag, so another line without a config
        // is logged as well.
        missingConfigLogged_ = Data().Line().Line;
        platform::log::Logger::Error("Cones> Has active line with id {},but cannot get config from balance",
                                     Data().Line().Line);
    }
    return line;
}

bool ConesRewardsManager::IsAllRewardsClaimed() const {
    const config::ConesLineOfAwards* line = ActiveLineConfigOrLog();
    // A line without a config never counts as fully claimed, so TryEndCurrent closes it by its
    // timer alone.
    if (line == nullptr) {
        return false;
    }
    // A config line with no rewards passes this test at once, as all_of is true for an empty
    // range.
    return std::all_of(line->RewardsConfig.begin(), line->RewardsConfig.end(),
                       [this](const auto& entry) { return IsClaimed(entry.second.RewardNumber); });
}

bool ConesRewardsManager::IsEnoughConesForAllAwards(const BigInteger& cones) const {
    const config::ConesLineOfAwards* line = CurrentLineConfig();
    if (line == nullptr) {
        // Nothing is left to collect for when there is no line config or no reward, hence true.
        return true;
    }
    const config::ConesRewardConfig* largest = nullptr;
    for (const auto& [number, reward] : line->RewardsConfig) {
        // Comparing with the largest amount is enough, since whoever holds that many has reached
        // the others too; it need not be the last by number.
        if (largest == nullptr || reward.ConesAmount > largest->ConesAmount) {
            largest = &reward;
        }
    }
    if (largest == nullptr) {
        return true;
    }
    return IsClaimed(largest->RewardNumber) || cones >= BigInteger(largest->ConesAmount);
}

bool ConesRewardsManager::IsClaimed(std::int32_t rewardNumber) const {
    const userdata::CurrentConesRewardLine& line = Data().Line();
    // With the premium active a reward must be in both lists. One claimed before the premium was
    // bought therefore turns unclaimed again, and its premium share can be collected.
    if (line.IsPremiumActive()) {
        return Contains(line.ClaimedBase, rewardNumber) && Contains(line.ClaimedPremium, rewardNumber);
    }
    return Contains(line.ClaimedBase, rewardNumber);
}

bool ConesRewardsManager::IsClaimedOnlyBase(std::int32_t rewardNumber) const {
    const userdata::CurrentConesRewardLine& line = Data().Line();
    return Contains(line.ClaimedBase, rewardNumber) && !Contains(line.ClaimedPremium, rewardNumber);
}

bool ConesRewardsManager::TryGetNotClaimedRewards(std::vector<config::ConesRewardConfig>& rewards) const {
    rewards.clear();
    const config::ConesLineOfAwards* line = ActiveLineConfigOrLog();
    if (line == nullptr) {
        return false;
    }
    const BigInteger held = ConesHeld();
    // The rewards are copied out in the order of their numbers, so the list stays usable across
    // awaits without pointing into the config.
    for (const config::ConesRewardConfig* reward : ByRewardNumber(*line)) {
        if (!IsClaimed(reward->RewardNumber) && BigInteger(reward->ConesAmount) <= held) {
            rewards.push_back(*reward);
        }
    }
    return !rewards.empty();
}

rewards::UniversalRewardConfig ConesRewardsManager::ConvertToUniversal(
    const config::ConesRewardConfig& reward) const {
    rewards::UniversalRewardConfig universal = rewards::UniversalRewardConfig::FromContent(reward, Source);
    // The multiplier depends on the claimed lists, so this must run before SetAsClaimed:
    // afterwards a reward claimed only as base would no longer be recognised and would get the
    // premium multiplier.
    universal.Multiplier = GetMultiplier(reward.RewardNumber);
    return universal;
}

float ConesRewardsManager::GetMultiplier(std::int32_t rewardNumber) const {
    const config::ConesLineOfAwards* line = CurrentLineConfig();
    const config::ConesConfig* config = services_.Config ? services_.Config() : nullptr;
    if (line == nullptr || config == nullptr || !config->IsLogicWithPremium(Data().Line().Line)) {
        return 1.0F;
    }
    const config::ConesPremiumConfigs* premiums =
        services_.PremiumConfigs ? services_.PremiumConfigs() : nullptr;
    if (premiums == nullptr) {
        return 1.0F;
    }
    const auto premium = premiums->find(line->PremiumConfigId);
    // The premium multiplier applies when the line's own premium is held and the reward's base is
    // still unpaid, so one payment covers both shares. If the base was paid earlier, a second
    // payment at 1 adds the premium share.
    if (premium == premiums->end() || Data().Line().Premium != line->PremiumConfigId ||
        IsClaimedOnlyBase(rewardNumber)) {
        return 1.0F;
    }
    return premium->second.RewardsModifierForMultiply();
}

// ---- start-up

platform::task::Task<> ConesRewardsManager::ForceMigrate() {
    if (!Data().HasActiveLine()) {
        co_return;
    }
    const bool hasConfig = CurrentLineConfig() != nullptr;
    // Only a line that has its config and is not in test group A survives start-up. Otherwise it
    // is closed without its rewards being paid here, and the group is set to B so that this reason
    // does not arise again.
    if (hasConfig && services_.AbTests->ReadOnly().ConesTestGroup() != config::AbTestGroup::A) {
        co_return;
    }
    co_await RemoveAllConesOnField(true, false);
    services_.Cones->ConeResource().ReadWrite().SetCached();
    services_.Cones->ConeResource().RequestSave();
    services_.ConesData->ReadWrite().WasFirstConeEventEnd = true;
    services_.AbTests->ReadWrite().ConesTestGroup = config::AbTestGroup::B;
    services_.AbTests->RequestSave();
    // Subscribers get the line while its data is still there; ClearCurrentLineData replaces it
    // with an empty one.
    beforeLineClosed_.OnNext(Data().Line());
    ClearCurrentLineData();
    logicMigrated_.OnNext({});
}

void ConesRewardsManager::SyncTimersWithEventCalendar() {
    if (!Data().HasActiveLine()) {
        return;
    }
    // The player's first line is not tied to an event, so it gets the default gap's id and its end
    // time is left as saved.
    if (!Data().WasFirstConeEventEnd) {
        services_.ConesData->ReadWrite().CurrentLine.StartFromEventEndId = EventsTimers::DefaultId;
        services_.ConesData->RequestSave();
        return;
    }
    std::string eventId = Data().Line().StartFromEventEndId;
    if (eventId.empty()) {
        // A line saved without an event id is looked up by its end time first, and the last start
        // event's id is the fallback.
        if (!services_.Gaps->TryGetEventIdForConesByTime(Data().Line().EndTimestamp, eventId) &&
            !Data().LastConesStartEventID.empty()) {
            eventId = Data().LastConesStartEventID;
        }
    }
    userdata::EventTimer gap;
    // With no gap for the id the line keeps its saved end time.
    if (!services_.Gaps->TryGetTimerForConesEvent(eventId, gap)) {
        return;
    }
    // The line ends when the next event starts, also when the calendar moved that start.
    userdata::CurrentConesRewardLine& line = services_.ConesData->ReadWrite().CurrentLine;
    line.StartFromEventEndId = eventId;
    line.EndTimestamp = gap.StartTo;
    services_.ConesData->RequestSave();
}

void ConesRewardsManager::SyncHistory() {
    const EventsTimers& timers = services_.Gaps->Timers();
    const bool hasUnknown = std::any_of(Data().History.begin(), Data().History.end(),
                                        [](const auto& element) { return element.EventId == "Unknown"; });
    if (hasUnknown) {
        // TryActivateLine compares event ids to allow one line per gap, so an entry left as
        // "Unknown" could not block a second line in its gap.
        for (userdata::ConesRewardsHistoryElement& element : services_.ConesData->ReadWrite().History) {
            if (element.EventId != "Unknown") {
                continue;
            }
            const userdata::EventTimer* match = nullptr;
            for (const auto& [id, gap] : timers.Gaps()) {
                // An exact match with a gap's end goes first, as the range test below excludes it.
                // With gaps 100 to 200 and 200 to 300, a line that ended at 200 belongs to the
                // first, though the range test would pick the second.
                if (gap.StartTo == element.EndTimestamp) {
                    match = &gap;
                    break;
                }
            }
            if (match == nullptr) {
                for (const auto& [id, gap] : timers.Gaps()) {
                    if (gap.EndFrom <= element.EndTimestamp && element.EndTimestamp < gap.StartTo) {
                        match = &gap;
                        break;
                    }
                }
            }
            if (match != nullptr) {
                element.EventId = match->From;
            }
        }
    }
    services_.ConesData->RequestSave();
}

// ---- the per-second check

void ConesRewardsManager::CheckLineState() {
    // Finished tasks are dropped on the next check; otherwise the list would grow by one each
    // second while an ended line waits for its claims.
    std::erase_if(restarts_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
    // No step is taken while an ending is under way or the game reloads; a skipped check is made
    // up by the next one.
    if (IsHideMechanicState() || isEndLineInProcess_ || isPreEndLineInProcess_ ||
        (services_.IsReloading && services_.IsReloading())) {
        return;
    }
    if (Data().HasActiveLine()) {
        TryEndCurrent();
    } else {
        TryActivateLine();
    }
}

void ConesRewardsManager::TryEndCurrent() {
    const bool ended = Data().IsTimerEnded();
    if (!ended && !IsAllRewardsClaimed()) {
        return;
    }
    // The check comes back each second while rewards wait, so the flag keeps the event to one per
    // line; EndLine resets it.
    if (ended && !onTimerEndEventSent_) {
        onTimerEndEventSent_ = true;
        timerEnd_.OnNext({});
    }
    restarts_.push_back(TryRestart());
}

platform::task::Task<> ConesRewardsManager::TryRestart() {
    const bool closed = co_await PreEndLine();
    // The next line may start right away, but only if the old one was really closed and not left
    // waiting for claims.
    if (closed) {
        TryActivateLine();
    }
}

platform::task::Task<bool> ConesRewardsManager::PreEndLine() {
    // The flag is raised before the first await, and the guard lowers it on every way out, an
    // exception included. If it stayed up, CheckLineState would return early from then on.
    isPreEndLineInProcess_ = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{isPreEndLineInProcess_};
    const BigInteger before = ConesHeld();
    co_await RemoveAllConesOnField(true, true);
    // Waiting for reached rewards repeats this every second: only a change is saved and redrawn.
    const bool changed = !Data().IsPreFinalState() || ConesHeld() != before;
    if (changed) {
        services_.ConesData->ReadWrite().IsCanSpawnCones = false;
        services_.ConesData->RequestSave();
        redraw_.OnNext({});
    }
    std::vector<config::ConesRewardConfig> waiting;
    // This is asked after the field's cones are credited, because they can reach one more reward.
    // With 45 held, 10 on the field and a reward at 50, the line stays open until that reward is
    // claimed.
    if (TryGetNotClaimedRewards(waiting)) {
        co_return false;
    }
    co_await EndLine();
    co_return true;
}

platform::task::Task<> ConesRewardsManager::EndLine() {
    if (isEndLineInProcess_) {
        co_return;
    }
    onTimerEndEventSent_ = false;
    isEndLineInProcess_ = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{isEndLineInProcess_};
    // Cones still on the field at this point are removed without being credited, since the ones
    // that count were taken by PreEndLine.
    co_await RemoveAllConesOnField(false, false);
    services_.Cones->ConeResource().ReadWrite().SetCached();
    services_.Cones->ConeResource().RequestSave();
    // No save is requested here because ClearCurrentLineData, a few steps below, requests it for
    // the same record.
    services_.ConesData->ReadWrite().WasFirstConeEventEnd = true;
    beforeLineClosed_.OnNext(Data().Line());
    platform::log::Logger::Log("Cones> End line with id {}", Data().Line().Line);
    ClearCurrentLineData();
}

void ConesRewardsManager::ClearCurrentLineData() {
    userdata::ConesUserData& data = services_.ConesData->ReadWrite();
    userdata::ConesRewardsHistoryElement element;
    // The entry is filled before the line is overwritten. Its event id later stops TryActivateLine
    // from starting another line in the same gap, even if this one was finished early.
    element.Line = data.CurrentLine.Line;
    element.EndTimestamp = data.CurrentLine.EndTimestamp;
    element.EventId = data.CurrentLine.StartFromEventEndId;
    data.History.push_back(std::move(element));
    data.CurrentLine = userdata::CurrentConesRewardLine{};
    services_.ConesData->RequestSave();
    redraw_.OnNext({});
}

platform::task::Task<> ConesRewardsManager::RemoveAllConesOnField(bool waitIsLevelLoaded, bool giveCones) {
    if (services_.Field == nullptr) {
        co_return;
    }
    if (waitIsLevelLoaded) {
        // The lambda captures a local pointer to the field, so the wait's condition does not go
        // through this object.
        IConesOnField* field = services_.Field;
        co_await platform::task::WaitUntil([field] { return field->IsLevelLoaded(); });
    }
    const BigInteger collected = services_.Field->RemoveAllCones();
    if (giveCones && collected > BigInteger(0)) {
        // Written with the line's state, so that cones taken off the field are never lost.
        services_.Cones->ConeResource().ReadWrite().IncrementWithRedraw(collected, false);
        services_.Cones->ConeResource().RequestSave();
        services_.ConesData->RequestSave();
    }
}

// ---- activation

void ConesRewardsManager::TryActivateLine() {
    if (!IsMechanicUnlocked() || Data().HasActiveLine()) {
        return;
    }
    const events::EventState state =
        services_.EventState ? services_.EventState() : events::EventState::NoAvailableEvents;
    // The first line may start in any event state; later ones have to wait for a gap.
    if (Data().WasFirstConeEventEnd && !IsGapState(state)) {
        return;
    }
    std::string lineId;
    if (!TryGetNewLine(Data().LastLine(), lineId)) {
        return;
    }
    const config::ConesConfig* config = services_.Config();
    // TryGetNewLine may answer with a line's Id field, whereas the map is searched by key, so the
    // id is confirmed here before anything is written.
    if (config == nullptr || !config->Lines.contains(lineId)) {
        return;
    }
    const std::string eventId = GetEventId();
    if (eventId.empty()) {
        return;
    }
    userdata::EventTimer gap;
    if (!services_.Gaps->TryGetTimerForConesEvent(eventId, gap)) {
        return;
    }
    // One line per gap; the default gap once in a lifetime.
    const auto& history = Data().History;
    if (std::any_of(history.begin(), history.end(),
                    [&](const auto& element) { return element.EventId == eventId; })) {
        return;
    }
    userdata::ConesUserData& data = services_.ConesData->ReadWrite();
    // Only these fields are set, since ClearCurrentLineData left the rest of the line empty,
    // claimed lists included. The line ends when the next event starts.
    data.CurrentLine.EndTimestamp = gap.StartTo;
    data.CurrentLine.StartFromEventEndId = eventId;
    data.CurrentLine.Line = lineId;
    data.CurrentLine.Timer = gap;
    data.IsCanSpawnCones = true;
    // The player's first line starts from no cones. A later one starts from the cones collected
    // after the last line's end time, which that line's end handed on as the cones held: resetting
    // them here would throw away cones the player saw credited.
    const bool firstLine = !Data().WasFirstConeEventEnd;
    services_.ConesData->RequestSave();
    if (firstLine) {
        services_.Cones->ConeResource().ReadWrite().Reset();
    } else {
        services_.Cones->ConeResource().ReadWrite().Cached = 0;
    }
    services_.Cones->ConeResource().RequestSave();
    // Sent last, so subscribers find the new line and the cones already in place.
    lineActivated_.OnNext(NewLineData{Data().Line(), gap});
}

std::string ConesRewardsManager::GetEventId() const {
    if (!Data().WasFirstConeEventEnd) {
        return EventsTimers::DefaultId;
    }
    const events::EventState state =
        services_.EventState ? services_.EventState() : events::EventState::NoAvailableEvents;
    std::string eventId;
    // An empty id, given outside a gap or when no gap fits the current time, makes TryActivateLine
    // give up until a later check.
    if (IsGapState(state) && services_.Gaps->TryGetEventIdForConesByTime(Now(), eventId)) {
        return eventId;
    }
    return {};
}

bool ConesRewardsManager::TryGetNewLine(const std::string& lastLine, std::string& lineId) const {
    lineId.clear();
    const config::ConesConfig* config = services_.Config ? services_.Config() : nullptr;
    if (config == nullptr || config->Lines.empty()) {
        return false;
    }
    if (!lastLine.empty()) {
        const auto last = std::prev(config->Lines.end());
        // The lines form a ring in the map's order. With A, B and C, A leads to B and B to C; the
        // loop stops before C, so after C, as after an unknown id, the first line comes again.
        for (auto it = config->Lines.begin(); it != last; ++it) {
            if (it->second.Id == lastLine) {
                lineId = std::next(it)->second.Id;
                return true;
            }
        }
    }
    lineId = config->Lines.begin()->first;
    return true;
}

// ---- claims

void ConesRewardsManager::GiveRewards(std::int32_t rewardNumber) {
    if (!Data().HasActiveLine() || IsClaimed(rewardNumber)) {
        return;
    }
    const config::ConesLineOfAwards* line = CurrentLineConfig();
    if (line == nullptr) {
        return;
    }
    const auto found = line->RewardsConfig.find(rewardNumber);
    if (found == line->RewardsConfig.end()) {
        return;
    }
    // A copy, as the reward is still needed after the payment and the event, which run code
    // outside this class.
    const config::ConesRewardConfig reward = found->second;
    PaidReport paid = services_.GiveReward ? services_.GiveReward(ConvertToUniversal(reward)) : std::nullopt;
    SetAsClaimed(reward);
    rewardsIssued_.OnNext({paid.value_or(rewards::RewardGetAnalyticsData{}), reward.RewardNumber});
    // Closes a finished line at once instead of at the next second's check.
    if (IsAllRewardsClaimed()) {
        CheckLineState();
    }
}

platform::task::Task<> ConesRewardsManager::ClaimRemainingRewards() {
    std::vector<config::ConesRewardConfig> waiting;
    if (TryGetNotClaimedRewards(waiting)) {
        co_await GiveRewards(std::move(waiting));
    }
}

platform::task::Task<> ConesRewardsManager::GiveRewards(std::vector<config::ConesRewardConfig> rewards) {
    // The rewards are paid one after another, each waiting until the one before has been
    // presented.
    for (config::ConesRewardConfig& reward : rewards) {
        co_await GiveRewardAsync(std::move(reward));
    }
}

platform::task::Task<> ConesRewardsManager::GiveRewardAsync(config::ConesRewardConfig reward) {
    // The payment is made before the task's first wait; the claim is saved before the presentation
    // is awaited, so a reward is never paid twice.
    platform::task::Task<PaidReport> payment;
    if (services_.GiveRewardAsync) {
        payment = services_.GiveRewardAsync(ConvertToUniversal(reward));
    }
    SetAsClaimed(reward);
    PaidReport paid;
    // With no payer set the task is empty and must not be awaited; the event then carries default
    // analytics data.
    if (payment.IsValid()) {
        paid = co_await std::move(payment);
    }
    rewardsIssued_.OnNext({paid.value_or(rewards::RewardGetAnalyticsData{}), reward.RewardNumber});
}

void ConesRewardsManager::SetAsClaimed(const config::ConesRewardConfig& reward) {
    const bool premium = Data().Line().IsPremiumActive();
    userdata::CurrentConesRewardLine& line = services_.ConesData->ReadWrite().CurrentLine;
    if (!Contains(line.ClaimedBase, reward.RewardNumber)) {
        line.ClaimedBase.push_back(reward.RewardNumber);
    }
    // Without the premium only the base list gets the number, which is what lets the premium share
    // be claimed later. Neither list takes a number twice.
    if (premium && !Contains(line.ClaimedPremium, reward.RewardNumber)) {
        line.ClaimedPremium.push_back(reward.RewardNumber);
    }
    services_.ConesData->RequestSave();
}

}  // namespace tobrins::meta::cones
