#pragma once

namespace tobrins::startup {

// Marks a composition root: an object that builds services by hand and owns them.
class IContext {
public:
    virtual ~IContext() = default;
};

}  // namespace tobrins::startup
