/*
 * Test doubles that stand around the store layer and write down what reaches them. The processor
 * and the cacher append to one list of steps owned by the test, so payout, record and save can be
 * compared as a single sequence. Their public flags choose the answers, while analytics events and
 * error reports go to lists of their own.
 */
#pragma once

#include <exception>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AnalyticsPurchaseEventInfo.h"
#include "analytics/IAnalytics.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "shop/IPurchaseCacher.h"
#include "shop/IPurchaseProcessor.h"

namespace tobrins::shop::testing {

// Keeps the analytics events and error reports the store layer sends.
class RecordingAnalytics final : public analytics::IAnalytics, public common::ErrorReporter {
public:
    void SendEvent(analytics::AnalyticsEventInfo& eventInfo) override { events.push_back(eventInfo); }
    // Shares one list with the plain events, which keeps the order of both kinds. Entries are held
    // as AnalyticsEventInfo, so fields that only the purchase type has are not kept.
    void SendPurchaseEvent(analytics::AnalyticsPurchaseEventInfo& eventInfo) override {
        events.push_back(eventInfo);
    }
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void ReportError(common::ErrorData& error) override { errors.push_back(error); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.Name);
        }
        return names;
    }

    std::vector<analytics::AnalyticsEventInfo> events;
    std::vector<common::ErrorData> errors;

private:
    // Nothing here emits on it, so a subscriber never hears that analytics is ready.
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

// A processor that answers as told and keeps what it was given; `steps` is shared with the
// recording cacher so a test sees the order of payout, record, save and confirmation.
class RecordingProcessor final : public IPurchaseProcessor {
public:
    explicit RecordingProcessor(std::vector<std::string>& steps) : steps_(steps) {}

    std::string Name() const override { return "Recording"; }
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override {
        // Step and info are noted before the answer is chosen, so a payout that fails or is
        // refused is recorded as well.
        steps_.push_back("pay " + info.Product.TransactionId);
        received.push_back(info);
        if (throws) {
            // The error travels inside the returned task; the call itself doesn't throw.
            return platform::task::Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error("payout broke")));
        }
        return platform::task::Task<bool>::FromResult(answer);
    }

    bool answer = true;
    bool throws = false;
    std::vector<PurchaseInfo> received;

private:
    // A reference, so the test's list must outlive this object.
    std::vector<std::string>& steps_;
};

class RecordingCacher final : public IPurchaseCacher {
public:
    explicit RecordingCacher(std::vector<std::string>& steps) : steps_(steps) {}

    void AddSuccessTransaction(const std::string& transactionId, const std::string& productId) override {
        steps_.push_back("record " + transactionId + " " + productId);
        // A set: recording the same id twice leaves one entry here but two "record" steps.
        recorded.insert(transactionId);
    }
    bool IsTransactionRecorded(const std::string& transactionId) const override {
        return recorded.contains(transactionId);
    }
    bool ForceSavePayout() override {
        // The step is noted even when `saves` is false and the save is reported as failed.
        steps_.push_back("save");
        return saves;
    }

    std::set<std::string> recorded;
    bool saves = true;

private:
    std::vector<std::string>& steps_;
};

}  // namespace tobrins::shop::testing
