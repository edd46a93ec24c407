#include "ads/AdRevenuePublisher.h"

#include "platform/task/MainLoopScheduler.h"

namespace tobrins::ads {

AdRevenuePublisher::AdRevenuePublisher(AdRevenueSource source)
    : source_(source), alive_(std::make_shared<bool>(true)) {}

AdRevenuePublisher::~AdRevenuePublisher() {
    *alive_ = false;
}

void AdRevenuePublisher::Publish(const AdImpressionInfo& info) {
    platform::task::MainLoopScheduler::Current().Post(
        [this, alive = std::weak_ptr<bool>(alive_), record = AdRevenueInfo{source_, info}] {
            const auto flag = alive.lock();
            if (flag && *flag) {
                subject_.OnNext(record);
            }
        },
        platform::task::FramePhase::Update);
}

}  // namespace tobrins::ads
