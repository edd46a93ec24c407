#pragma once

#include "common/EventType.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// A bundle whose content depends on the game mode: it holds the variant of one mode at a time.
class IAssetBundle {
public:
    virtual ~IAssetBundle() = default;

    // Switches to the variant of the mode; fails when that variant cannot be loaded.
    virtual platform::task::Task<> LoadBundle(common::EventType eventType) = 0;
    // Lets go of the variant held.
    virtual void UnloadBundle() = 0;

protected:
    IAssetBundle() = default;
    IAssetBundle(const IAssetBundle&) = default;
    IAssetBundle& operator=(const IAssetBundle&) = default;
};

}  // namespace tobrins::common
