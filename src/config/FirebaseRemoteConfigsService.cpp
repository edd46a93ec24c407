/*
 * Drives a remote config client through start-up, periodic fetches and activations. Initialize
 * prepares the client, does the first activation, then hooks up the pause event and the timer.
 * Both lead to FetchDataAsync, the single gate that decides from shared flags whether a fetch may
 * start. Fetching and activating are separate steps: fetched values show up in GetValue after an
 * ActivateConfigs that finds the last fetch successful. Work that nobody awaits is kept in
 * background_, so it ends with the service at the latest.
 */
#include "config/FirebaseRemoteConfigsService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/ExceptionExtensions.h"
#include "common/IInternetReachability.h"
#include "config/AppConfigProvider.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/task/DelayType.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog kFirebaseRemoteConfigsLog{"Firebase Remote Configs"};

}  // namespace

// The four arguments are kept as references, so their objects have to outlive the service; the
// destructor still uses applicationPause.
FirebaseRemoteConfigsService::FirebaseRemoteConfigsService(
    const common::IInternetReachability& connectionChecker, platform::reactive::Event<bool>& applicationPause,
    const AppConfigProvider& appConfigProvider, IRemoteConfigClient& client)
    : connectionChecker_(connectionChecker),
      applicationPause_(applicationPause),
      appConfigProvider_(appConfigProvider),
      client_(client) {}

// The order matters: Dispose sets disposed_ and removes the pause handler first, so a coroutine
// that the cancellation wakes finds the service closed and no new background work comes from a
// resume. The remaining tasks are dropped last.
FirebaseRemoteConfigsService::~FirebaseRemoteConfigsService() {
    Dispose();
    lifetime_.Cancel();
    background_.clear();
}

platform::task::Task<> FirebaseRemoteConfigsService::Initialize(
    std::shared_ptr<const FirebaseInitialArgument> argument) {
    int dependencies = 0;
    try {
        dependencies = co_await client_.CheckAndFixDependencies();
    } catch (...) {
        // A throwing check becomes a nonzero code, so it takes the same logging path as a reported
        // failure. Neither stops the start-up.
        dependencies = -1;
    }
    if (dependencies != 0) {
        kFirebaseRemoteConfigsLog.Error("Couldn't resolve all Firebase dependencies: {}", dependencies);
    }
    const AppConfig& config = appConfigProvider_.Config();
    // The defaults and the settings have their own try blocks, so a failure in one is logged and
    // the other is still applied.
    try {
        co_await client_.SetDefaults(config.RemoteConfigsDefaultParams);
    } catch (...) {
        kFirebaseRemoteConfigsLog.Warning("Setting the defaults failed: {}",
                                          platform::log::ExceptionMessage(std::current_exception()));
    }
    try {
        co_await client_.SetSettings(GetRemoteConfigsSettings());
    } catch (...) {
        kFirebaseRemoteConfigsLog.Warning("Setting the client settings failed: {}",
                                          platform::log::ExceptionMessage(std::current_exception()));
    }
    // The sequential path awaits the fetch, so when it succeeds the new values are active before
    // Initialize ends. The other path awaits the activation and leaves the fetch running.
    if (argument != nullptr && argument->IsSequential) {
        co_await FetchAndActivate(true);
    } else {
        co_await ActivatePreviousAndFetchNew();
    }
    // Dispose may have run during the awaits above. Adding the handler or the timer after it would
    // leave them registered on a closed service.
    if (disposed_) {
        co_return;
    }
    pauseToken_ = applicationPause_.Add([this](bool isPaused) { CheckOnPause(isPaused); });
    // Read once: a later application config changes the period only at the next start.
    const std::int64_t period = appConfigProvider_.Config().RemoteConfigsForceUpdateCheckInMinutes;
    if (period <= 0) {
        kFirebaseRemoteConfigsLog.Warning(
            "The period of the timed fetch is {} minutes; values are fetched only at start-up and on resume",
            period);
    } else {
        timer_ = RunTimer(std::chrono::minutes(period), lifetime_.Token());
    }
}

