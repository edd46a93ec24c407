/*
 * Clears the stored analytics cache once for a given VersionMark, using a saved record of marks to
 * know whether that was done. Initialize loads the record, stops if it cannot be read or already
 * holds the mark, and otherwise removes the cache, adds the mark and requests a save.
 */
#include "analytics/AnalyticsMigration.h"

#include <exception>

#include "analytics/OstrelAnalyticsAdapter.h"
#include "platform/log/Logger.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics {

AnalyticsMigration::AnalyticsMigration(userdata::UserDataSaver& userDataSaver,
                                       std::function<OstrelAnalytics*()> ostrelClient,
                                       std::filesystem::path persistentDirectory)
    : userDataSaver_(userDataSaver),
      ostrelClient_(std::move(ostrelClient)),
      persistentDirectory_(std::move(persistentDirectory)) {}

platform::task::Task<> AnalyticsMigration::Initialize(std::shared_ptr<const common::InitialArguments>) {
    std::exception_ptr failure;
    try {
        const DumpOstrelAnalyticsData empty;
        std::unique_ptr<DumpOstrelAnalyticsData> loaded = co_await userDataSaver_.Load(empty);
        // A null result becomes a new record without marks, so record_ is set whenever the check
        // below lets the run go on.
        record_ = loaded != nullptr ? std::shared_ptr<DumpOstrelAnalyticsData>(std::move(loaded))
                                    : std::make_shared<DumpOstrelAnalyticsData>();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The disk failed us; the wipe waits for a start that can remember it.
        platform::log::Logger::Warning("AnalyticsMigration> The record cannot be read; nothing is wiped: {}",
                                       platform::log::DescribeException(failure));
        co_return;
    }
    if (record_->DumpVersions.contains(VersionMark)) {
        co_return;
    }
    // The client is asked for at this moment, not at construction, because it may be made in
    // between.
    OstrelAnalyticsAdapter::RemoveCache(ostrelClient_ ? ostrelClient_() : nullptr, persistentDirectory_);
    // Marked only after the removal: if that throws, no mark is left and a later start tries
    // again.
    record_->DumpVersions.insert(VersionMark);
    record_->SetIsDirty(true);
    userDataSaver_.RequestSave(record_);
}

}  // namespace tobrins::analytics
