#pragma once

#include "analytics/MessageStorageBase.h"

namespace tobrins::analytics {

// The store's fallback when its files cannot be used: nothing outlives the process.
class MemoryMessageStorage final : public MessageStorageBase {
public:
    MemoryMessageStorage();

protected:
    bool CreateStreams() override;
};

}  // namespace tobrins::analytics