// The delay comes first because Initialize has just fetched. The period has to be positive, which
// the caller checks: with zero the loop would fetch again without a pause. A period of 15 minutes
// gives a delay of 900 seconds.
platform::task::Task<> FirebaseRemoteConfigsService::RunTimer(std::chrono::minutes period,
                                                              platform::task::CancellationToken token) {
    const double seconds = std::chrono::duration<double>(period).count();
    while (!token.IsCancellationRequested()) {
        co_await platform::task::Delay(seconds, platform::task::DelayType::Realtime, token);
        co_await FetchDataAsyncAndActivate();
    }
}

RemoteValue FirebaseRemoteConfigsService::GetValue(const std::string& key) const {
    try {
        return client_.GetValue(key);
    } catch (const std::exception& error) {
        kFirebaseRemoteConfigsLog.Error(
            "Cannot get value from Firebase Remote Configs: {}. Returning empty value.", error.what());
    } catch (...) {
        kFirebaseRemoteConfigsLog.Error(
            "Cannot get value from Firebase Remote Configs: unknown error. "
            "Returning empty value.");
    }
    return RemoteValue{};
}

// `value` is overwritten even when the result is false. A client failure also ends in false, since
// GetValue then returns an empty value that is not Remote.
bool FirebaseRemoteConfigsService::TryGetRemoteValue(const std::string& key, RemoteValue& value) const {
    value = GetValue(key);
    return value.Source == RemoteValueSource::Remote;
}

// The activation runs from the completion callback, so a skipped fetch activates nothing. The
// callback cannot await, hence StartBackground; the returned task may end before the activation
// does.
platform::task::Task<> FirebaseRemoteConfigsService::FetchDataAsyncAndActivate() {
    co_await FetchDataAsync([this] { StartBackground(ActivateConfigs()); }, true);
}

platform::task::Task<> FirebaseRemoteConfigsService::FetchDataAsync(std::function<void()> onFetchComplete,
                                                                    bool noNeedToWait) {
    const bool reachable = connectionChecker_.IsInternetReachable();
    // Being offline ends the call here only for callers that do not wait. The three flags refuse
    // the fetch for everyone.
    if ((noNeedToWait && !reachable) || fetchInProgress_ || gamePaused_ || disposed_) {
        co_return;
    }
    if (!reachable) {
        // One fetch waiting for the network is enough; it holds no other fetch back meanwhile.
        if (waitingForNetwork_) {
            co_return;
        }
        waitingForNetwork_ = true;
        // Remembers how many fetches had ended before the wait. With 3 here and a timed fetch
        // ending meanwhile, the counter reads 4 and the waiting call returns without fetching
        // again. Fetches that ended with an error count too.
        const std::uint64_t fetchesBefore = fetchesCompleted_;
        try {
            co_await platform::task::WaitUntil([this] { return connectionChecker_.IsInternetReachable(); },
                                               lifetime_.Token());
        } catch (...) {
            // Without this reset a cancelled wait would block later calls from waiting for the
            // network.
            waitingForNetwork_ = false;
            throw;
        }
        waitingForNetwork_ = false;
        // A fetch that found the network up while this one waited brought the values already.
        if (fetchInProgress_ || gamePaused_ || disposed_ || fetchesCompleted_ != fetchesBefore) {
            co_return;
        }
    }
    // Set without a suspension since the last check of the flag, so no second fetch can slip in
    // between.
    fetchInProgress_ = true;
    co_await FetchFromClient(std::move(onFetchComplete));
    fetchInProgress_ = false;
}

platform::task::Task<> FirebaseRemoteConfigsService::FetchFromClient(std::function<void()> onFetchComplete) {
    try {
        co_await client_.Fetch(GetCacheExpiration());
    } catch (const platform::task::OperationCanceledException&) {
        // A cancelled fetch releases the flag but is neither counted nor reported to the callback,
        // unlike one that ended with another error.
        fetchInProgress_ = false;
        throw;
    } catch (...) {
        // The outcome is read later from the last fetch status.
        kFirebaseRemoteConfigsLog.Log("The fetch ended with an error: {}",
                                      platform::log::ExceptionMessage(std::current_exception()));
    }
    // Cleared before the callback, which therefore sees the fetch as finished.
    fetchInProgress_ = false;
    ++fetchesCompleted_;
    if (onFetchComplete) {
        onFetchComplete();
    }
}

// Unlike FetchDataAsyncAndActivate, this activates even when the fetch was skipped, and it awaits
// the activation.
platform::task::Task<> FirebaseRemoteConfigsService::FetchAndActivate(bool noNeedToWait) {
    co_await FetchDataAsync({}, noNeedToWait);
    co_await ActivateConfigs();
}

