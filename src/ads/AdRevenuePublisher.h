#pragma once

#include <memory>

#include "ads/AdRevenueInfo.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ads {

// The revenue stream of one ad unit: Publish queues the record for the main loop's next update
// step, so subscribers never run inside an SDK callback. Records still queued when the publisher
// goes are dropped.
class AdRevenuePublisher {
public:
    explicit AdRevenuePublisher(AdRevenueSource source);
    ~AdRevenuePublisher();
    AdRevenuePublisher(const AdRevenuePublisher&) = delete;
    AdRevenuePublisher& operator=(const AdRevenuePublisher&) = delete;

    void Publish(const AdImpressionInfo& info);

    platform::reactive::Observable<AdRevenueInfo> Stream() const { return subject_.AsObservable(); }

private:
    AdRevenueSource source_;
    platform::reactive::Subject<AdRevenueInfo> subject_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tobrins::ads
