#pragma once

#include "common/LocaleArgument.h"
#include "common/ParamsFormatType.h"

namespace tobrins::common {

// Turns a text view's parameters into the values of its placeholders.
struct LocaleFormatter {
    // Default: the parameters as they are. Time: the first one, seconds, as "hh:mm:ss" of the
    // hours (days left out), minutes and seconds; a negative one as it is. MoneyShort: the first
    // one in thousands (K), millions (M) or billions (B), one decimal cut (not rounded) below
    // 10 of its unit ("1.5K", "12K"), as it is below 1000. MoneyWithDelimiter: the first one's
    // text cut into groups of three from the right, joined by spaces ("1 234 567").
    // The formatted forms give one value. When the first parameter is missing or of the wrong
    // kind the parameters stay as they are, with an error line.
    static LocaleArguments Format(const LocaleArguments& parameters, ParamsFormatType type);
};

}  // namespace tobrins::common