// What the background fetch brings is not activated here, as it gets no callback; it waits for a
// later activation, such as the next resume.
platform::task::Task<> FirebaseRemoteConfigsService::ActivatePreviousAndFetchNew() {
    co_await ActivateConfigs();
    StartBackground(FetchDataAsync({}, false));
}

platform::task::Task<> FirebaseRemoteConfigsService::ActivateConfigs() {
    // A status that cannot be read counts as Failure, so nothing is activated on an unknown
    // outcome.
    RemoteFetchStatus status = RemoteFetchStatus::Failure;
    try {
        status = client_.LastFetchStatus();
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                         "ActivateConfigs lastFetchStatus error.");
        status = RemoteFetchStatus::Failure;
    }
    if (status != RemoteFetchStatus::Success) {
        kFirebaseRemoteConfigsLog.Log("{} was unsuccessful\nLastFetchStatus: {}", "ActivateConfigs",
                                      ToString(status));
        co_return;
    }
    try {
        co_await client_.Activate();
    } catch (const platform::task::OperationCanceledException&) {
        throw;
    } catch (...) {
        kFirebaseRemoteConfigsLog.Warning("The activation ended with an error: {}",
                                          platform::log::ExceptionMessage(std::current_exception()));
    }
    // Checked again because Dispose may have run while the activation was pending.
    if (!disposed_) {
        onUpdateSubject_.OnNext();
    }
}

void FirebaseRemoteConfigsService::CheckOnPause(bool isPaused) {
    // The flag has to change before the background work starts: FetchDataAsync refuses to fetch
    // while it is still true. Pausing does not stop a fetch already running.
    gamePaused_ = isPaused;
    if (!isPaused) {
        StartBackground(ActivatePreviousAndFetchNew());
    }
}

void FirebaseRemoteConfigsService::StartBackground(platform::task::Task<> task) {
    // Finished tasks are removed here, at the next start, rather than when they end. A task that
    // is already complete on arrival is not stored.
    std::erase_if(background_, [](const platform::task::Task<>& running) { return running.IsCompleted(); });
    if (!task.IsCompleted()) {
        background_.push_back(std::move(task));
    }
}

RemoteConfigSettings FirebaseRemoteConfigsService::GetRemoteConfigsSettings() const {
    const AppConfig& config = appConfigProvider_.Config();
    return RemoteConfigSettings{config.RemoteConfigsFetchTimeoutInMilliseconds,
                                config.RemoteConfigsMinimumFetchInternalInMilliseconds};
}

// A negative setting is raised to zero: -5 gives 0 minutes, 30 stays 30. This value is in minutes,
// while the client settings above are in milliseconds.
std::chrono::minutes FirebaseRemoteConfigsService::GetCacheExpiration() const {
    return std::chrono::minutes(
        std::max<std::int64_t>(0, appConfigProvider_.Config().RemoteConfigsCacheExpirationTimeInMinutes));
}

void FirebaseRemoteConfigsService::DebugCachedData() const {
    const std::vector<std::string> keys = client_.Keys();
    std::string list;
    for (const std::string& key : keys) {
        list += ' ' + key + ',';
    }
    kFirebaseRemoteConfigsLog.Log("All keys what you can get: {}", list);
    std::string values;
    for (const std::string& key : keys) {
        // Goes through GetValue, so a key the client fails on is listed with an empty value and
        // the rest still follow.
        const RemoteValue value = GetValue(key);
        values += key + ": " + value.Text + ". ValueSource: " + ToString(value.Source) + "\n";
    }
    platform::log::Logger::Log("Firebase Remote Configs>{}", values);
}

// Can be called repeatedly, as the destructor does after an explicit call: resetting the token
// keeps the handler from being removed twice. lifetime_ is not cancelled here, so running
// background tasks go on, but disposed_ keeps them from starting a fetch or announcing an update.
void FirebaseRemoteConfigsService::Dispose() {
    disposed_ = true;
    timer_ = {};
    if (pauseToken_ != platform::reactive::Event<bool>::kNoToken) {
        applicationPause_.Remove(pauseToken_);
        pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    }
}

}  // namespace tobrins::config
