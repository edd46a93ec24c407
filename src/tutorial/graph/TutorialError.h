#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tobrins::tutorial {

// An authoring error of a tutorial graph (a missing node, a node of the wrong kind, a checkpoint
// without its marker or group). Its message begins with "Tutorial error. ".
class TutorialError : public std::runtime_error {
public:
    static constexpr std::string_view Prefix = "Tutorial error. ";

    // `detail` is what follows the prefix.
    explicit TutorialError(std::string_view detail)
        : std::runtime_error(std::string(Prefix) + std::string(detail)) {}
};

}  // namespace tobrins::tutorial
