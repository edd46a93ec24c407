/*
 * Turns two streams, mystery page changes and level completions, into entries of the global
 * progress history. Each handler writes its entry, requests a save and then signals `changed_`, so
 * a subscriber finds the entry already in place. The two histories are keyed the opposite way
 * round: pages map a time to an amount, levels map a level number to a time.
 */
#include "state/ProgressHistoryService.h"

#include <limits>
#include <string_view>
#include <utility>

#include "common/CurrentEvent.h"
#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/GlobalRecords.h"

namespace tobrins::state {

namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;

// The line holds the whole history, which only grows: it is written out only when such lines are
// kept.
void LogHistory(const platform::log::FeatureLog& log, std::string_view which,
                const userdata::ProgressHistoryData::History& history) {
    if (platform::log::Logger::IsEnabled(platform::log::LogLevel::Log)) {
        log.Log("Tracked new record in {}: {}", which, platform::json::ToJson(history));
    }
}

}  // namespace

ProgressHistoryService::ProgressHistoryService(
    userdata::GlobalRecords& globalUserData,
    platform::reactive::Observable<std::int32_t> levelCompletionStream)
    : globalUserData_(globalUserData), levelCompletionStream_(std::move(levelCompletionStream)) {}

// The subscriptions capture `this`, so they must end before the object does.
ProgressHistoryService::~ProgressHistoryService() {
    Dispose();
}

void ProgressHistoryService::Initialize() {
    disposables_.Add(globalUserData_.MysteryPageReadOnly().ChangeStream().Subscribe(
        [this] { MysteryPagesHistoryRecord(); }));
    disposables_.Add(levelCompletionStream_.Subscribe(
        [this](std::int32_t levelIndex) { MainLevelHistoryRecord(levelIndex); }));
}

void ProgressHistoryService::Dispose() {
    disposables_.Clear();
}

std::int64_t ProgressHistoryService::NowMilliseconds() {
    // CurrentUtc counts whole seconds here: 1700000000 becomes 1700000000000. The last three
    // digits are therefore always zero.
    return common::ServerTime::CurrentUtc() * MillisecondsPerSecond;
}

void ProgressHistoryService::MysteryPagesHistoryRecord() {
    const platform::numeric::BigInteger& amount = globalUserData_.MysteryPageReadOnly().Value();
    std::int64_t value = 0;
    if (amount.FitsInt64()) {
        value = amount.ToInt64();
    } else {
        // The server's history holds 64-bit amounts; the nearest one is closer to the truth than none.
        value = amount.Sign() < 0 ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
        log_.Warning("The mystery pages amount {} does not fit 64 bits; recorded as {}", amount.ToString(),
                     value);
    }
    userdata::ProgressHistoryData& history = globalUserData_.ProgressHistory().ReadWrite();
    // Two changes within the same second share a key, and the later amount replaces the earlier
    // one.
    history.MysteryPagesAmountHistory.insert_or_assign(NowMilliseconds(), value);
    LogHistory(log_, "mystery pages", history.MysteryPagesAmountHistory);
    globalUserData_.ProgressHistory().RequestSave();
    changed_.OnNext(platform::reactive::Unit{});
}

void ProgressHistoryService::MainLevelHistoryRecord(std::int32_t levelIndex) {
    if (!common::CurrentEvent::IsMainMode()) {
        changed_.OnNext(platform::reactive::Unit{});
        return;
    }
    // Widened before adding, so even the largest 32-bit index cannot overflow. Index 0 is stored
    // as level 1.
    const std::int64_t levelNumber = static_cast<std::int64_t>(levelIndex) + 1;
    // The check goes through ReadOnly, and ReadWrite is taken only once there is an entry to add.
    // A repeated level keeps its first time and sends no signal.
    if (globalUserData_.ProgressHistory().ReadOnly().MainLevelProgressHistory().contains(levelNumber)) {
        return;
    }
    userdata::ProgressHistoryData& history = globalUserData_.ProgressHistory().ReadWrite();
    history.MainLevelProgressHistory.insert_or_assign(levelNumber, NowMilliseconds());
    LogHistory(log_, "main level progress", history.MainLevelProgressHistory);
    globalUserData_.ProgressHistory().RequestSave();
    changed_.OnNext(platform::reactive::Unit{});
}

}  // namespace tobrins::state
