#pragma once

#include <string>

#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics {

// A store purchase; its facts are read from the parameters.
struct AnalyticsPurchaseEventInfo : AnalyticsEventInfo {
    explicit AnalyticsPurchaseEventInfo(std::string name) : AnalyticsEventInfo(std::move(name)) {}

    std::string ItemId() const { return TextOrEmpty("item_id"); }
    // The decimal price; a text that holds a number is read too, as stores give prices so.
    double LocalizedPrice() const;
    std::string IsoCurrency() const { return TextOrEmpty("currency"); }
    // Absent when the store gave none.
    std::optional<std::string> Receipt() const;
    std::string TransactionId() const { return TextOrEmpty("transaction_id"); }

private:
    std::string TextOrEmpty(const std::string& key) const;
};

}  // namespace tobrins::analytics
