#pragma once

#include <string>
#include <string_view>

namespace tobrins::tutorial {

// The tutorial's diagnostics: single lines wrapped in its orange colour tag.
class TutorialLog {
public:
    static constexpr std::string_view OpenTag = "<color=#F28C28>";
    static constexpr std::string_view CloseTag = "</color>";

    static std::string Colored(std::string_view text);
    static void Log(std::string_view text);
    static void Error(std::string_view text);
    // An authoring or node error that stopped one sequence (or kept it from being built): the
    // error's message and the sequence's name, as an error line.
    static void SequenceError(std::string_view sequence, std::string_view message);
};

}  // namespace tobrins::tutorial
