#pragma once

namespace tobrins::tutorial {

// Locates a target for its owner whenever asked; finders have no lifecycle.
template <typename T>
class ITutorialFinder {
public:
    virtual ~ITutorialFinder() = default;
    virtual T Get() = 0;
};

}  // namespace tobrins::tutorial
