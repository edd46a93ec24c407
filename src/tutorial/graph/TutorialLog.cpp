/*
 * Wraps each message in the colour tags and hands it to the platform logger as one write; sequence
 * errors are first composed into one text, then go out through Error.
 */
#include "tutorial/graph/TutorialLog.h"

#include "platform/log/Logger.h"
#include "tutorial/graph/TutorialError.h"

namespace tobrins::tutorial {

std::string TutorialLog::Colored(std::string_view text) {
    std::string line;
    line.reserve(OpenTag.size() + text.size() + CloseTag.size());
    line.append(OpenTag).append(text).append(CloseTag);
    return line;
}

void TutorialLog::Log(std::string_view text) {
    platform::log::Logger::Write(platform::log::LogLevel::Log, Colored(text));
}

void TutorialLog::Error(std::string_view text) {
    platform::log::Logger::Write(platform::log::LogLevel::Error, Colored(text));
}

void TutorialLog::SequenceError(std::string_view sequence, std::string_view message) {
    std::string text;
    // A TutorialError already carries the prefix, other messages may not: "boom" in sequence A
    // becomes "Tutorial error. boom Sequence: A".
    if (!message.starts_with(TutorialError::Prefix)) {
        text.append(TutorialError::Prefix);
    }
    text.append(message);
    text.append(" Sequence: ").append(sequence);
    Error(text);
}

}  // namespace tobrins::tutorial
