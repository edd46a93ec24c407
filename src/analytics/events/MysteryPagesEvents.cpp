/*
 * Reports the highest milestone that a lifetime total reaches, and keeps totals that arrive
 * without a connection for later. Initialize builds the milestone list first; live totals and kept
 * ones then take the same path, from the connection check through the lookup to the sent mark and
 * the event. An empty milestone list doubles as the sign that this install takes no part.
 */
#include "analytics/events/MysteryPagesEvents.h"

#include <algorithm>
#include <utility>

#include "common/BigIntExtensions.h"

namespace tobrins::analytics::events {

MysteryPagesEvents::MysteryPagesEvents(IAnalytics& analytics,
                                       userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                       userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                       MysteryPagesEventsSources sources)
    : AnalyticsEventBase(analytics, "MysteryPagesEvents"),
      statistics_(statistics),
      persistent_(persistent),
      sources_(std::move(sources)) {}

void MysteryPagesEvents::Initialize() {
    if (statistics_.ReadOnly().AppInstallVersionObject() < MinimumVersionForSend) {
        return;
    }
    // Cleared so that a second Initialize does not list the milestones twice.
    eventNames_.clear();
    for (const std::int32_t count : {10, 15, 20, 25, 50, 100, 150, 200, 250, 300, 500, 1000}) {
        AddCountEventName(count);
    }
    // A strict ordering by count: equal counts compare equal.
    std::stable_sort(eventNames_.begin(), eventNames_.end(),
                     [](const NameByCount& a, const NameByCount& b) { return a.Count < b.Count; });
    AnalyticsEventBase::Initialize();
    CheckCashedEvent();
}

void MysteryPagesEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(
        sources_.LifetimeValueChanged.Subscribe([this](const platform::numeric::BigInteger& total) {
            Guard("OnLifetimeValueChanged", [&] { OnLifetimeValueChanged(total); });
        }));
    disposable.Add(sources_.ConnectionStatusChanged.Subscribe([this](bool reachable) {
        if (reachable) {
            Guard("CheckCashedEvent", [this] { CheckCashedEvent(); });
        }
    }));
}

// The name is both the event's name and the key of its sent mark, so a change in how ToReadable
// writes a count would make a milestone already sent look new.
void MysteryPagesEvents::AddCountEventName(std::int32_t count) {
    const platform::numeric::BigInteger amount(count);
    eventNames_.push_back({amount, "MysteryPages_" + common::BigIntExtensions::ToReadable(amount)});
}

void MysteryPagesEvents::CheckCashedEvent() {
    if (eventNames_.empty() || !sources_.IsInternetReachable()) {
        return;
    }
    // Taken out first: a total that meets a lost connection on the way is kept again.
    std::vector<platform::numeric::BigInteger> cached =
        persistent_.ReadOnly().CashedInOfflineEvents().MysteryPages;
    if (cached.empty()) {
        return;
    }
    persistent_.ReadWrite().CashedInOfflineEvents.MysteryPages.clear();
    persistent_.RequestSave();
    // Replayed in the order they were kept: 12 and then 27 send the milestones 10 and 25, unless
    // those were sent before.
    for (const platform::numeric::BigInteger& total : cached) {
        Guard("CheckCashedEvent", [&] { OnLifetimeValueChanged(total); });
    }
}

void MysteryPagesEvents::OnLifetimeValueChanged(const platform::numeric::BigInteger& total) {
    if (!sources_.IsInternetReachable()) {
        persistent_.ReadWrite().CashedInOfflineEvents.MysteryPages.push_back(total);
        persistent_.RequestSave();
        return;
    }
    const NameByCount* milestone = TryGetNameByCount(total);
    if (milestone == nullptr) {
        return;
    }
    MarkSent(statistics_, milestone->Name);
    AnalyticsEventInfo info(milestone->Name, AnalyticsEventInfo::Targets({common::AnalyticsName::Dump,
                                                                          common::AnalyticsName::AppsFlyer}));
    Send(info);
}

// Walks down from the largest count, which relies on the ascending sort. A total of 60 meets 50
// first and stops there: if 50 was sent the answer is null, and 25 or lower is not tried. A total
// below 10 also gives null. The pointer leads into eventNames_ and is valid only until that list
// changes.
const MysteryPagesEvents::NameByCount* MysteryPagesEvents::TryGetNameByCount(
    const platform::numeric::BigInteger& total) const {
    for (auto it = eventNames_.rbegin(); it != eventNames_.rend(); ++it) {
        if (it->Count <= total) {
            return WasSent(statistics_.ReadOnly(), it->Name) ? nullptr : &*it;
        }
    }
    return nullptr;
}

}  // namespace tobrins::analytics::events
