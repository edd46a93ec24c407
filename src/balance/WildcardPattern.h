#pragma once

#include <string_view>

namespace tobrins::balance {

// Campaign names from remote configuration matched against patterns with two wildcards: "*" stands
// for any run of characters (also none) and "?" for at most one character. Every other character
// stands for itself, so no pattern text can change how the match runs. The match takes time in
// proportion to text length times pattern length, whatever the pattern.
struct WildcardPattern {
    static bool IsMatch(std::string_view text, std::string_view pattern);
};

}  // namespace tobrins::balance
