#pragma once

#include "balance/ILocaleInfo.h"

namespace tobrins::balance {

// A live event's texts: the keys of the resources that an event names its own way are swapped
// for the event's keys (exact comparison); every other key stands as it is.
class EventLocaleInfo final : public ILocaleInfo {
public:
    std::string GetKey(std::string_view key) const override;
    std::string GetValue(std::string_view key) const override;
    std::string GetValue(std::string_view key, const common::LocaleArguments& arguments) const override;
};

}  // namespace tobrins::balance
