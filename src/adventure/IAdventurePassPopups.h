#pragma once

#include "platform/task/Task.h"

namespace tobrins::adventure {

// What the premium passes need of the popups once a pass is applied.
class IAdventurePassPopups {
public:
    virtual ~IAdventurePassPopups() = default;

    // Closes every open pass popup; nothing when none is open.
    virtual void ClosePremiumPassPopups() = 0;
    // Completes at the first frame no popup at all is open.
    virtual platform::task::Task<> AwaitAllPopupsClose() = 0;

protected:
    IAdventurePassPopups() = default;
    IAdventurePassPopups(const IAdventurePassPopups&) = default;
    IAdventurePassPopups& operator=(const IAdventurePassPopups&) = default;
};

}  // namespace tobrins::adventure
