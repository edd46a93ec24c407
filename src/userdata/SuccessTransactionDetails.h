#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// One paid-out store transaction with what it cost.
struct SuccessTransactionDetails {
    std::string TransactionId;
    std::string ProductId;
    // US dollars, as the store wrapper reports the product's price.
    double Price = 0.0;
    // Unix seconds of the game clock at the payout.
    std::int64_t Timestamp = 0;
    // The mode the payout happened in ("Main" in the main game).
    std::string EventId;

    friend bool operator==(const SuccessTransactionDetails&, const SuccessTransactionDetails&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SuccessTransactionDetails>& type) {
        type.Name("SuccessTransactionDetails")
            .Field("TransactionId", &SuccessTransactionDetails::TransactionId, "transactionId")
            .Field("ProductId", &SuccessTransactionDetails::ProductId, "productId")
            .Field("Price", &SuccessTransactionDetails::Price, "price")
            .Field("Timestamp", &SuccessTransactionDetails::Timestamp, "timestamp")
            .Field("EventId", &SuccessTransactionDetails::EventId, "eventId");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SuccessTransactionDetails)
