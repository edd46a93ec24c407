#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "analytics/IAnalytics.h"
#include "platform/reactive/CompositeDisposable.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics {

// Base of the groups of game events. A group subscribes in Subscribe when it is started
// (Initialize), hears OnAnaliticsInitilized only if it was started before the analytics finished
// starting, and ends every subscription in Dispose; it builds its events and sends them through here.
//
// A group's handlers run through Guard: a handler that throws is logged with the group's name and
// only that one event is lost; the group and the stream it listens to go on.
class AnalyticsEventBase {
public:
    explicit AnalyticsEventBase(IAnalytics& analytics, std::string groupName = "AnalyticsEvents")
        : analytics_(&analytics), groupName_(std::move(groupName)) {}
    virtual ~AnalyticsEventBase() = default;

    virtual void Initialize();
    virtual void Dispose();

    const std::string& GroupName() const { return groupName_; }

    // Whether a once-only event of that key was sent already (for the life of the saved data).
    static bool WasSent(const userdata::StatisticsData& statistics, std::string_view key);
    // Notes a once-only event as sent; the statistics record is written at its next save.
    static void MarkSent(userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                         const std::string& key);

protected:
    AnalyticsEventBase(const AnalyticsEventBase&) = delete;
    AnalyticsEventBase& operator=(const AnalyticsEventBase&) = delete;

    virtual void OnAnaliticsInitilized(platform::reactive::CompositeDisposable& disposable);
    virtual void Subscribe(platform::reactive::CompositeDisposable& disposable);
    virtual void Unsubscribe();

    // The analytics may add the common fields on the way, so it is handed the event itself.
    void Send(AnalyticsEventInfo& eventInfo) const { analytics_->SendEvent(eventInfo); }
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) const {
        analytics_->SendPurchaseEvent(eventInfo);
    }

    // Runs one handler's work; an exception is logged with the group's name and the handler's.
    template <typename Action>
    void Guard(std::string_view handler, Action&& action) const {
        try {
            std::forward<Action>(action)();
        } catch (const std::exception& exception) {
            LogHandlerFailure(handler, exception.what());
        } catch (...) {
            LogHandlerFailure(handler, "unknown exception");
        }
    }

    platform::reactive::CompositeDisposable& Subscriptions() { return disposable_; }

private:
    void LogHandlerFailure(std::string_view handler, std::string_view what) const;

    IAnalytics* analytics_;
    std::string groupName_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::analytics
