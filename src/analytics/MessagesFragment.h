#pragma once

#include <string>
#include <vector>

namespace tobrins::analytics {

// One batch for one POST: its messages in stored order and the JSON array that carries them.
struct MessagesFragment {
    std::vector<std::string> Messages;
    std::string JsonText;
};

}  // namespace tobrins::analytics
