#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/EventType.h"
#include "common/ProductType.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// A purchase that was started and is not paid out yet, kept so it can be paid out in the mode
// where it began even after a restart.
struct PurchaseCacheData {
    // The store product id.
    std::optional<std::string> Id;
    // The offer inside the promotion or shop config.
    std::optional<std::string> ContentId;
    std::optional<std::string> DefinitionId;
    common::EventType EventType = common::EventType::Main;
    std::optional<std::string> EventId;
    common::ProductType ProductType = common::ProductType::Gem;
    // The purchase processor that pays the product out.
    std::optional<std::string> Processor;
    // The store awaits someone's approval of the purchase.
    bool IsDeferred = false;
    // Unix seconds of the game clock.
    std::int64_t CreationTime = 0;
    // Unknown until the store reports the transaction.
    std::optional<std::string> TransactionId;

    friend bool operator==(const PurchaseCacheData&, const PurchaseCacheData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PurchaseCacheData>& type) {
        type.Name("PurchaseCacheData")
            .Field("Id", &PurchaseCacheData::Id)
            .Field("ContentId", &PurchaseCacheData::ContentId)
            .Field("DefinitionId", &PurchaseCacheData::DefinitionId)
            .Field("EventType", &PurchaseCacheData::EventType)
            .With(platform::json::EnumAsName{})
            .Field("EventId", &PurchaseCacheData::EventId)
            .Field("ProductType", &PurchaseCacheData::ProductType)
            .Field("Processor", &PurchaseCacheData::Processor)
            .Field("IsDeferred", &PurchaseCacheData::IsDeferred)
            .Field("CreationTime", &PurchaseCacheData::CreationTime)
            .Field("TransactionId", &PurchaseCacheData::TransactionId);
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::PurchaseCacheData)
