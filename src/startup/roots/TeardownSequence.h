#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Logger.h"

namespace tobrins::startup {

// The disposals of a composition root's services, in the order they are added. One disposal that
// throws is logged with its name and the others still run, so one broken service cannot keep the
// rest (and their subscriptions to global streams) alive past the scene.
class TeardownSequence {
public:
    explicit TeardownSequence(std::string feature) : log_(std::move(feature)) {}

    TeardownSequence& Add(std::string name, std::function<void()> dispose) {
        entries_.push_back(Entry{std::move(name), std::move(dispose)});
        return *this;
    }

    // A service that does not exist (a start that failed before building it, a service of the
    // other mode) is passed over. Build the list when tearing down, so it sees what exists then.
    template <typename T>
    TeardownSequence& Dispose(std::string name, T* service) {
        if (service == nullptr) {
            return *this;
        }
        return Add(std::move(name), [service] { service->Dispose(); });
    }

    // Runs every disposal once, in order; the number that failed.
    std::size_t Run();

private:
    struct Entry {
        std::string name;
        std::function<void()> dispose;
    };

    platform::log::FeatureLog log_;
    std::vector<Entry> entries_;
};

}  // namespace tobrins::startup
