#pragma once

#include <memory>

#include "platform/task/Task.h"

namespace tobrins::common {

// A service whose set-up takes time (files, assets, the server), awaited by the start-up in its
// order. The arguments are one of the InitialArguments records, or none (nullptr): most services
// are set up without any.
template <typename T>
class IAsyncInitializable {
public:
    virtual ~IAsyncInitializable() = default;

    virtual platform::task::Task<> Initialize(std::shared_ptr<const T> arguments) = 0;
};

}  // namespace tobrins::common
