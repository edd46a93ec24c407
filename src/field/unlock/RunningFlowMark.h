#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tobrins::field::unlock {

// Marks an entity (a gate being opened, a shaft being activated) as taken by a running flow for as
// long as the flow runs, so a second tap cannot start it again. The list belongs to the service;
// once the service is gone (its lifetime token expired) the mark leaves the list alone.
template <typename Entity>
class RunningFlowMark {
public:
    RunningFlowMark(std::vector<const Entity*>& running, std::weak_ptr<const int> lifetime,
                    const Entity* entity)
        : running_(running), lifetime_(std::move(lifetime)), entity_(entity) {
        running_.push_back(entity_);
    }
    RunningFlowMark(const RunningFlowMark&) = delete;
    RunningFlowMark& operator=(const RunningFlowMark&) = delete;
    ~RunningFlowMark() {
        if (!lifetime_.expired()) {
            running_.erase(std::remove(running_.begin(), running_.end(), entity_), running_.end());
        }
    }

private:
    std::vector<const Entity*>& running_;
    std::weak_ptr<const int> lifetime_;
    const Entity* entity_;
};

}  // namespace tobrins::field::unlock
