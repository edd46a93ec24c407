#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "analytics/StorageRecord.h"

namespace tobrins::analytics {

class MessageStream;

// The own analytics client's event store: a write stream that receives new records and a read
// stream that holds the records of the current or next upload. Every stream operation holds one
// lock shared by all stores of the process. Operations on a store that is not initialised do
// nothing (the two Push log an error and give false, reads give nothing).
class MessageStorageBase {
public:
    virtual ~MessageStorageBase();
    MessageStorageBase(const MessageStorageBase&) = delete;
    MessageStorageBase& operator=(const MessageStorageBase&) = delete;

    bool IsInitialised() const { return initialised_; }

    bool Push(const StorageRecord& record);
    bool Push(const std::vector<StorageRecord>& records);
    std::vector<StorageRecord> ReadOutput();
    std::vector<StorageRecord> ReadInput();
    // Exchanges the streams' roles when the read stream is empty.
    void TrySwap();
    void ClearReadStream();
    void ClearWriteStream();
    // Drops the read stream's leading records when they are these (an upload that stopped
    // part-way sent them); a read stream that changed meanwhile is left alone.
    void RemoveSentFromReadStream(const std::vector<StorageRecord>& sent);
    void FlushWriteStream();
    void FlushBuffers();
    void Dispose();

    virtual void RemoveInvalidEventsFromStorage() {}

protected:
    MessageStorageBase() = default;

    // Opens the two streams; false when they cannot be used.
    virtual bool CreateStreams() = 0;
    virtual void SwapStreams();
    // Calls CreateStreams; derived constructors call it once they are complete.
    void Open();

    std::vector<StorageRecord> ReadStream(MessageStream& stream);
    static std::recursive_mutex& Lock();

    std::unique_ptr<MessageStream> write_;
    std::unique_ptr<MessageStream> read_;

private:
    bool initialised_ = false;
};

}  // namespace tobrins::analytics
