/*
 * Expands a size macro in three stages: it parses the two index parts, reads both values as 32-bit
 * integers, then scales the first and hands it to the format part chosen by the second. The part
 * and value lookups come from ILocaleProcessor and log their own failures, so this code passes
 * those on as an empty optional.
 */
#include "common/FilesizeProcessor.h"

#include "common/CompositeFormat.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

using platform::log::Logger;

std::optional<std::string> FilesizeProcessor::Process(std::span<const std::string_view> commands,
                                                      std::span<const LocaleArgument> objects) const {
    const auto sizeIndexText = PartAt(commands, 1);
    const auto unitIndexText = sizeIndexText ? PartAt(commands, 2) : std::nullopt;
    if (!unitIndexText) {
        return std::nullopt;
    }
    const auto sizeIndex = ParseIndex(*sizeIndexText);
    const auto unitIndex = ParseIndex(*unitIndexText);
    // Unlike the other failures, a malformed index yields an empty string, so the macro counts as
    // expanded to nothing.
    if (!sizeIndex || !unitIndex) {
        Logger::Error("Cannot parse param num for FilesizeProcessor");
        return std::string{};
    }
    const LocaleArgument* sizeValue = ValueAt(commands, objects, *sizeIndex);
    const LocaleArgument* unitValue = sizeValue != nullptr ? ValueAt(commands, objects, *unitIndex) : nullptr;
    if (unitValue == nullptr) {
        return std::nullopt;
    }
    const auto size = sizeValue->ToInt32();
    const auto unit = unitValue->ToInt32();
    if (!size || !unit) {
        Logger::Error("Locale> The macro {} needs 32-bit integers at {} and {}", MacroText(commands),
                      *sizeIndex, *unitIndex);
        return std::nullopt;
    }
    // Starts from the megabyte case and lowers it by unit. With size 1536 and unit 2048, position
    // becomes 4 and scaled 1.5.
    std::size_t position = 5;
    float scaled = static_cast<float>(*size) / 1048576.0F;
    if (*unit < 1024) {
        position = 3;
        scaled = static_cast<float>(*size);
    } else if (*unit < 1048576) {
        position = 4;
        scaled = static_cast<float>(*size) / 1024.0F;
    }
    // Looked up after the choice, so a format part that is absent matters only when its range is
    // the one selected.
    const auto format = PartAt(commands, position);
    if (!format) {
        return std::nullopt;
    }
    const LocaleArgument argument(scaled);
    std::string error;
    auto text = CompositeFormat::TryFormat(*format, std::span(&argument, 1), &error);
    if (!text) {
        Logger::Error("Locale> The macro {} has a broken format: {}", MacroText(commands), error);
    }
    return text;
}

}  // namespace tobrins::common
