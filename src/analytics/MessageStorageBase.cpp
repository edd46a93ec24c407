/*
 * Stores event records in two streams: new ones are appended to the write stream, while the read
 * stream holds a batch until it has been sent. TrySwap turns the write stream into the next batch
 * once the read stream is empty, and RemoveSentFromReadStream takes sent records off its front.
 * Appends are flushed once at the end of the frame, and the write stream is cut to its newest
 * records when it grows too long. Open must succeed before anything is stored, and one lock guards
 * the work on the streams.
 */
#include "analytics/MessageStorageBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "analytics/MessageStream.h"
#include "platform/log/Logger.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& MessageStorageBaseLog() {
    static const platform::log::FeatureLog log("OstrelAnalytics");
    return log;
}

}  // namespace

MessageStorageBase::~MessageStorageBase() = default;

// One lock for all stores in the process. It is recursive because locked methods call each other:
// Push holds it while ReadStream and TrimWriteStream take it again.
std::recursive_mutex& MessageStorageBase::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

// Calls the virtual CreateStreams, so it has to run from the derived class's constructor or later,
// not from this class's own.
void MessageStorageBase::Open() {
    initialised_ = CreateStreams();
}

bool MessageStorageBase::Push(const StorageRecord& record) {
    return Push(std::vector<StorageRecord>{record});
}

// True means the records were appended; the flush follows at the end of the frame.
bool MessageStorageBase::Push(const std::vector<StorageRecord>& records) {
    if (!initialised_) {
        MessageStorageBaseLog().Error("Event Store not initialised");
        return false;
    }
    const std::scoped_lock hold(Lock());
    try {
        write_->Append(StorageRecord::Encode(records));
        NoteAppended(records.size());
        return true;
    } catch (const std::exception& error) {
        MessageStorageBaseLog().Error("Problem writing events: {}", error.what());
        return false;
    }
}

void MessageStorageBase::NoteAppended(std::size_t count) {
    // The records are already in the stream here, so the first count includes them: 10 stored plus
    // 2 pushed reads as 12, and adding count would give 14.
    if (!writeCount_) {
        // Counted once; from then on every change of the write stream keeps the count.
        writeCount_ = ReadStream(*write_).size();
    } else {
        *writeCount_ += count;
    }
    FlushAtEndOfFrame();
    // The slack spares a full rewrite on every append. With a bound of 100 and a slack of 10, say,
    // the 111th record causes a cut to 100, and the next cut comes 11 records later.
    if (*writeCount_ > EventStorageCount + TrimSlack) {
        try {
            TrimWriteStream(ReadStream(*write_));
        } catch (const std::exception& error) {
            // The records are stored all the same; the next append tries the cut again.
            MessageStorageBaseLog().Error("The event store could not be cut to its bound: {}", error.what());
        }
    }
}

void MessageStorageBase::FlushAtEndOfFrame() {
    // Appends made while a flush is pending share it.
    if (flushPosted_) {
        return;
    }
    flushPosted_ = true;
    // Lets a later append post again once this flush has run or was dropped with its scheduler.
    struct Posted {
        Posted(MessageStorageBase* owner, std::weak_ptr<int> ownerAlive)
            : store(owner), alive(std::move(ownerAlive)) {}
        Posted(const Posted&) = delete;
        Posted& operator=(const Posted&) = delete;
        ~Posted() {
            if (!alive.expired()) {
                store->flushPosted_ = false;
            }
        }
        MessageStorageBase* store;
        std::weak_ptr<int> alive;
    };
    platform::task::MainLoopScheduler::Current().Post(
        [posted = std::make_shared<Posted>(this, alive_)] {
            // The store may be gone by the time the frame ends, so its raw pointer is used only
            // while alive_ still exists.
            if (posted->alive.expired()) {
                return;
            }
            try {
                posted->store->FlushWriteStream();
            } catch (const std::exception& error) {
                MessageStorageBaseLog().Error("Problem writing events: {}", error.what());
            }
        },
        platform::task::FramePhase::EndOfFrame);
}

bool MessageStorageBase::TrimWriteStream(std::vector<StorageRecord> records) {
    const std::scoped_lock hold(Lock());
    // Set even when nothing is cut, because ReplaceAll then writes these same records itself.
    writeCount_ = records.size();
    if (records.size() <= EventStorageCount) {
        return false;
    }
    const std::size_t before = records.size();
    // The newest events are the ones worth keeping: the oldest have waited longest already.
    records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(EventStorageCount));
    write_->Replace(StorageRecord::Encode(records));
    writeCount_ = records.size();
    MessageStorageBaseLog().Log("Events cache validation complete. Before:{} After:{}", before,
                                records.size());
    return true;
}

