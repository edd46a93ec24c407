#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/IAsyncInitializable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/sdk/StoreTypes.h"
#include "platform/task/Task.h"
#include "shop/IAPLoaderInitialArguments.h"

namespace tobrins::common {
class ErrorReporter;
class IInternetReachability;
class SecondTickerService;
}  // namespace tobrins::common

namespace tobrins::shop {

class IAPConfig;
class IAPManager;

// Starts the store at start-up and, for as long as it fails, again five seconds after each
// failure. The first failure that looks like a real fault (online, and not just "purchasing
// unavailable") is reported once; the others are logged, each reason once in a row.
class IAPLoader final : public common::IAsyncInitializable<IAPLoaderInitialArguments> {
public:
    static constexpr int InitializationRestartDelaySec = 5;
    static constexpr const char* ErrorGroup = "IAP Initialization";

    // The catalogue as loaded now; null when there is none (nothing is then registered).
    using CatalogueSource = std::function<const IAPConfig*()>;

    // errors takes the reports while the arguments give no analytics controller that runs.
    IAPLoader(CatalogueSource catalogue, IAPManager& iapManager, common::SecondTickerService& secondTicker,
              const common::IInternetReachability& connection, common::ErrorReporter& errors);
    ~IAPLoader() override;
    IAPLoader(const IAPLoader&) = delete;
    IAPLoader& operator=(const IAPLoader&) = delete;

    // Starts the store and returns; the start-up does not wait for the store's answer.
    platform::task::Task<> Initialize(std::shared_ptr<const IAPLoaderInitialArguments> arguments) override;

    bool IsErrorReported() const { return isErrorReported_; }
    // Seconds left before the next attempt; 0 while none is waiting.
    int RestartTime() const { return restartTime_; }

private:
    void OnInitializationComplete();
    void OnInitializationFailed(platform::sdk::InitializationFailureReason reason);
    void OnSecondPassed();
    void Unsubscribe();
    void ReportError(const std::string& reason);

    CatalogueSource catalogue_;
    IAPManager& iapManager_;
    common::SecondTickerService& secondTicker_;
    const common::IInternetReachability& connection_;
    common::ErrorReporter& errors_;
    std::shared_ptr<const IAPLoaderInitialArguments> arguments_;
    platform::reactive::SerialDisposable serialDisposable_;
    platform::reactive::Event<>::Token completeToken_ = platform::reactive::Event<>::kNoToken;
    platform::reactive::Event<platform::sdk::InitializationFailureReason>::Token failedToken_ =
        platform::reactive::Event<platform::sdk::InitializationFailureReason>::kNoToken;
    int restartTime_ = 0;
    bool isErrorReported_ = false;
    std::optional<platform::sdk::InitializationFailureReason> lastLoggedReason_;
};

}  // namespace tobrins::shop
