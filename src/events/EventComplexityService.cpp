/*
 * Turns magic points into a complexity id and event ids into numbers. Both number methods share
 * one path: cut out the piece after "event", then parse it strictly. They differ in what a missing
 * or unreadable number means: GetEventId answers 0, while CanUseNewSegmentationLogic takes the
 * largest number. GetComplexityId stands apart and falls back to "0" with a logged error.
 */
#include "events/EventComplexityService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

#include "config/EventGlobalConfig.h"
#include "config/EventVariantConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::events {

namespace {

// Must stay lowercase, because it is searched for in lowered text.
constexpr std::string_view EventComplexityEventWord = "event";

std::string EventComplexityLowered(std::string_view text) {
    std::string lowered(text);
    // Taking each character as unsigned char matters: std::tolower is undefined for negative
    // values, which bytes outside ASCII can have.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The piece of the id between its first "event" and the next one (or its end), as the number it
// holds; nothing without "event" at all. Ids are matched without regard to case: the calendar
// writes "Event131", but a hand-written "EVENT131" names the same event.
std::optional<std::string_view> EventComplexityNumberPiece(std::string_view eventId, bool& hasWord) {
    // Lowering works byte by byte and keeps the length, so positions found in the copy also fit
    // the original id. "Event12Event3" yields "12", and "Event" yields an empty piece, which is
    // not the same as no piece.
    const std::string lowered = EventComplexityLowered(eventId);
    const auto start = lowered.find(EventComplexityEventWord);
    hasWord = start != std::string::npos;
    if (!hasWord) {
        return std::nullopt;
    }
    const auto begin = start + EventComplexityEventWord.size();
    const auto next = lowered.find(EventComplexityEventWord, begin);
    const auto end = next == std::string::npos ? lowered.size() : next;
    // Cut from the caller's text, not from the lowered copy, which is gone after the return; the
    // view lives as long as that text does.
    return eventId.substr(begin, end - begin);
}

std::optional<std::int32_t> EventComplexityParse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    std::int32_t value = 0;
    const auto* const last = text.data() + text.size();
    // The number must fill the whole trimmed text: " 12 " gives 12, while "12a", "+12", an empty
    // text and a value beyond 32 bits give nothing. A leading minus is accepted.
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string EventComplexityService::GetComplexityId(const config::EventGlobalConfig& config,
                                                    const platform::numeric::BigInteger& magicPoints) {
    const std::vector<std::string> rotations = config.AllRotations();
    if (rotations.empty()) {
        platform::log::Logger::Error(
            "EventDifficultyConfigs> The event's config lists no rotation; "
            "complexity 0 is used");
        return "0";
    }
    std::optional<config::EventVariantConfig> variant;
    try {
        // A lookup that throws leaves the variant empty, so it ends at the same "0" as a lookup
        // that finds none.
        variant = config.GetEventComplexityVariant(rotations.front(), magicPoints);
    } catch (const std::exception& error) {
        platform::log::Logger::Error(
            "EventDifficultyConfigs> No variants for rotation {}: {}; complexity 0 is used",
            rotations.front(), error.what());
    }
    return variant.has_value() ? variant->ComplexityId : std::string("0");
}

std::int32_t EventComplexityService::GetEventId(std::string_view eventId) {
    bool hasWord = false;
    const std::optional<std::string_view> piece = EventComplexityNumberPiece(eventId, hasWord);
    if (!piece.has_value()) {
        return 0;
    }
    const std::optional<std::int32_t> number = EventComplexityParse(*piece);
    if (!number.has_value()) {
        platform::log::Logger::Error("Can't parse EventId: {}", eventId);
        return 0;
    }
    return *number;
}

bool EventComplexityService::CanUseNewSegmentationLogic(std::string_view eventId,
                                                        std::int32_t firstNewLogicEventId) {
    bool hasWord = false;
    const std::optional<std::string_view> piece = EventComplexityNumberPiece(eventId, hasWord);
    // The largest value passes any limit. With a first new event of 100, "Event99" is false, while
    // "Event100", "Main" and "Eventx" are true; unlike GetEventId, nothing is logged for the last.
    std::int32_t number = std::numeric_limits<std::int32_t>::max();
    if (piece.has_value()) {
        number = EventComplexityParse(*piece).value_or(std::numeric_limits<std::int32_t>::max());
    }
    return number >= firstNewLogicEventId;
}

}  // namespace tobrins::events
