#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "analytics/StorageRecord.h"

namespace tobrins::analytics {

class MessageStream;

// The own analytics client's event store: a write stream that receives new records and a read
// stream that holds the records of the current or next upload. Every stream operation holds one
// lock shared by all stores of the process. Operations on a store that is not initialised do
// nothing (the two Push log an error and give false, reads give nothing).
//
// Appended records reach the medium at the end of the frame that appended them. The write stream
// never holds more than EventStorageCount + TrimSlack records: past that it is cut back to its
// newest EventStorageCount. Every rewrite of a stream replaces it whole, never empty first.
class MessageStorageBase {
public:
    // The most records the write stream keeps after a cut: the newest ones.
    static constexpr std::size_t EventStorageCount = 500;
    // How far the write stream may grow past that before it is cut, so that a full store is not
    // rewritten for every event.
    static constexpr std::size_t TrimSlack = 50;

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
    // The write stream holds these records and the read stream none (cut to the bound like any
    // append); an end of the process meanwhile may leave the read stream's records in both.
    void ReplaceAll(const std::vector<StorageRecord>& records);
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
    // Cuts the write stream to its newest EventStorageCount records; true when it was cut.
    bool TrimWriteStream(std::vector<StorageRecord> records);
    static std::recursive_mutex& Lock();

    std::unique_ptr<MessageStream> write_;
    std::unique_ptr<MessageStream> read_;

private:
    void NoteAppended(std::size_t count);
    void FlushAtEndOfFrame();

    bool initialised_ = false;
    // Records in the write stream; none while not known (before the first count).
    std::optional<std::size_t> writeCount_;
    bool flushPosted_ = false;
    // Lets a flush queued for the end of the frame find out that the store is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tobrins::analytics
