#pragma once

#include "common/ILocaleProcessor.h"

namespace tobrins::common {

// sign,i,positivePrefix,negativePrefix: the number at index i without its sign, after the
// prefix of its sign; zero has no prefix.
class NumberSignFormat : public ILocaleProcessor {
public:
    std::optional<std::string> Process(std::span<const std::string_view> commands,
                                       std::span<const LocaleArgument> objects) const override;
};

}  // namespace tobrins::common
