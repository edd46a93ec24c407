/*
 * Turns events into JSON records, puts them into the parent's message storage and sends the stored
 * records in batches. StartSDK must come first: PushMessage and Upload throw without it, while the
 * other operations that need it return early. A timer loop calls the parent's Upload, each run
 * sends what the storage reads out, and only what was handled is removed from the storage. Forced
 * events skip the storage unless they cannot be sent. The coroutines are started and not awaited,
 * so uploads_ tells whether a run is under way and cancellation tokens end them.
 */
#include "analytics/OstrelAnalyticsImpl.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "analytics/AnalyticsPrivacy.h"
#include "analytics/MessageStorageBase.h"
#include "analytics/OstrelAnalytics.h"
#include "analytics/OstrelEventUpload.h"
#include "platform/codec/Guid.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& OstrelAnalyticsImplLog() {
    static const platform::log::FeatureLog log("OstrelAnalytics");
    return log;
}

constexpr const char* NotStartedError =
    "OstrelAnalytics> You must first start the SDK via the StartSDK method.";

platform::json::Value ToObject(const OstrelAnalyticsBase::ParameterMap& parameters) {
    platform::json::Value object = platform::json::Value::MakeObject();
    for (const auto& [key, value] : parameters) {
        object.Append(key, value);
    }
    return object;
}

// A string counts without its quotes and escapes, any other value as its JSON text. MakeRecord
// uses this form both to measure a value and to cut it, so the two agree.
std::string TextForm(const platform::json::Value& value) {
    return value.IsString() ? value.AsString() : platform::json::Dump(value);
}

// The first `length` bytes, shortened further to end on a whole UTF-8 character.
std::string Utf8Prefix(const std::string& text, std::size_t length) {
    length = std::min(length, text.size());
    // UTF-8 continuation bytes have the form 10xxxxxx. If a three-byte character starts at byte
    // 255 and the limit is 256, text[256] is a continuation byte, so the length drops to 255,
    // where the character starts, and the whole character is left out.
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) {
        --length;
    }
    return text.substr(0, length);
}

}  // namespace

OstrelAnalyticsImpl::OstrelAnalyticsImpl(OstrelAnalytics& parent) : OstrelAnalyticsBase(parent) {
    // Reserved once, as clear() keeps the capacity: the batches built in this buffer then need not
    // grow it step by step.
    buffer_.reserve(OstrelEventUpload::Megabyte);
}

OstrelAnalyticsImpl::~OstrelAnalyticsImpl() {
    if (uploadTimer_) {
        uploadTimer_->Cancel();
    }
    if (storageCheck_) {
        storageCheck_->Cancel();
    }
    // Upload runs listen to this source alone, not to the timer's, so this is what ends a run
    // still waiting for its answer.
    lifetime_.Cancel();
}

StorageRecord OstrelAnalyticsImpl::MakeRecord(const ParameterMap& parameters) {
    platform::json::Value object = ToObject(parameters);
    if (object.Find(EventIdKey) == nullptr) {
        // A batch whose answer was lost is sent again whole; the id lets the collector drop the
        // repeats, which nothing else in an event tells apart.
        object.Append(std::string(EventIdKey), platform::json::Value(platform::codec::Guid::NewV4Text()));
    }
    std::string message = platform::json::Dump(object);
    if (message.size() > OstrelEventUpload::MessageLengthMax) {
        platform::json::Value::Member* longest = nullptr;
        std::size_t longestLength = 0;
        // Finds the value with the longest text. Nulls are passed over, and of equally long values
        // the last one wins because of the >=.
        for (auto& member : object.Members()) {
            if (member.second.IsNull()) {
                continue;
            }
            const std::size_t length = TextForm(member.second).size();
            if (longest == nullptr || length >= longestLength) {
                longest = &member;
                longestLength = length;
            }
        }
        // Cutting a value already below the limit would gain nothing, so an event that is long
        // only through its many short values is refused here. PushMessage logs that refusal;
        // ForcePushMessage lets it through to its caller.
        if (longest == nullptr || longestLength < OstrelEventUpload::TruncatedMessageLength) {
            throw std::runtime_error("the event's JSON is too long and no value can be shortened");
        }
        // The cut value is stored as a string whatever it was before: a long array becomes the
        // beginning of its JSON text.
        longest->second = platform::json::Value(
            Utf8Prefix(TextForm(longest->second), OstrelEventUpload::TruncatedMessageLength));
        message = platform::json::Dump(object);
    }
    return StorageRecord{platform::time::WallClock::Current().UtcNow(), std::move(message)};
}

void OstrelAnalyticsImpl::StartSDK(bool isNewPlayer) {
    // Set before NewSession, since PushMessage throws while the flag is false.
    hasStarted_ = true;
    parent_.NewSession(isNewPlayer);
    // A repeated start cancels the check still waiting, so that only the newest one reaches the
    // storage.
    if (storageCheck_) {
        storageCheck_->Cancel();
    }
    storageCheck_.emplace();
    RunStorageCheck(storageCheck_->Token()).Forget();
}

