#include "startup/roots/TeardownSequence.h"

#include <exception>

namespace tobrins::startup {

std::size_t TeardownSequence::Run() {
    std::size_t failures = 0;
    // Taken out first: a disposal that adds to the list would otherwise run in this same pass.
    const std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    for (const Entry& entry : entries) {
        try {
            entry.dispose();
        } catch (...) {
            ++failures;
            log_.Error("Dispose of {} failed: {}", entry.name,
                       platform::log::DescribeException(std::current_exception()));
        }
    }
    return failures;
}

}  // namespace tobrins::startup
