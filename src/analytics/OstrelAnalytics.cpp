/*
 * Runs the life of the analytics client: picks one of two implementations by the privacy keys in
 * the preferences, opens the event store on start and forwards calls to the implementation in
 * delegated_. StartSdk settles the user id, then opens the store, then starts the implementation.
 * That implementation is swapped at run time when the player opts out, when data is cleared after
 * an opt-out, or when another account starts after one. Two flags gate the work: storeFailed_
 * turns PushEvent and StartUpload off, and ended_ marks the end of the run, after which a
 * non-tracking implementation stays in place.
 */
#include "analytics/OstrelAnalytics.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "analytics/FileMessageStorage.h"
#include "analytics/MemoryMessageStorage.h"
#include "analytics/OstrelAnalyticsImpl.h"
#include "analytics/OstrelAnalyticsNonTracking.h"
#include "platform/codec/Guid.h"
#include "platform/device/Preferences.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& OstrelAnalyticsLog() {
    static const platform::log::FeatureLog log("OstrelAnalytics");
    return log;
}

// "yyyy-MM-dd HH:mm:ss.fff" in UTC.
std::string FormatTimestamp(platform::time::WallClock::TimePoint instant) {
    using namespace std::chrono;
    // Rounds down, so 12:00:07.9996 prints as 12:00:07.999 and never shows a second that has not
    // begun.
    const auto milliseconds = floor<std::chrono::milliseconds>(instant);
    const auto day = floor<days>(milliseconds);
    const year_month_day date(day);
    const hh_mm_ss time(milliseconds - day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

// One key is enough. ForgetMeKey counts from the moment ForgetMe writes it, so a forgetting that
// was cut short still selects the non-tracking implementation at the next start.
bool HasAnyPrivacyKey(const platform::device::Preferences& preferences) {
    return preferences.HasKey(OstrelAnalytics::ForgetMeKey) ||
           preferences.HasKey(OstrelAnalytics::ForgottenKey) ||
           preferences.HasKey(OstrelAnalytics::StopTrackingMeKey);
}

}  // namespace

bool OstrelAnalytics::IsTrackingStopped(const platform::device::Preferences& preferences) {
    return HasAnyPrivacyKey(preferences);
}

// The implementation receives this object while it is still being built: delegated_ is null until
// its constructor returns, and storage_ stays null until StartSdk opens the store.
OstrelAnalytics::OstrelAnalytics(platform::device::Preferences& preferences,
                                 std::filesystem::path persistentDirectory, platform::http::IHttpClient* http)
    : preferences_(preferences), persistentDirectory_(std::move(persistentDirectory)), http_(http) {
    if (HasAnyPrivacyKey(preferences_)) {
        delegated_ = std::make_unique<OstrelAnalyticsNonTracking>(*this);
    } else {
        delegated_ = std::make_unique<OstrelAnalyticsImpl>(*this);
    }
}

// Does nothing more when the quit was already reported, since ended_ is then set. The members that
// follow are destroyed in reverse order, so delegated_ goes before storage_.
OstrelAnalytics::~OstrelAnalytics() {
    OnApplicationQuit();
}

std::filesystem::path OstrelAnalytics::StoragePath() const {
    return OstrelAnalyticsSettings::ProcessPath(OstrelAnalyticsSettings::StoragePath, persistentDirectory_);
}

std::string OstrelAnalytics::UserId() const {
    return preferences_.GetString(UserIdKey);
}

void OstrelAnalytics::SetUserId(std::string_view userId) {
    if (userId.empty()) {
        return;
    }
    preferences_.SetString(UserIdKey, userId);
    preferences_.Save();
}

// The null check matters while the constructor builds the first implementation and while
// OnApplicationQuit destroys the last one: delegated_ is empty then, and a call back into this
// object must still get an answer.
bool OstrelAnalytics::HasStarted() const {
    return delegated_ != nullptr && delegated_->HasStarted();
}

bool OstrelAnalytics::IsTracking() const {
    return delegated_ != nullptr && delegated_->IsTracking();
}

bool OstrelAnalytics::IsUploading() const {
    return delegated_ != nullptr && delegated_->IsUploading();
}

void OstrelAnalytics::StartSdk(std::string requestUrl, std::optional<std::string> userId) {
    if (ended_) {
        return;
    }
    requestUrl_ = std::move(requestUrl);
    const std::string storedId = UserId();
    const bool givenId = userId && !userId->empty();
    bool isNewUser = false;
    std::string id;
    if (!delegated_->IsTracking() && !givenId) {
        // A player who stopped the tracking or was forgotten gets no id back by a start; only
        // another account given by the game counts as a new user.
        OstrelAnalyticsLog().Log("Starting Ostrel Analytics SDK (url={}) without tracking", requestUrl_);
    } else {
        // With "a" stored, a given "b" is a new user, while a given "a" or no id is an existing
        // one. With nothing stored the user is always new, under the given id or a fresh GUID.
        if (storedId.empty()) {
            isNewUser = true;
            id = givenId ? *userId : platform::codec::Guid::NewV4Text();
        } else if (givenId) {
            isNewUser = *userId != storedId;
            id = *userId;
        }
        // The id is still empty when one is stored and none was given; SetUserId ignores an empty
        // id, so the stored one stays.
        SetUserId(id);
        OstrelAnalyticsLog().Log("Starting Ostrel Analytics SDK (url={}) with {} user: {}", requestUrl_,
                                 isNewUser ? "new" : "existing", UserId());
    }
    if (isNewUser) {
        // NewSession writes the first-session time only when its key is absent, so without this
        // the new user would inherit the previous user's first session.
        preferences_.DeleteKey(FirstSessionKey);
        preferences_.DeleteKey(LastSessionKey);
        if (!delegated_->IsTracking()) {
            // All three keys must go, as any one left behind would bring back the non-tracking
            // implementation in the next run.
            preferences_.DeleteKey(ForgetMeKey);
            preferences_.DeleteKey(ForgottenKey);
            preferences_.DeleteKey(StopTrackingMeKey);
            delegated_ = std::make_unique<OstrelAnalyticsImpl>(*this);
        }
    }
    // The store comes before the implementation starts, because the implementation reaches it
    // through MessageStorage(), which is null until then.
    if (!OpenStore()) {
        return;
    }
    delegated_->StartSDK(isNewUser);
}

// Prefers the file store and falls back to one in memory when the file store reports that it is
// not initialised. Only an exception counts as failure; a later successful call clears
// storeFailed_ again.
bool OstrelAnalytics::OpenStore() {
    try {
        auto file = std::make_unique<FileMessageStorage>(StoragePath(), preferences_);
        if (file->IsInitialised()) {
            storage_ = std::move(file);
        } else {
            file->Dispose();
            storage_ = std::make_unique<MemoryMessageStorage>();
        }
        storeFailed_ = false;
        return true;
    } catch (const std::exception& error) {
        // Analytics must never keep the game from starting: without a store the client stays off.
        OstrelAnalyticsLog().Error("The event store could not be opened; the game runs without analytics: {}",
                                   error.what());
        storage_.reset();
        storeFailed_ = true;
        return false;
    }
}

// Replaces the session id on each call. The first-session time is written once and then kept,
// while the last-session time is overwritten. Nothing is saved here, so both times wait for the
// next Save of the preferences.
void OstrelAnalytics::NewSession(bool isNewPlayer) {
    sessionId_ = platform::codec::Guid::NewV4Text();
    OstrelAnalyticsLog().Log("Starting new session: {} isNewPlayer={}", sessionId_,
                             isNewPlayer ? "True" : "False");
    const std::string now = FormatTimestamp(platform::time::WallClock::Current().UtcNow());
    if (!preferences_.HasKey(FirstSessionKey)) {
        preferences_.SetString(FirstSessionKey, now);
    }
    preferences_.SetString(LastSessionKey, now);
}

void OstrelAnalytics::PushEvent(std::string_view /*eventName*/, const ParameterMap* parameters) {
    if (parameters == nullptr) {
        OstrelAnalyticsLog().Error("Ostrel analytics error. Can't push event. Null eventParams provided");
        return;
    }
    // Tested before HasStarted, so a run without a store does not log the warning below for each
    // event.
    if (ended_ || storeFailed_) {
        return;  // the failure to open was said once at the start
    }
    if (delegated_->HasStarted()) {
        delegated_->PushMessage(*parameters);
    } else {
        OstrelAnalyticsLog().Warning("Need initialize SDK");
    }
}

void OstrelAnalytics::ForcePush(const ParameterMap& parameters) {
    if (!ended_) {
        delegated_->ForcePushMessage(parameters);
    }
}

void OstrelAnalytics::StartUpload() {
    // The flag is set before the call and not reset in this class, so later calls return here.
    if (hasUploadStarted_ || ended_ || storeFailed_) {
        return;
    }
    hasUploadStarted_ = true;
    delegated_->StartUpload();
}

void OstrelAnalytics::Upload() {
    delegated_->Upload();
}

void OstrelAnalytics::UpdateOfflineSessionIndexes(const SessionIndexes& sessionIndexes) {
    if (storage_ == nullptr) {
        return;
    }
    // Both streams are joined because ReplaceAll leaves its records in the write stream and
    // empties the read stream; a record not in this list would be lost.
    std::vector<StorageRecord> records = storage_->ReadOutput();
    std::vector<StorageRecord> input = storage_->ReadInput();
    records.insert(records.end(), std::make_move_iterator(input.begin()),
                   std::make_move_iterator(input.end()));
    std::vector<StorageRecord> kept;
    kept.reserve(records.size());
    std::size_t dropped = 0;
    for (StorageRecord& record : records) {
        // A parse that throws leaves this value as it was built, and the IsObject test below then
        // drops the record.
        platform::json::Value document;
        try {
            document = platform::json::Parse(record.Message);
        } catch (const std::exception&) {
        }
        platform::json::Value* index = document.IsObject() ? document.Find("session_index") : nullptr;
        if (!document.IsObject() ||
            (index != nullptr && index->GetKind() != platform::json::Value::Kind::Int)) {
            // One damaged record must not hold back the others, nor the start that re-indexes them.
            ++dropped;
            continue;
        }
        // Only the placeholder -1 is replaced. A record without the field, or with a real index,
        // is kept as it is.
        if (index != nullptr && index->AsInt64() == -1) {
            const std::int64_t stored = platform::time::WallClock::ToUnixSeconds(record.UtcTime);
            // An event up to 5 seconds before a session's recorded start still belongs to it.
            const std::int64_t* found = nullptr;
            // The map runs from the earliest start to the latest, so the last match wins. With
            // starts 1000 (index 4) and 2000 (index 5), an event at 1996 gets 5 and one at 1994
            // gets 4. An event at 990 matches neither and keeps -1.
            for (const auto& [start, sessionIndex] : sessionIndexes) {
                if (start - 5 <= stored) {
                    found = &sessionIndex;
                }
            }
            if (found != nullptr) {
                *index = platform::json::Value(*found);
                record.Message = platform::json::Dump(document);
            }
        }
        kept.push_back(std::move(record));
    }
    if (dropped > 0) {
        OstrelAnalyticsLog().Error(
            "Dropped {} stored events that are no JSON object or whose session_index is no integer", dropped);
    }
    storage_->ReplaceAll(kept);
}

void OstrelAnalytics::StopSDK() {
    delegated_->StopSDK();
}

void OstrelAnalytics::ClearPersistentData() {
    if (delegated_->HasStarted()) {
        OstrelAnalyticsLog().Warning("SDK has not been stopped before clearing persistent data");
    }
    // The privacy keys are deleted too, so this also undoes an opt-out: the tracking
    // implementation put in place below is new and has to be started by StartSdk.
    for (const std::string_view key :
         {UserIdKey, FirstSessionKey, LastSessionKey, ForgetMeKey, StopTrackingMeKey, ForgottenKey}) {
        preferences_.DeleteKey(key);
    }
    delegated_->ClearPersistentData();
    // Events kept from before the user stopped tracking are persistent data too.
    if (storage_ != nullptr) {
        storage_->ClearReadStream();
        storage_->ClearWriteStream();
    }
    if (!delegated_->IsTracking()) {
        delegated_ = std::make_unique<OstrelAnalyticsImpl>(*this);
    }
    preferences_.Save();
}

// Applies turnOff twice: to the running implementation, then to the non-tracking one that takes
// its place. The second is started in between if the first was running, and as an existing user,
// so that the user id and session times stay.
template <typename Switch>
void OstrelAnalytics::ReplaceByNonTracking(Switch&& turnOff) {
    // Read first, because the old implementation is turned off and destroyed before the answer is
    // used.
    const bool wasStarted = delegated_->HasStarted();
    turnOff(*delegated_);
    delegated_ = std::make_unique<OstrelAnalyticsNonTracking>(*this);
    if (wasStarted) {
        delegated_->StartSDK(false);
    }
    turnOff(*delegated_);
}

void OstrelAnalytics::StopTrackingMe() {
    if (preferences_.HasKey(StopTrackingMeKey)) {
        return;
    }
    ReplaceByNonTracking([](OstrelAnalyticsBase& implementation) { implementation.StopTrackingMe(); });
}

void OstrelAnalytics::ForgetMe() {
    if (preferences_.HasKey(ForgetMeKey)) {
        return;
    }
    // Written first, so that a forgetting cut short by the end of the process finishes at the
    // next start.
    preferences_.SetInt(ForgetMeKey, 1);
    preferences_.Save();
    ReplaceByNonTracking([](OstrelAnalyticsBase& implementation) { implementation.ForgetMe(); });
}

void OstrelAnalytics::RemoveCache() {
    // Remembered because storage_ is null by the time the directory is gone. A client that had no
    // store does not get one here.
    const bool reopen = storage_ != nullptr;
    if (storage_ != nullptr) {
        storage_->Dispose();
        storage_.reset();
    }
    const std::filesystem::path directory = StoragePath();
    // The error_code overloads report failures without throwing. If removal fails, it is logged
    // and the store is still reopened, on whatever is left in the directory.
    std::error_code error;
    if (std::filesystem::exists(directory, error)) {
        OstrelAnalyticsLog().Log("Remove Event Cache");
        std::filesystem::remove_all(directory, error);
        if (error) {
            OstrelAnalyticsLog().Error("The event cache could not be removed: {}", error.message());
        }
    }
    if (reopen) {
        OpenStore();
    }
}

void OstrelAnalytics::OnApplicationPause(bool paused) {
    if (ended_) {
        return;
    }
    // Saved on the way into the background, since a paused app may be ended without a further
    // call.
    if (paused) {
        preferences_.Save();
    }
    delegated_->OnApplicationPause(paused);
}

void OstrelAnalytics::OnApplicationQuit() {
    if (ended_) {
        return;
    }
    // Set before anything else, so that events pushed while the implementation shuts down are
    // dropped and a second call, such as the destructor's, returns at once.
    ended_ = true;
    preferences_.Save();
    delegated_->OnEnd();
    // Its timers and runs end here, while the store and the client they use still exist.
    delegated_.reset();
    // Keeps delegated_ non-null, since Upload, StopSDK and others use it without testing ended_.
    delegated_ = std::make_unique<OstrelAnalyticsNonTracking>(*this);
}

}  // namespace tobrins::analytics
