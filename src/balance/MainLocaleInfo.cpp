/*
 * Returns keys unchanged and looks up their texts in the shared Locale instance, falling back to
 * the key itself while there is none.
 */
#include "balance/MainLocaleInfo.h"

#include "common/Locale.h"

namespace tobrins::balance {

std::string MainLocaleInfo::GetKey(std::string_view key) const {
    return std::string(key);
}

std::string MainLocaleInfo::GetValue(std::string_view key) const {
    const common::Locale* locale = common::Locale::Instance();
    return locale != nullptr ? locale->GetLocale(key) : std::string(key);
}

std::string MainLocaleInfo::GetValue(std::string_view key, const common::LocaleArguments& arguments) const {
    const common::Locale* locale = common::Locale::Instance();
    // Without a Locale the arguments are dropped and the bare key comes back.
    return locale != nullptr ? locale->GetLocale(key, arguments) : std::string(key);
}

}  // namespace tobrins::balance
