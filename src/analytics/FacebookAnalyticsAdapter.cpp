/*
 * Forwards marketing events and purchases to the bridge over the social SDK. The SDK is started
 * late: the bridge is initialised when the app loses focus, not when this module is. Both send
 * methods therefore ask the bridge first and drop what comes too early, with an error in the log.
 * The module's own initialised signal says nothing of whether the SDK runs.
 */
#include "analytics/FacebookAnalyticsAdapter.h"

#include "analytics/AnalyticsMarketingNames.h"
#include "analytics/FacebookSdkBridge.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

FacebookAnalyticsAdapter::FacebookAnalyticsAdapter(const AnalyticsConfig& config, FacebookSdkBridge& bridge,
                                                   platform::reactive::Event<bool>* applicationFocus)
    : config_(config), bridge_(bridge), applicationFocus_(applicationFocus) {}

FacebookAnalyticsAdapter::~FacebookAnalyticsAdapter() {
    // The subscription lasts as long as the adapter: the bridge it calls may go with it.
    if (applicationFocus_ != nullptr && focusToken_ != 0) {
        applicationFocus_->Remove(focusToken_);
    }
}

platform::task::Task<> FacebookAnalyticsAdapter::Initialize() {
    // A token of 0 means no subscription, so a repeated call adds no second handler.
    if (applicationFocus_ != nullptr && focusToken_ == 0) {
        focusToken_ = applicationFocus_->Add([this](bool hasFocus) {
            // This runs at each focus loss; once the SDK is up, the bridge only activates the app
            // again.
            if (!hasFocus) {
                bridge_.Initialize();
            }
        });
    }
    co_await platform::task::Task<>::FromResult();
    initialized_.OnNext();
}

void FacebookAnalyticsAdapter::SendEvent(AnalyticsEventInfo& eventInfo) {
    if (!bridge_.IsInitialized()) {
        platform::log::Logger::Error("FacebookSDK is not initialized!");
        return;
    }
    // An empty name drops the event without a log line.
    const std::string name = AnalyticsMarketingNames::FacebookName(config_, eventInfo.Name);
    if (!name.empty()) {
        bridge_.SendEvent(name);
    }
}

void FacebookAnalyticsAdapter::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    if (!bridge_.IsInitialized()) {
        platform::log::Logger::Error("FacebookSDK is not initialized!");
        return;
    }
    platform::log::Logger::Log("<color=blue>FB Event: purchase");
    bridge_.SendPurchaseEvent(eventInfo.LocalizedPrice(), eventInfo.IsoCurrency(),
                              {{"item_package", eventInfo.ItemId()}});
}

}  // namespace tobrins::analytics