platform::task::Task<> OstrelAnalyticsImpl::RunStorageCheck(platform::task::CancellationToken token) {
    try {
        co_await platform::task::Delay(StorageValidationDelaySeconds, platform::task::DelayType::Realtime,
                                       token);
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    // Asked for only after the wait, so the check works on the storage the parent has by then, or
    // does nothing if there is none.
    if (MessageStorageBase* storage = parent_.MessageStorage()) {
        storage->RemoveInvalidEventsFromStorage();
    }
}

// Ends the timer and the pending check but not an upload run under way: that one finishes, updates
// the storage and lowers uploads_ itself.
void OstrelAnalyticsImpl::StopSDK() {
    if (!hasStarted_) {
        OstrelAnalyticsImplLog().Warning("SDK not running");
        return;
    }
    OstrelAnalyticsImplLog().Log("Stopping SDK");
    if (uploadTimer_) {
        uploadTimer_->Cancel();
        uploadTimer_.reset();
    }
    if (storageCheck_) {
        storageCheck_->Cancel();
        storageCheck_.reset();
    }
    hasStarted_ = false;
}

// Serves both ForgetMe and StopTrackingMe. The test avoids the warning StopSDK logs on a stopped
// client. Stored events are left alone here.
void OstrelAnalyticsImpl::StopTracking() {
    if (hasStarted_) {
        StopSDK();
    }
}

// Asked anew by StartUpload, Upload and ForcePushMessage, so a changed address or permission
// counts from the next call on.
bool OstrelAnalyticsImpl::CanUpload() const {
    return !parent_.RequestUrl().empty() && parent_.Http() != nullptr && AnalyticsPrivacy::MayCollect();
}

void OstrelAnalyticsImpl::StartUpload() {
    if (!hasStarted_) {
        OstrelAnalyticsImplLog().Warning("SDK not running");
        return;
    }
    // Returning here leaves no timer behind, so if uploading becomes possible later, StartUpload
    // has to be called again.
    if (!CanUpload()) {
        OstrelAnalyticsImplLog().Log("RequestUrl is empty. Skip uploading");
        return;
    }
    uploadTimer_.emplace();
    RunUploadTimer(uploadTimer_->Token()).Forget();
}

platform::task::Task<> OstrelAnalyticsImpl::RunUploadTimer(platform::task::CancellationToken token) {
    const OstrelAnalyticsSettings& settings = parent_.Settings();
    try {
        co_await platform::task::Delay(settings.BackgroundEventUploadStartDelaySeconds,
                                       platform::task::DelayType::Realtime, token);
        for (;;) {
            // A failed tick must not end the loop, so its error stops here. The delays stand
            // outside this inner try, so that a cancellation reaches the outer catch and ends the
            // loop.
            try {
                parent_.Upload();
            } catch (const std::exception& error) {
                OstrelAnalyticsImplLog().Error("The upload tick failed: {}", error.what());
            }
            co_await platform::task::Delay(settings.BackgroundEventUploadRepeatRateSeconds,
                                           platform::task::DelayType::Realtime, token);
        }
    } catch (const platform::task::OperationCanceledException&) {
    }
}

void OstrelAnalyticsImpl::Upload() {
    if (!hasStarted_) {
        throw std::logic_error(NotStartedError);
    }
    // Forced runs count too, so a regular upload waits for a later tick while one is out. This
    // also keeps the storage from being swapped or read again while a regular run still has to
    // remove what it sent.
    if (uploads_ > 0) {
        OstrelAnalyticsImplLog().Log("Event upload already in progress, try again later.");
        return;
    }
    MessageStorageBase* storage = parent_.MessageStorage();
    if (storage == nullptr || !CanUpload()) {
        return;
    }
    // Raised before the storage is touched and lowered once on each way out: here when there is
    // nothing to send or something throws, otherwise at the end of RunRegularUpload.
    ++uploads_;
    try {
        storage->TrySwap();
        std::vector<StorageRecord> records = storage->ReadOutput();
        if (records.empty()) {
            --uploads_;
            return;
        }
        RunRegularUpload(std::move(records), lifetime_.Token()).Forget();
    } catch (...) {
        --uploads_;
        throw;
    }
}

platform::task::Task<> OstrelAnalyticsImpl::RunRegularUpload(std::vector<StorageRecord> records,
                                                             platform::task::CancellationToken token) {
    try {
        std::vector<std::string> messages;
        messages.reserve(records.size());
        for (const StorageRecord& record : records) {
            // Copied, not moved: the records are still needed afterwards to tell the storage which
            // ones to remove.
            messages.push_back(record.Message);
        }
        OstrelEventUpload upload(*parent_.Http(), parent_.RequestUrl(), parent_.Settings(), buffer_);
        const OstrelEventUpload::Result result = co_await upload.Run(std::move(messages), token);
        if (MessageStorageBase* storage = parent_.MessageStorage()) {
            if (result.Complete) {
                storage->ClearReadStream();
            } else if (result.Handled > 0) {
                // What the collector accepted must not go again with the retry of the rest.
                records.resize(result.Handled);
                storage->RemoveSentFromReadStream(records);
            }
        }
    } catch (const platform::task::OperationCanceledException&) {
        co_return;  // the implementation is gone
    } catch (const std::exception& error) {
        OstrelAnalyticsImplLog().Error("The upload run failed: {}", error.what());
    }
    --uploads_;
}

// Unlike PushMessage, a stopped client ignores the event without throwing.
void OstrelAnalyticsImpl::ForcePushMessage(const ParameterMap& parameters) {
    if (!hasStarted_) {
        return;
    }
    StorageRecord record = MakeRecord(parameters);
    if (!CanUpload()) {
        // Nowhere to send it now: it waits in the store like any other event.
        if (MessageStorageBase* storage = parent_.MessageStorage()) {
            storage->Push(record);
        }
        return;
    }
    ++uploads_;
    RunForcedUpload(std::move(record), lifetime_.Token()).Forget();
}

platform::task::Task<> OstrelAnalyticsImpl::RunForcedUpload(StorageRecord record,
                                                            platform::task::CancellationToken token) {
    try {
        OstrelEventUpload upload(*parent_.Http(), parent_.RequestUrl(), parent_.Settings(), buffer_);
        // The upload consumes its messages, so it gets a copy and the record stays whole for
        // storing if the sending fails.
        std::vector<std::string> messages(1, record.Message);
        const OstrelEventUpload::Result result = co_await upload.Run(std::move(messages), token);
        if (!result.Complete) {
            if (MessageStorageBase* storage = parent_.MessageStorage()) {
                OstrelAnalyticsImplLog().Log(
                    "The forced event was not sent; it is stored for the next upload");
                storage->Push(record);
            }
        }
    } catch (const platform::task::OperationCanceledException&) {
        // As in RunRegularUpload, members must not be touched after a cancellation, so uploads_ is
        // left as it is.
        co_return;
    } catch (const std::exception& error) {
        OstrelAnalyticsImplLog().Error("The forced upload failed: {}", error.what());
    }
    --uploads_;
}

void OstrelAnalyticsImpl::PushMessage(const ParameterMap& parameters) {
    if (!hasStarted_) {
        throw std::logic_error(NotStartedError);
    }
    // Only a missing start is thrown to the caller; an event that cannot be serialized or stored
    // is logged and skipped.
    try {
        const StorageRecord record = MakeRecord(parameters);
        MessageStorageBase* storage = parent_.MessageStorage();
        if (storage == nullptr || !storage->Push(record)) {
            OstrelAnalyticsImplLog().Error("Fail push message to storage, skip message");
        }
    } catch (const std::exception& error) {
        OstrelAnalyticsImplLog().Error("Fail serialize message, {}", error.what());
    }
}

void OstrelAnalyticsImpl::ClearPersistentData() {
    // Emptying the store is what the switch is for, so it works on a stopped client too (the
    // facade asks for a stop first).
    if (MessageStorageBase* storage = parent_.MessageStorage()) {
        storage->ClearReadStream();
        storage->ClearWriteStream();
    }
}

void OstrelAnalyticsImpl::OnApplicationPause(bool paused) {
    if (!hasStarted_) {
        return;
    }
    if (paused) {
        lastActive_ = platform::time::WallClock::Current().UtcNow();
        if (MessageStorageBase* storage = parent_.MessageStorage()) {
            try {
                // The system may end an application in the background without notice, so buffered
                // events are written out now.
                storage->FlushBuffers();
            } catch (const std::exception& error) {
                OstrelAnalyticsImplLog().Error("Problem writing events: {}", error.what());
            }
        }
        return;
    }
    if (!lastActive_) {
        return;  // no pause was seen, so no time in the background to measure
    }
    const double seconds =
        std::chrono::duration<double>(platform::time::WallClock::Current().UtcNow() - *lastActive_).count();
    // Cleared so that a second resume without a new pause starts no session.
    lastActive_.reset();
    OstrelAnalyticsImplLog().Log("Period from last session: {} seconds", seconds);
    // With the default of 300, exactly 300 seconds away keeps the session and 301 starts a new
    // one.
    if (seconds > parent_.Settings().SessionTimeoutSeconds) {
        parent_.NewSession(false);
    }
}

void OstrelAnalyticsImpl::OnEnd() {
    if (MessageStorageBase* storage = parent_.MessageStorage()) {
        // A failed flush is caught so that the storage is still disposed of.
        try {
            storage->FlushBuffers();
        } catch (const std::exception& error) {
            OstrelAnalyticsImplLog().Error("Problem writing events: {}", error.what());
        }
        storage->Dispose();
    }
}

}  // namespace tobrins::analytics
