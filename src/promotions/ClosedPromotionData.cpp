/*
 * Stamps a closed entry with the server time; inherited members are assigned in the body because
 * an initializer list cannot name them.
 */
#include "promotions/ClosedPromotionData.h"

#include <utility>

#include "common/ServerTime.h"

namespace tobrins::promotions {

ClosedPromotionData::ClosedPromotionData(std::string id, CloseReasonType reason, std::string version)
    : CloseReason(reason), ClosePromotionTimestamp(common::ServerTime::CurrentUtc()) {
    Id = std::move(id);
    Version = std::move(version);
}

}  // namespace tobrins::promotions
