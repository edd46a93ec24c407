#pragma once

#include <string>

namespace tobrins::ui::popup::feedback {

// What the player wrote in the feedback form; Theme is the theme key sent ("Payments"), not its
// shown text.
struct FeedbackData {
    std::string Name;
    std::string Message;
    std::string Theme;
    std::string Email;

    bool operator==(const FeedbackData&) const = default;
};

}  // namespace tobrins::ui::popup::feedback
