#pragma once

#include <ostream>
#include <string>

namespace tobrins::platform::testing {

// What became of something the driver did as a player would (a click, a drag). The message
// says what happened either way, so a failed expectation explains itself.
struct ActionResult {
    bool ok = false;
    std::string message;

    explicit operator bool() const { return ok; }

    static ActionResult Done(std::string message) { return {true, std::move(message)}; }
    static ActionResult Failed(std::string message) { return {false, std::move(message)}; }

    friend std::ostream& operator<<(std::ostream& out, const ActionResult& result) {
        return out << (result.ok ? "done: " : "failed: ") << result.message;
    }
};

}  // namespace tobrins::platform::testing
