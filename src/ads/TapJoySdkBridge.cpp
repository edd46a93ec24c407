/*
 * Drives the Tapjoy SDK and turns its callbacks into streams. Initialize registers the listener
 * and connects; a successful connection requests content for the current placement, and
 * isContentReady_ follows the answers. TryShowPlacement shows that content, and its dismissal asks
 * for the balance and requests new content. Earned currency passes a bounds check and the verifier
 * before it reaches rewarded_. A change of placement name restarts the request at once.
 */
#include "ads/TapJoySdkBridge.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "ads/IOfferwallRewardVerifier.h"
#include "ads/ITapJoyNativeSdk.h"
#include "ads/ITapJoyPlacement.h"
#include "ads/OfferwallPayout.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"

namespace tobrins::ads {

TapJoySdkBridge::TapJoySdkBridge(ITapJoyNativeSdk& sdk, IOfferwallRewardVerifier& verifier,
                                 std::string sdkKey)
    : sdk_(sdk), verifier_(verifier), sdkKey_(std::move(sdkKey)) {}

TapJoySdkBridge::~TapJoySdkBridge() {
    // The SDK was given a reference to this object and must not call it once it is gone.
    sdk_.RemoveListener(*this);
}

void TapJoySdkBridge::Log(std::string_view message, TapJoyLogLevel level) {
    platform::log::LogLevel logLevel = platform::log::LogLevel::Log;
    switch (level) {
        case TapJoyLogLevel::Debug:
            break;
        case TapJoyLogLevel::Warning:
            logLevel = platform::log::LogLevel::Warning;
            break;
        case TapJoyLogLevel::Error:
            logLevel = platform::log::LogLevel::Error;
            break;
        default:
            // Thrown before the enabled check, so a bad level is reported even when logging is
            // off.
            throw std::out_of_range("loglevel");
    }
    // The text is formatted just for an enabled level, which spares the work otherwise.
    if (platform::log::Logger::IsEnabled(logLevel)) {
        platform::log::Logger::Write(logLevel, fmt::format("TapJoy bridge> {}", message));
    }
}

void TapJoySdkBridge::Initialize() {
    Log("Initialize", TapJoyLogLevel::Debug);
    // Start-up initialises the offerwalls twice; each callback must still arrive once.
    sdk_.RemoveListener(*this);
    sdk_.AddListener(*this);
    Log("Try Connect", TapJoyLogLevel::Debug);
    sdk_.Connect(sdkKey_, connectFlags_);
}

void TapJoySdkBridge::OnConnectSuccess() {
    Log("connect success", TapJoyLogLevel::Debug);
    isConnected_ = true;
    // The request goes out before subscribers hear of the connection, so they find the content
    // already being asked for.
    RequestContent();
    connected_.OnNext({});
}

void TapJoySdkBridge::OnConnectWarning(int code, const std::string& message) {
    Log(fmt::format("Connect warning: {} {}", code, message), TapJoyLogLevel::Debug);
}

void TapJoySdkBridge::OnConnectFailure(int code, const std::string& message) {
    // Codes 0 and 3 are the passing ones (no network, say); the rest mean the setup is wrong.
    const bool passing = code == 0 || code == 3;
    Log(fmt::format("Connect failed: {} {}", code, message),
        passing ? TapJoyLogLevel::Warning : TapJoyLogLevel::Error);
}

void TapJoySdkBridge::RequestContent() {
    // Readiness of the previous placement must not carry over: TryShowPlacement would otherwise
    // try to show the new placement before its content arrived.
    isContentReady_.SetValue(false);
    placement_ = sdk_.CreatePlacement(currentPlacementName_);
    Log("RequestContent start for placement " + currentPlacementName_, TapJoyLogLevel::Debug);
    // If no placement was created, the ready flag stays false and TryShowPlacement answers with a
    // failure.
    if (placement_) {
        placement_->RequestContent();
    }
}

void TapJoySdkBridge::UpdatePlacement(const std::string& placementName) {
    // Asking again for the same name would reset the ready flag and throw away content that may
    // already be loaded.
    if (placementName == currentPlacementName_) {
        return;
    }
    currentPlacementName_ = placementName;
    RequestContent();
}

void TapJoySdkBridge::OnRequestSuccess(const ITapJoyPlacement& placement) {
    Log("Placement request succeeded.", TapJoyLogLevel::Debug);
    // A successful request does not by itself mean there is content to show, so the placement's
    // own flag decides.
    isContentReady_.SetValue(placement.IsContentReady());
}

void TapJoySdkBridge::OnRequestFailure(const ITapJoyPlacement& placement, const std::string& error) {
    // Recognised by the wording of the error: a text containing "network error" is logged as a
    // warning, other failures as errors.
    const bool offline = error.find("network error") != std::string::npos;
    Log("Placement request failed: " + error, offline ? TapJoyLogLevel::Warning : TapJoyLogLevel::Error);
    isContentReady_.SetValue(placement.IsContentReady());
}

void TapJoySdkBridge::OnContentReady(const ITapJoyPlacement& placement) {
    Log("Placement content is ready.", TapJoyLogLevel::Debug);
    ready_.OnNext(placement.Name());
    isContentReady_.SetValue(placement.IsContentReady());
}

void TapJoySdkBridge::TryShowPlacement() {
    // Sent for each attempt, including one that fails below. When content is shown, the answer on
    // showed_ comes later from OnContentShow.
    showCalling_.OnNext({});
    if (isContentReady_.Value() && placement_) {
        placement_->ShowContent();
        return;
    }
    Log("Placement is not ready or not created " + currentPlacementName_, TapJoyLogLevel::Error);
    // The caller waits for this answer to let the player go on.
    showed_.OnNext(TapJoyResultData{false, 0, currentPlacementName_});
}

void TapJoySdkBridge::OnContentShow(const ITapJoyPlacement& placement) {
    Log("Placement content is shown.", TapJoyLogLevel::Debug);
    showed_.OnNext(TapJoyResultData{true, 0, placement.Name()});
    // The shown content is used up; the flag can turn true again once a new request is answered.
    isContentReady_.SetValue(false);
}

void TapJoySdkBridge::OnContentDismiss(const ITapJoyPlacement& placement) {
    Log("Placement content is dismissed.", TapJoyLogLevel::Debug);
    // The request below may replace the placement the SDK called about.
    const std::string name = placement.Name();
    GetCurrencyBalance();
    RequestContent();
    // Sent last, so subscribers already see the ready flag reset and a new request under way.
    closed_.OnNext(name);
}

// A dismissal followed by a return to the application within the four-second delay leads to one
// balance request, not two. The check also keeps a waiting task in balanceRequest_ from being
// replaced.
void TapJoySdkBridge::GetCurrencyBalance() {
    if (balanceRequestPending_) {
        return;
    }
    balanceRequest_ = RequestBalanceLater();
}

platform::task::Task<> TapJoySdkBridge::RequestBalanceLater() {
    // Cleared however the wait ends, so a wait cut short by the loop going away does not block
    // every later request.
    struct PendingMark {
        bool& pending;
        explicit PendingMark(bool& flag) : pending(flag) { pending = true; }
        ~PendingMark() { pending = false; }
        PendingMark(const PendingMark&) = delete;
        PendingMark& operator=(const PendingMark&) = delete;
    };
    // Lives until the coroutine's frame ends, so the mark covers both the delay and the SDK call
    // after it.
    const PendingMark mark(balanceRequestPending_);
    // Real time: the wall may be shown while the game's time stands still.
    co_await platform::task::Delay(kBalanceRequestDelaySeconds, platform::task::DelayType::Realtime);
    sdk_.GetCurrencyBalance();
}

void TapJoySdkBridge::OnApplicationPause(bool paused) {
    // Coming back from the background may follow an offer completed elsewhere, so the balance is
    // asked for again; before a connection there is nothing to ask.
    if (!paused && isConnected_) {
        GetCurrencyBalance();
    }
}

void TapJoySdkBridge::OnEarnedCurrency(const std::string& /*currencyName*/, std::int32_t amount) {
    Log(fmt::format("OnEarnedCurrency: {}", amount), TapJoyLogLevel::Debug);
    const OfferwallPayout payout = OfferwallPayout::OfAmount(amount);
    // An amount outside the bounds stops here and never reaches the verifier.
    if (!payout.IsOk()) {
        Log(fmt::format("Earned currency of {} is out of bounds, not credited", amount),
            TapJoyLogLevel::Error);
        return;
    }
    verifier_.Verify(
        OfferwallRewardClaim{"Tapjoy", payout.amount},
        [this, alive = std::weak_ptr<bool>(alive_), amount](bool confirmed) {
            if (alive.expired()) {
                return;
            }
            if (!confirmed) {
                Log(fmt::format("Earned currency of {} was not confirmed; nothing is credited", amount),
                    TapJoyLogLevel::Warning);
                return;
            }
            rewarded_.OnNext(amount);
        });
}

void TapJoySdkBridge::SetMaxLevel(int level) {
    sdk_.SetMaxLevel(level);
}

void TapJoySdkBridge::SetUserSegment(TapJoyUserSegment segment) {
    sdk_.SetUserSegment(segment);
}

}  // namespace tobrins::ads
