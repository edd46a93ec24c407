/*
 * Gives the macro processors their shared helpers for parsing an index, fetching a value or part
 * with a bounds check, and rebuilding the macro for error lines. The two fetching helpers log
 * their failures; ParseIndex stays silent and leaves the report to its caller.
 */
#include "common/ILocaleProcessor.h"

#include <charconv>

#include "platform/log/Logger.h"

namespace tobrins::common {

using platform::log::Logger;

std::optional<std::size_t> ILocaleProcessor::ParseIndex(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // Checked before the substr, since text that is empty or all spaces has no first position to
    // cut from.
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, last - first + 1);
    std::size_t index = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole trimmed text must be digits that fit: " 12 " gives 12, while "1 2", "-1" and an
    // overflowing number give nothing.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return index;
}

const LocaleArgument* ILocaleProcessor::ValueAt(std::span<const std::string_view> commands,
                                                std::span<const LocaleArgument> objects, std::size_t index) {
    if (index >= objects.size()) {
        Logger::Error("Locale> The macro {} reads value {}, but {} values were given", MacroText(commands),
                      index, objects.size());
        return nullptr;
    }
    // Points into the caller's values, so it is valid only while they live.
    return &objects[index];
}

std::optional<std::string_view> ILocaleProcessor::PartAt(std::span<const std::string_view> commands,
                                                         std::size_t position) {
    if (position >= commands.size()) {
        Logger::Error("Locale> The macro {} needs at least {} parts", MacroText(commands), position + 1);
        return std::nullopt;
    }
    return commands[position];
}

std::string ILocaleProcessor::MacroText(std::span<const std::string_view> commands) {
    std::string text = "%%";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0) {
            text.push_back(',');
        }
        text.append(commands[i]);
    }
    return text + "%%";
}

}  // namespace tobrins::common
