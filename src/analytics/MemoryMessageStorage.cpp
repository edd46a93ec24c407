/*
 * Supplies the base store with two empty in-memory streams, one to write and one to read.
 */
#include "analytics/MemoryMessageStorage.h"

#include <memory>

#include "analytics/MemoryMessageStream.h"

namespace tobrins::analytics {

MemoryMessageStorage::MemoryMessageStorage() {
    // Called here because a base constructor could not reach this class's CreateStreams.
    Open();
}

bool MemoryMessageStorage::CreateStreams() {
    write_ = std::make_unique<MemoryMessageStream>();
    read_ = std::make_unique<MemoryMessageStream>();
    return true;
}

}  // namespace tobrins::analytics
