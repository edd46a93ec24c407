/*
 * Expands the %%name,arguments%% macros of a text by repeated search and replacement.
 * PreprocessString cuts out the first macro body, ProcessMacros splits it at the commas and hands
 * the parts to the processor registered under the first one, and the result replaces that macro in
 * the text. The search then restarts at the beginning, so markers inside an inserted value are
 * expanded too, within a limited number of rounds.
 */
#include "common/MacrosProcessor.h"

#include "common/CountProcessor.h"
#include "common/EmojiProcessor.h"
#include "common/FilesizeProcessor.h"
#include "common/NumberSignFormat.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

using platform::log::Logger;

namespace {

// Continues behind the inserted text, so a value that contains the macro itself cannot loop here.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string::size_type pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

}  // namespace

MacrosProcessor::MacrosProcessor() {
    processors_.emplace_back("count", std::make_unique<CountProcessor>());
    processors_.emplace_back("sign", std::make_unique<NumberSignFormat>());
    processors_.emplace_back("fs", std::make_unique<FilesizeProcessor>());
    processors_.emplace_back("emoji", std::make_unique<EmojiProcessor>());
}

MacrosProcessor& MacrosProcessor::Instance() {
    static MacrosProcessor instance;
    return instance;
}

std::string MacrosProcessor::PreprocessString(std::string_view s, std::span<const LocaleArgument> objects) {
    std::string text(s);
    // Every round replaces a macro by a text made from its own parts, so the text shrinks;
    // values that keep bringing markers back would otherwise never end.
    std::size_t roundsLeft = text.size() + 1;
    std::string::size_type open;
    while ((open = text.find(OpenMarker)) != std::string::npos) {
        const std::size_t start = open + OpenMarker.size();
        // Searching from start + 1 keeps the body at least one character long: "%%%%" alone counts
        // as unclosed.
        const std::size_t end = text.find(CloseMarker, start + 1);
        if (end == std::string::npos) {
            Logger::Error("Locale> A macro is not closed by {}; the text is shown unexpanded: \"{}\"",
                          CloseMarker, s);
            // Returns s rather than text, which drops the macros already expanded in earlier
            // rounds.
            return std::string(s);
        }
        const std::string body = text.substr(start, end - start);
        const std::optional<std::string> value = Instance().ProcessMacros(body, objects);
        if (!value) {
            Logger::Error("Locale> The text is shown unexpanded: \"{}\"", s);
            return std::string(s);
        }
        ReplaceAll(text, std::string(OpenMarker) + body + std::string(CloseMarker), *value);
        // A text of 10 characters starts with 11 rounds, so its eleventh replacement gives up.
        if (--roundsLeft == 0) {
            Logger::Error("Locale> The macros of the text do not come to an end; shown unexpanded: \"{}\"",
                          s);
            return std::string(s);
        }
    }
    return text;
}

std::optional<std::string> MacrosProcessor::ProcessMacros(std::string_view macros,
                                                          std::span<const LocaleArgument> objects) const {
    // The parts are views into macros and must not outlive it. "count,0,apple,apples" gives four
    // parts, and two commas in a row give an empty one. There is at least one part, even for an
    // empty body, so front() is valid.
    std::vector<std::string_view> commands;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = macros.find(Splitter, start);
        commands.push_back(
            macros.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    for (const auto& [name, processor] : processors_) {
        if (name == commands.front()) {
            return processor->Process(commands, objects);
        }
    }
    Logger::Error("Cannot find {} locale processor", commands.front());
    // An empty text, unlike nullopt, lets PreprocessString drop this macro and go on with the
    // rest.
    return std::string{};
}

std::vector<std::string> MacrosProcessor::GetMacrosesNames() const {
    std::vector<std::string> names;
    for (const auto& entry : processors_) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace tobrins::common