std::vector<StorageRecord> MessageStorageBase::ReadOutput() {
    return initialised_ ? ReadStream(*read_) : std::vector<StorageRecord>{};
}

std::vector<StorageRecord> MessageStorageBase::ReadInput() {
    return initialised_ ? ReadStream(*write_) : std::vector<StorageRecord>{};
}

std::vector<StorageRecord> MessageStorageBase::ReadStream(MessageStream& stream) {
    if (!initialised_) {
        return {};
    }
    const std::scoped_lock hold(Lock());
    try {
        StorageRecord::Decoded decoded = StorageRecord::Decode(stream.ReadAll());
        if (decoded.Damaged > 0) {
            // Every record that reads whole is kept; the stream is rewritten so that later
            // appends follow the last good record instead of the damage.
            MessageStorageBaseLog().Error(
                "Problem reading events: {}; kept {} records, dropped {} damaged",
                decoded.TailError.empty() ? "a message is no JSON object" : decoded.TailError,
                decoded.Records.size(), decoded.Damaged);
            stream.Replace(StorageRecord::Encode(decoded.Records));
        }
        // Only the write stream's length is tracked, so reading the other one must leave the count
        // alone.
        if (&stream == write_.get()) {
            writeCount_ = decoded.Records.size();
        }
        return std::move(decoded.Records);
    } catch (const std::exception& error) {
        MessageStorageBaseLog().Error("Problem reading events: {}", error.what());
        return {};
    }
}

void MessageStorageBase::TrySwap() {
    const std::scoped_lock hold(Lock());
    // Swapping clears the old read stream, so it waits until that is empty; otherwise unsent
    // records would be lost.
    if (initialised_ && read_->Length() == 0) {
        SwapStreams();
    }
}

// Takes no lock itself; the caller must hold it.
void MessageStorageBase::SwapStreams() {
    write_->Flush();
    std::swap(write_, read_);
    write_->Clear();
    writeCount_ = 0;
}

void MessageStorageBase::ClearReadStream() {
    const std::scoped_lock hold(Lock());
    if (initialised_) {
        read_->Clear();
    }
}

void MessageStorageBase::ClearWriteStream() {
    const std::scoped_lock hold(Lock());
    if (initialised_) {
        write_->Clear();
        writeCount_ = 0;
    }
}

void MessageStorageBase::ReplaceAll(const std::vector<StorageRecord>& records) {
    const std::scoped_lock hold(Lock());
    if (!initialised_) {
        return;
    }
    // The new content lands before the old goes, so that an end of the process in between
    // repeats events rather than losing them.
    if (!TrimWriteStream(records)) {
        write_->Replace(StorageRecord::Encode(records));
    }
    read_->Clear();
}

void MessageStorageBase::RemoveSentFromReadStream(const std::vector<StorageRecord>& sent) {
    const std::scoped_lock hold(Lock());
    if (!initialised_ || sent.empty()) {
        return;
    }
    std::vector<StorageRecord> held = ReadStream(*read_);
    // Removes only an exact match at the front: with A, B, C held, sending A, B leaves C, while A,
    // C removes nothing. A failed read yields no records and so also leaves the stream as it is.
    if (held.size() < sent.size() || !std::equal(sent.begin(), sent.end(), held.begin())) {
        return;
    }
    held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(sent.size()));
    read_->Replace(StorageRecord::Encode(held));
}

void MessageStorageBase::FlushWriteStream() {
    const std::scoped_lock hold(Lock());
    if (initialised_) {
        write_->Flush();
    }
}

void MessageStorageBase::FlushBuffers() {
    const std::scoped_lock hold(Lock());
    if (initialised_) {
        write_->Flush();
        read_->Flush();
    }
}

void MessageStorageBase::Dispose() {
    const std::scoped_lock hold(Lock());
    try {
        write_.reset();
        read_.reset();
        // Forgotten along with the streams, so that a store opened again counts its new write
        // stream afresh.
        writeCount_.reset();
    } catch (const std::exception& error) {
        MessageStorageBaseLog().Error("Failed to dispose EventStore cleanly. {}", error.what());
    }
    // From here on Push logs an error and returns false, and reads return nothing.
    initialised_ = false;
}

}  // namespace tobrins::analytics
