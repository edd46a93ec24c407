#include "analytics/MessageStorageBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "analytics/MessageStream.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& MessageStorageBaseLog() {
    static const platform::log::FeatureLog log("OstrelAnalytics");
    return log;
}

}  // namespace

MessageStorageBase::~MessageStorageBase() = default;

std::recursive_mutex& MessageStorageBase::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

void MessageStorageBase::Open() {
    initialised_ = CreateStreams();
}

bool MessageStorageBase::Push(const StorageRecord& record) {
    return Push(std::vector<StorageRecord>{record});
}

bool MessageStorageBase::Push(const std::vector<StorageRecord>& records) {
    if (!initialised_) {
        MessageStorageBaseLog().Error("Event Store not initialised");
        return false;
    }
    const std::scoped_lock hold(Lock());
    try {
        write_->Append(StorageRecord::Encode(records));
        return true;
    } catch (const std::exception& error) {
        MessageStorageBaseLog().Error("Problem writing events: {}", error.what());
        return false;
    }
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
            stream.Clear();
            stream.Append(StorageRecord::Encode(decoded.Records));
            stream.Flush();
        }
        return std::move(decoded.Records);
    } catch (const std::exception& error) {
        MessageStorageBaseLog().Error("Problem reading events: {}", error.what());
        return {};
    }
}

void MessageStorageBase::TrySwap() {
    const std::scoped_lock hold(Lock());
    if (initialised_ && read_->Length() == 0) {
        SwapStreams();
    }
}

void MessageStorageBase::SwapStreams() {
    write_->Flush();
    std::swap(write_, read_);
    write_->Clear();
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
    }
}

void MessageStorageBase::RemoveSentFromReadStream(const std::vector<StorageRecord>& sent) {
    const std::scoped_lock hold(Lock());
    if (!initialised_ || sent.empty()) {
        return;
    }
    std::vector<StorageRecord> held = ReadStream(*read_);
    if (held.size() < sent.size() || !std::equal(sent.begin(), sent.end(), held.begin())) {
        return;
    }
    held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(sent.size()));
    read_->Clear();
    read_->Append(StorageRecord::Encode(held));
    read_->Flush();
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
    } catch (const std::exception& error) {
        MessageStorageBaseLog().Error("Failed to dispose EventStore cleanly. {}", error.what());
    }
    initialised_ = false;
}

}  // namespace tobrins::analytics
