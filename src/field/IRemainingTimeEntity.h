#pragma once

#include <chrono>

namespace tobrins::field {

// An entity that can tell how long it still takes to fill at the current mining rate.
class IRemainingTimeEntity {
public:
    virtual ~IRemainingTimeEntity() = default;

    virtual std::chrono::duration<double> RemainingTime() const = 0;

protected:
    IRemainingTimeEntity() = default;
    IRemainingTimeEntity(const IRemainingTimeEntity&) = default;
    IRemainingTimeEntity& operator=(const IRemainingTimeEntity&) = default;
};

}  // namespace tobrins::field
