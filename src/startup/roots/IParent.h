#pragma once

namespace tobrins::startup {

// A composition root below another one, whose services its own services may take.
template <typename T>
class IParent {
public:
    virtual ~IParent() = default;

    virtual T& Parent() const = 0;
};

}  // namespace tobrins::startup
