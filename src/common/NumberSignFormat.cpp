#include "common/NumberSignFormat.h"

#include <cmath>
#include <variant>

#include "platform/log/Logger.h"

namespace tobrins::common {

using platform::log::Logger;

std::optional<std::string> NumberSignFormat::Process(std::span<const std::string_view> commands,
                                                     std::span<const LocaleArgument> objects) const {
    const auto indexText = PartAt(commands, 1);
    if (!indexText) {
        return std::nullopt;
    }
    const auto index = ParseIndex(*indexText);
    if (!index) {
        Logger::Error("Cannot parse param num for ValueDiffProcessor");
        return std::string{};
    }
    const LocaleArgument* value = ValueAt(commands, objects, *index);
    if (value == nullptr) {
        return std::nullopt;
    }
    // Only a single-precision value: a count or a money amount handed here by mistake would
    // otherwise show with a sign it was never meant to have.
    const float* number = std::get_if<float>(&value->Get());
    if (number == nullptr) {
        Logger::Error("Locale> The macro {} needs a 32-bit float at {}, not \"{}\"", MacroText(commands),
                      *index, value->ToString());
        return std::nullopt;
    }
    const std::string magnitude = LocaleArgument(std::fabs(*number)).ToString();
    if (*number > 0 || *number < 0) {
        const auto prefix = PartAt(commands, *number > 0 ? 2 : 3);
        if (!prefix) {
            return std::nullopt;
        }
        return std::string(*prefix) + magnitude;
    }
    return magnitude;
}

}  // namespace tobrins::common
