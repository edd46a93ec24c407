#pragma once

#include "balance/ILocaleInfo.h"

namespace tobrins::balance {

// The main game's texts: every key stands as it is.
class MainLocaleInfo final : public ILocaleInfo {
public:
    std::string GetKey(std::string_view key) const override;
    std::string GetValue(std::string_view key) const override;
    std::string GetValue(std::string_view key, const common::LocaleArguments& arguments) const override;
};

}  // namespace tobrins::balance
