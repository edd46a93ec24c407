#pragma once

#include <string_view>

namespace tobrins::tutorial {

// One log line per activation for a checker whose target is missing: the checker then fails, and
// the line says why without repeating it every frame.
class MissingTargetLog {
public:
    // At the checker's activation: the next miss is logged again.
    void Reset() { logged_ = false; }
    // Logs the line unless this activation already did; answers false, the checker's answer.
    bool Fail(std::string_view line);

private:
    bool logged_ = false;
};

}  // namespace tobrins::tutorial
