/*
 * Registers one listener with the LogHandler and, when an exception is logged, fills the handler's
 * dictionary from the scene's readers. Initialize registers and Dispose removes; the token they
 * share is 0 while nothing is registered, so repeating either call does nothing. The readers run
 * only inside the listener, so the values are those at the time of the exception.
 */
#include "startup/GameInfoLogger.h"

#include <chrono>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/ServerTime.h"

namespace tobrins::startup {

namespace {

using platform::json::Value;

template <typename Reader, typename Convert>
void AddIfKnown(LogDictionary& info, const char* key, const Reader& reader, Convert convert) {
    // An empty std::function tests false and would throw if called, so its key is left out.
    if (reader) {
        info.insert_or_assign(key, convert(reader()));
    }
}

template <typename Reader>
void AddIfKnown(LogDictionary& info, const char* key, const Reader& reader) {
    AddIfKnown(info, key, reader, [](auto value) { return Value(std::move(value)); });
}

Value DecimalText(const platform::numeric::BigInteger& amount) {
    return Value(amount.ToString());
}

Value Joined(const std::vector<std::string>& names) {
    return Value(fmt::format("{}", fmt::join(names, ", ")));
}

}  // namespace

GameInfoLogger::GameInfoLogger(LogHandler& logHandler, SceneFacts facts)
    : logHandler_(logHandler), facts_(std::move(facts)) {}

// The registered listener captures this, so it must be gone from the handler before the object is.
GameInfoLogger::~GameInfoLogger() {
    Dispose();
}

void GameInfoLogger::Initialize() {
    if (token_ == 0) {
        token_ =
            logHandler_.AddBeforeExceptionLog([this](LogDictionary& info) { OnBeforeExceptionLog(info); });
    }
}

void GameInfoLogger::Dispose() {
    if (token_ != 0) {
        logHandler_.RemoveBeforeExceptionLog(token_);
        token_ = 0;
    }
}

// A reader that throws ends the whole snapshot: LogHandler catches it and uses an empty text
// instead.
void GameInfoLogger::OnBeforeExceptionLog(LogDictionary& info) const {
    const SceneFacts& facts = facts_;
    AddIfKnown(info, "IsLevelLoaded", facts.IsLevelLoaded);
    // Both times are in seconds, so a visit 93784 seconds ago is written as "1.02:03:04".
    AddIfKnown(info, "TimeSinceLastVisit", facts.LastVisitTimeUtc, [](std::int64_t lastVisit) {
        return LogHandler::TimeSpanValue(std::chrono::seconds(common::ServerTime::CurrentUtc() - lastVisit));
    });
    AddIfKnown(info, "CurrentEventId", facts.CurrentEventId);
    AddIfKnown(info, "CurrentEventType", facts.CurrentEventType);
    AddIfKnown(info, "AvailableEventId", facts.AvailableEventId);
    AddIfKnown(info, "AvailableEventType", facts.AvailableEventType);
    AddIfKnown(info, "Level", facts.Level);
    AddIfKnown(info, "Soft", facts.Soft, DecimalText);
    AddIfKnown(info, "Elixir", facts.Elixir, DecimalText);
    AddIfKnown(info, "Crowns", facts.Crowns);
    AddIfKnown(info, "Windows", facts.OpenWindows, Joined);
    AddIfKnown(info, "Popups", facts.OpenPopups, Joined);
    AddIfKnown(info, "Workers", facts.Workers);
    AddIfKnown(info, "MysteryBarrels", facts.MysteryBarrels);
    // One reader yields two keys: with no level state they are true and -1, with 3 workers bought
    // false and 3.
    if (facts.BoughtWorkersCount) {
        const std::optional<std::int32_t> bought = facts.BoughtWorkersCount();
        info.insert_or_assign("LevelStateIsNull", Value(!bought.has_value()));
        info.insert_or_assign("BoughtWorkersCount", Value(bought.value_or(-1)));
    }
    AddIfKnown(info, "MainBalance", facts.MainBalance);
    AddIfKnown(info, "EventBalance", facts.EventBalance);
}

}  // namespace tobrins::startup
