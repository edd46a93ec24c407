#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/ITapJoyListener.h"
#include "ads/ITapJoySdk.h"
#include "ads/TapJoyLogLevel.h"
#include "ads/TapJoyUserSegment.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

class IOfferwallRewardVerifier;
class ITapJoyNativeSdk;
class ITapJoyPlacement;

// The Tapjoy offerwall over its SDK: connects, keeps the content of the current placement
// requested, shows it when it is ready and turns the SDK's callbacks into streams. Earned currency
// is credited on OnRewardedStream only once the verifier confirms it; the SDK's callback alone
// could be forged.
class TapJoySdkBridge final : public ITapJoySdk, public ITapJoyListener {
public:
    // How long after a dismissal the balance is asked for, so the SDK has heard of the offer.
    static constexpr double kBalanceRequestDelaySeconds = 4.0;

    TapJoySdkBridge(ITapJoyNativeSdk& sdk, IOfferwallRewardVerifier& verifier, std::string sdkKey);
    ~TapJoySdkBridge() override;
    TapJoySdkBridge(const TapJoySdkBridge&) = delete;
    TapJoySdkBridge& operator=(const TapJoySdkBridge&) = delete;

    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsContentReady() const override {
        return isContentReady_;
    }
    platform::reactive::Observable<std::int32_t> OnRewardedStream() const override { return rewarded_; }
    platform::reactive::Observable<TapJoyResultData> OfferWallShowedStream() const override {
        return showed_;
    }
    platform::reactive::Observable<std::string> OfferWallClosedStream() const override { return closed_; }
    const std::string& CurrentPlacementName() const override { return currentPlacementName_; }
    bool IsConnected() const override { return isConnected_; }
    void Initialize() override;
    void TryShowPlacement() override;
    void UpdatePlacement(const std::string& placementName) override;
    // Asks the SDK for the balance after kBalanceRequestDelaySeconds; while one request waits,
    // further calls do nothing.
    void GetCurrencyBalance() override;

    platform::reactive::Observable<std::string> OfferWallReadyStream() const { return ready_; }
    platform::reactive::Observable<platform::reactive::Unit> OfferWallShowCallingStream() const {
        return showCalling_;
    }
    platform::reactive::Observable<platform::reactive::Unit> ConnectedStream() const { return connected_; }
    void SetMaxLevel(int level);
    void SetUserSegment(TapJoyUserSegment segment);

    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    void OnConnectSuccess() override;
    void OnConnectWarning(int code, const std::string& message) override;
    void OnConnectFailure(int code, const std::string& message) override;
    void OnRequestSuccess(const ITapJoyPlacement& placement) override;
    void OnRequestFailure(const ITapJoyPlacement& placement, const std::string& error) override;
    void OnContentReady(const ITapJoyPlacement& placement) override;
    void OnContentShow(const ITapJoyPlacement& placement) override;
    void OnContentDismiss(const ITapJoyPlacement& placement) override;
    void OnEarnedCurrency(const std::string& currencyName, std::int32_t amount) override;

    // "TapJoy bridge> " and the message at the level; a level outside the enumeration throws
    // std::out_of_range.
    static void Log(std::string_view message, TapJoyLogLevel level);

private:
    void RequestContent();
    platform::task::Task<> RequestBalanceLater();

    ITapJoyNativeSdk& sdk_;
    IOfferwallRewardVerifier& verifier_;
    std::string sdkKey_;
    std::map<std::string, std::string> connectFlags_;
    std::shared_ptr<ITapJoyPlacement> placement_;
    std::string currentPlacementName_ = TapJoyPlacementNames::PlacementBasic;
    bool isConnected_ = false;
    bool balanceRequestPending_ = false;

    platform::reactive::Subject<std::string> ready_;
    platform::reactive::Subject<TapJoyResultData> showed_;
    platform::reactive::Subject<platform::reactive::Unit> showCalling_;
    platform::reactive::Subject<std::string> closed_;
    platform::reactive::Subject<platform::reactive::Unit> connected_;
    platform::reactive::Subject<std::int32_t> rewarded_;
    platform::reactive::ReactiveProperty<bool> isContentReady_{false};

    // A confirmation that arrives after the bridge is gone credits nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last, so the waiting request goes before anything it touches.
    platform::task::Task<> balanceRequest_;
};

}  // namespace tobrins::ads
