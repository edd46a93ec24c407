/*
 * Keeps a remaining time that is clamped to 0 on each write, while the duration is stored as
 * given. Countdown steps pass through SetTimeRemaining, which publishes the clamped result;
 * UpdateData bypasses it and stays silent.
 */
#include "shop/VIPTimeRemainingData.h"

#include <algorithm>

namespace tobrins::shop {

VIPTimeRemainingData::VIPTimeRemainingData(std::int64_t duration, std::int64_t timeRemaining)
    : duration_(duration), timeRemaining_(std::max<std::int64_t>(timeRemaining, 0)) {}

void VIPTimeRemainingData::SetTimeRemaining(std::int64_t value) {
    timeRemaining_ = std::max<std::int64_t>(value, 0);
    changed_->OnNext(timeRemaining_);
}

void VIPTimeRemainingData::TimeRemainingUpdate(std::int64_t addedTime) {
    // With 5 left and 8 taken off, SetTimeRemaining receives -3 and both stores and publishes 0.
    SetTimeRemaining(timeRemaining_ - addedTime);
}

void VIPTimeRemainingData::UpdateData(std::int64_t duration, std::int64_t timeRemaining) {
    duration_ = duration;
    timeRemaining_ = std::max<std::int64_t>(timeRemaining, 0);
}

void VIPTimeRemainingData::ClearTimeRemainingChanged() {
    changed_->Dispose();
    // The disposed subject is replaced so that SetTimeRemaining still has one to publish to; later
    // subscribers must call TimeRemainingChanged again.
    changed_ = std::make_unique<platform::reactive::Subject<std::int64_t>>();
}

}  // namespace tobrins::shop
