/*
 * Stands in for the metrics SDK by overriding its calls with ones that pass only their own method
 * name to one shared notice. The arguments are left unnamed and unread, so no event text, revenue
 * or profile id gets from here to the notice. No call depends on an earlier one, Activate
 * included.
 */
#pragma once

#include <string>

#include "analytics/IAppMetricaSdk.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::analytics {

// The metrics SDK where it does not exist: everything it is given goes nowhere.
class DesktopAppMetricaSdk final : public IAppMetricaSdk {
public:
    void Activate(const AppMetricaActivationSettings&) override { notice_.Report("Activate"); }
    void ReportEvent(const std::string&, const std::string&) override { notice_.Report("ReportEvent"); }
    void ReportError(const std::string&, const std::string&) override { notice_.Report("ReportError"); }
    void ReportRevenue(const AppMetricaRevenue&) override { notice_.Report("ReportRevenue"); }
    void ReportAdRevenue(const AppMetricaAdRevenue&) override { notice_.Report("ReportAdRevenue"); }
    void ReportUserProfile(const AppMetricaProfileAttributes&) override {
        notice_.Report("ReportUserProfile");
    }
    void SetUserProfileID(const std::string&) override { notice_.Report("SetUserProfileID"); }
    void ReportExternalAttribution(const std::string&, const std::string&) override {
        notice_.Report("ReportExternalAttribution");
    }

private:
    // One notice serves the whole object, so the calls of one instance share whatever it keeps.
    common::AbsentSdkNotice notice_{"AppMetrica"};
};

}  // namespace tobrins::analytics
