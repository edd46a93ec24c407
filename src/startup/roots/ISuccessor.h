#pragma once

namespace tobrins::startup {

// A composition root that also offers every service of the root T above it, under the same names,
// so that factories holding this root reach all of them.
template <typename T>
class ISuccessor {
public:
    virtual ~ISuccessor() = default;
};

}  // namespace tobrins::startup
