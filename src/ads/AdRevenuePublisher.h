#pragma once

#include <cstddef>
#include <memory>

#include "ads/AdRevenueInfo.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ads {

// The revenue stream of one ad unit: Publish queues the record for the main loop's next update
// step, so subscribers never run inside an SDK callback. Records still queued when the publisher
// goes are dropped. The network's report is outside input: a revenue that is no finite number or
// above MaxPlausibleRevenue is logged and counts as none (negative), and each text is cut to
// MaxTextLength.
class AdRevenuePublisher {
public:
    // US dollars for one impression; far above any real one.
    static constexpr double MaxPlausibleRevenue = 100.0;
    static constexpr std::size_t MaxTextLength = 256;

    explicit AdRevenuePublisher(AdRevenueSource source);
    ~AdRevenuePublisher();
    AdRevenuePublisher(const AdRevenuePublisher&) = delete;
    AdRevenuePublisher& operator=(const AdRevenuePublisher&) = delete;

    void Publish(const AdImpressionInfo& info);

    platform::reactive::Observable<AdRevenueInfo> Stream() const { return subject_.AsObservable(); }

private:
    static AdImpressionInfo Checked(AdImpressionInfo info);

    AdRevenueSource source_;
    platform::reactive::Subject<AdRevenueInfo> subject_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tobrins::ads
