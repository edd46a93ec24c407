/*
 * Stamps every event with the shared parameters: identity, times, counters, versions and progress.
 * Values are read from the source callbacks at the moment of filling, with a fallback for each
 * callback that is not set. Initialize loads stored user ids, which stand in while the live ones
 * are zero. Filling also advances the event counter, so it changes this object as well as the
 * event.
 */
#include "analytics/TobrinsAnalyticsFillCommonFields.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "analytics/AnalyticsEventInfo.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ServerTime.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"
#include "userdata/AuthorizationData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics {

namespace {

using platform::json::Value;

// An empty std::function throws when called, so an unset source yields the fallback instead.
template <typename T>
T CommonFieldOr(const std::function<T()>& source, T fallback) {
    return source ? source() : fallback;
}

}  // namespace

TobrinsAnalyticsFillCommonFields::TobrinsAnalyticsFillCommonFields(Sources sources,
                                                                   userdata::UserDataSaver& userDataSaver)
    : sources_(std::move(sources)), userDataSaver_(userDataSaver) {}

// Loads the fallback ids from the saved authorization data. A load that fails is logged and not
// passed on, and one that returns null is accepted silently; in both cases the fallback ids keep
// their earlier values.
platform::task::Task<> TobrinsAnalyticsFillCommonFields::Initialize() {
    // Set before the load, so it holds whatever the load's outcome.
    currentSession_ = -1;
    std::exception_ptr failure;
    try {
        const userdata::AuthorizationData empty;
        std::unique_ptr<userdata::AuthorizationData> loaded = co_await userDataSaver_.Load(empty);
        if (loaded != nullptr) {
            fallbackOriginUserId_ = loaded->OriginUserId;
            fallbackUid_ = loaded->Uid;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        platform::log::Logger::Error("{}", platform::log::DescribeException(failure));
    }
}

// Formats as month/day/year and 24-hour time in UTC: 86399 gives "01/01/1970 23:59:59".
std::string TobrinsAnalyticsFillCommonFields::FormatDate(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds instant{seconds(unixSeconds)};
    // Rounds down, not toward zero, so the time of day is never negative: -1 falls on 12/31/1969
    // and leaves 23:59:59.
    const auto day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(instant - day);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// Zero counts as "no id yet" and selects the stored one, which can itself be zero if nothing was
// loaded.
std::int32_t TobrinsAnalyticsFillCommonFields::GetOriginUserId() const {
    const std::int32_t live = CommonFieldOr<std::int32_t>(sources_.OriginUserId, 0);
    return live != 0 ? live : fallbackOriginUserId_;
}

std::int32_t TobrinsAnalyticsFillCommonFields::GetUid() const {
    const std::int32_t live = CommonFieldOr<std::int32_t>(sources_.Uid, 0);
    return live != 0 ? live : fallbackUid_;
}

void TobrinsAnalyticsFillCommonFields::FillCommonFields(AnalyticsEventInfo& eventInfo) {
    // Without a source the main mode is assumed, which decides the event type and the level fields
    // below.
    const bool isMainMode = CommonFieldOr<bool>(sources_.IsMainMode, true);
    // Assignments below replace parameters of the same name that the event already carries;
    // "event_type" is the exception.
    auto& parameters = eventInfo.Parameters;
    parameters.insert_or_assign("platform_type", Value(GetPlatformType()));
    parameters.insert_or_assign("event_name", Value(eventInfo.Name));
    // This date follows the server clock, while "device_time" follows the device's, so the two can
    // differ.
    parameters.insert_or_assign("date", Value(FormatDate(common::ServerTime::CurrentUtc())));
    parameters.insert_or_assign("device_time",
                                Value(FormatDate(platform::time::WallClock::Current().UnixSeconds())));
    parameters.insert_or_assign("origin_user_id", Value(GetOriginUserId()));
    parameters.insert_or_assign("uid", Value(GetUid()));
    parameters.insert_or_assign("device_id",
                                Value(common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier()));
    parameters.insert_or_assign("session_index", Value(currentSession_));
    // Raised before use and on every call, so filling the same event twice gives it two different
    // indexes.
    ++eventIndex_;
    parameters.insert_or_assign("event_index", Value(eventIndex_));
    // An event may bring its own type; otherwise it is 1 in the main mode and 2 outside it.
    if (!parameters.contains("event_type")) {
        parameters.insert_or_assign("event_type", Value(std::int32_t{isMainMode ? 1 : 2}));
    }
    parameters.insert_or_assign("current_build", Value(sources_.CurrentBuild));
    parameters.insert_or_assign("core_balance_version",
                                Value(CommonFieldOr<std::string>(sources_.CoreBalanceVersion, {})));
    parameters.insert_or_assign("event_balance_version",
                                Value(CommonFieldOr<std::string>(sources_.EventBalanceVersion, {})));
    // Levels are sent one higher than the sources give them. In the main mode a mode level of 4
    // gives "level" 5 and a null "event_level". Outside it, with a player level of 11 from the
    // event's start, the same mode level gives "level" 12 and "event_level" 5.
    const std::int32_t modeLevel = CommonFieldOr<std::int32_t>(sources_.ModeLevel, 0);
    if (isMainMode) {
        parameters.insert_or_assign("level", Value(modeLevel + 1));
        // Sent as an explicit null, so the key is present in both modes.
        parameters.insert_or_assign("event_level", Value(nullptr));
    } else {
        parameters.insert_or_assign(
            "level", Value(CommonFieldOr<std::int32_t>(sources_.PlayerLevelWhenEventStarted, 0) + 1));
        parameters.insert_or_assign("event_level", Value(modeLevel + 1));
    }
    parameters.insert_or_assign("magic_level", Value(CommonFieldOr<std::int32_t>(sources_.MagicLevel, 0)));
    parameters.insert_or_assign(
        "magic_current", Value(CommonFieldOr<platform::numeric::BigInteger>(sources_.MagicCurrent, {})));
    parameters.insert_or_assign(
        "hidden_magic", Value(CommonFieldOr<platform::numeric::BigInteger>(sources_.HiddenMagic, {})));
    // This flag and the next are sent as the numbers 1 and 0, and an unset source counts as 0.
    parameters.insert_or_assign(
        "server_time_ok", Value(std::int32_t{CommonFieldOr<bool>(sources_.HasServerTime, false) ? 1 : 0}));
    parameters.insert_or_assign(
        "authorization_ok",
        Value(std::int32_t{CommonFieldOr<bool>(sources_.AuthorizationOk, false) ? 1 : 0}));
}

}  // namespace tobrins::analytics
