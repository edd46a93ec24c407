/*
 * Runs the life cycle of a group of events. Initialize collects the group's subscriptions in one
 * composite, and Dispose calls the group's own hook before clearing it. The hooks defined here do
 * nothing, so a group overrides just those it needs. The once-only helpers keep their keys in the
 * statistics record.
 */
#include "analytics/AnalyticsEventBase.h"

#include <algorithm>

#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"

namespace tobrins::analytics {

void AnalyticsEventBase::Initialize() {
    Subscribe(disposable_);
    disposable_.Add(
        analytics_->AnaliticsInitilizedStream().Subscribe([this](const platform::reactive::Unit&) {
            Guard("OnAnaliticsInitilized", [this] { OnAnaliticsInitilized(disposable_); });
        }));
}

void AnalyticsEventBase::Dispose() {
    // Unsubscribe is overridable and may throw; the composite is cleared on both paths, and the
    // caller still sees the exception.
    try {
        Unsubscribe();
    } catch (...) {
        disposable_.Clear();
        throw;
    }
    disposable_.Clear();
}

void AnalyticsEventBase::OnAnaliticsInitilized(platform::reactive::CompositeDisposable&) {}

void AnalyticsEventBase::Subscribe(platform::reactive::CompositeDisposable&) {}

void AnalyticsEventBase::Unsubscribe() {}

bool AnalyticsEventBase::WasSent(const userdata::StatisticsData& statistics, std::string_view key) {
    const auto& sent = statistics.SentAnalyticsEvents;
    return std::find(sent.begin(), sent.end(), key) != sent.end();
}

void AnalyticsEventBase::MarkSent(userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                  const std::string& key) {
    // A known key returns before ReadWrite, so a repeat neither stores a duplicate nor requests a
    // save.
    if (WasSent(statistics.ReadOnly(), key)) {
        return;
    }
    statistics.ReadWrite().SentAnalyticsEvents.push_back(key);
    statistics.RequestSave();
}

void AnalyticsEventBase::LogHandlerFailure(std::string_view handler, std::string_view what) const {
    platform::log::Logger::Error("{}.{} failed, its event is skipped: {}", groupName_, handler, what);
}

}  // namespace tobrins::analytics
