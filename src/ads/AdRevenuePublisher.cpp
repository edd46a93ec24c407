/*
 * Bounds one ad unit's impression reports and passes them to subscribers on the main loop. Publish
 * builds the checked record at once and queues it; the queued step emits it only while the shared
 * alive flag still holds true, and the destructor clears that flag.
 */
#include "ads/AdRevenuePublisher.h"

#include <cmath>
#include <string>

#include "platform/log/Logger.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::ads {

AdRevenuePublisher::AdRevenuePublisher(AdRevenueSource source)
    : source_(source), alive_(std::make_shared<bool>(true)) {}

AdRevenuePublisher::~AdRevenuePublisher() {
    *alive_ = false;
}

AdImpressionInfo AdRevenuePublisher::Checked(AdImpressionInfo info) {
    // NaN fails every comparison, so the finite test has to catch it. Exactly 100.0 passes, 100.01
    // becomes -1.0, and a finite negative value stays as it is.
    if (!std::isfinite(info.Revenue) || info.Revenue > MaxPlausibleRevenue) {
        platform::log::Logger::Warning("Ads> An implausible ad revenue {} of {} counts as none.",
                                       info.Revenue, info.NetworkName.substr(0, MaxTextLength));
        info.Revenue = -1.0;
    }
    for (std::string* text :
         {&info.AdUnitIdentifier, &info.AdFormat, &info.NetworkName, &info.NetworkPlacement,
          &info.CreativeIdentifier, &info.Placement, &info.RevenuePrecision, &info.DspName}) {
        if (text->size() > MaxTextLength) {
            text->resize(MaxTextLength);
        }
    }
    return info;
}

void AdRevenuePublisher::Publish(const AdImpressionInfo& info) {
    // The record is made during this call, so the caller's info need not outlive it.
    platform::task::MainLoopScheduler::Current().Post(
        [this, alive = std::weak_ptr<bool>(alive_), record = AdRevenueInfo{source_, Checked(info)}] {
            const auto flag = alive.lock();
            if (flag && *flag) {
                subject_.OnNext(record);
            }
        },
        platform::task::FramePhase::Update);
}

}  // namespace tobrins::ads
