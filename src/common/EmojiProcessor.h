#pragma once

#include "common/ILocaleProcessor.h"

namespace tobrins::common {

// emoji,...: the tables may mark emoji; they are not drawn, so the macro gives nothing.
class EmojiProcessor : public ILocaleProcessor {
public:
    std::optional<std::string> Process(std::span<const std::string_view> commands,
                                       std::span<const LocaleArgument> objects) const override {
        static_cast<void>(commands);
        static_cast<void>(objects);
        return std::string{};
    }
};

}  // namespace tobrins::common
