/*
 * Overrides the app analytics and crash reporting calls so that each hands just its method name to
 * a common notice. Parameters and user ids are ignored, and the collection switches store nothing,
 * so turning collection off changes no later call.
 */
#pragma once

#include <string>

#include "analytics/IFirebaseAnalyticsSdk.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::analytics {

// The app analytics SDK where it does not exist: events go nowhere.
class DesktopFirebaseAnalyticsSdk final : public IFirebaseAnalyticsSdk {
public:
    void SetAnalyticsCollectionEnabled(bool) override { notice_.Report("SetAnalyticsCollectionEnabled"); }
    void SetCrashlyticsCollectionEnabled(bool) override { notice_.Report("SetCrashlyticsCollectionEnabled"); }
    void SetCrashlyticsUserId(const std::string&) override { notice_.Report("SetCrashlyticsUserId"); }
    void SetUserId(const std::string&) override { notice_.Report("SetUserId"); }
    void LogEvent(const std::string&, const FirebaseParameters&) override { notice_.Report("LogEvent"); }

private:
    common::AbsentSdkNotice notice_{"Firebase"};
};

}  // namespace tobrins::analytics
