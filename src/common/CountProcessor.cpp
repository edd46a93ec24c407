/*
 * Picks the text form that fits a count. The part at index 1 selects an argument, the argument's
 * integer value goes through PluralForm, and the result selects one of the parts from index 2 on.
 * A missing part or argument gives no value, while an index that does not parse or an argument
 * that is no integer is logged and gives an empty text.
 */
#include "common/CountProcessor.h"

#include "common/Locale.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

using platform::log::Logger;

int CountProcessor::PluralForm(std::string_view localeCode, std::int32_t n) {
    if (localeCode == Locale::RU) {
        const std::int32_t mod10 = n % 10;
        const std::int32_t mod100 = n % 100;
        // The last two digits can overrule the last one: 101 gives form 0, but 111 ends in 11 and
        // falls through to form 2.
        if (mod10 == 1 && mod100 != 11) {
            return 0;
        }
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 10 || mod100 > 20)) {
            return 1;
        }
        return 2;
    }
    return n == 1 ? 0 : 1;
}

std::optional<std::string> CountProcessor::Process(std::span<const std::string_view> commands,
                                                   std::span<const LocaleArgument> objects) const {
    const auto indexText = PartAt(commands, 1);
    if (!indexText) {
        return std::nullopt;
    }
    const auto index = ParseIndex(*indexText);
    if (!index) {
        Logger::Error("Cannot parse param num for CountProcessor");
        return std::string{};
    }
    const LocaleArgument* value = ValueAt(commands, objects, *index);
    if (value == nullptr) {
        return std::nullopt;
    }
    const auto count = value->ToInt32();
    if (!count) {
        Logger::Error("Cannot convert {} param to int for CountProcessor", *index);
        return std::string{};
    }
    const Locale* locale = Locale::Instance();
    const std::string code = locale != nullptr ? locale->GetCurrentLocale() : std::string{};
    // The forms start at part 2, so 22 in Russian has form 1 and takes part 3.
    const auto form = PartAt(commands, 2 + static_cast<std::size_t>(PluralForm(code, *count)));
    if (!form) {
        return std::nullopt;
    }
    return std::string(*form);
}

}  // namespace tobrins::common
