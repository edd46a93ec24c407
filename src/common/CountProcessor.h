#pragma once

#include <cstdint>
#include <string_view>

#include "common/ILocaleProcessor.h"

namespace tobrins::common {

// count,i,form0,form1[,form2]: the plural form for the integer at index i. Russian has three
// forms (1, 21: form0; 2-4, 22: form1; 0, 5-20, 11-14: form2), every other language two
// (1: form0, else form1).
class CountProcessor : public ILocaleProcessor {
public:
    std::optional<std::string> Process(std::span<const std::string_view> commands,
                                       std::span<const LocaleArgument> objects) const override;

    // The index of the form (0, 1 or 2) for n in the language.
    static int PluralForm(std::string_view localeCode, std::int32_t n);
};

}  // namespace tobrins::common
