#pragma once

#include "platform/task/Task.h"

namespace tobrins::server {

// A transaction run for its effect only (the rating queue's form).
class IServerTransaction {
public:
    virtual ~IServerTransaction() = default;
    virtual platform::task::Task<> Execute() = 0;
};

}  // namespace tobrins::server
