#pragma once

#include <string>
#include <string_view>

#include "common/LocaleArgument.h"

namespace tobrins::balance {

// The text keys that differ between the main game and a live event: a view asks for the main
// game's key and gets the key of the mode that runs.
class ILocaleInfo {
public:
    virtual ~ILocaleInfo() = default;

    virtual std::string GetKey(std::string_view key) const = 0;
    // The text of the mode's key; the key itself while no string table is loaded.
    virtual std::string GetValue(std::string_view key) const = 0;
    virtual std::string GetValue(std::string_view key, const common::LocaleArguments& arguments) const = 0;

protected:
    ILocaleInfo() = default;
    ILocaleInfo(const ILocaleInfo&) = default;
    ILocaleInfo& operator=(const ILocaleInfo&) = default;
};

}  // namespace tobrins::balance
