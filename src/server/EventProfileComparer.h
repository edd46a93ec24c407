/*
 * Supplies the two records a ProfileComparer compares when they belong to a live event's folder.
 * InitializeDataForCompare first checks the events-history result, then loads the local record
 * through TryGetCurrentData and the remote one from the same event's path. Where a side cannot be
 * read, a default record takes its place, so both pointers are set when it returns normally.
 */
#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/FileSystem.h"
#include "server/ProfileComparer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {

// A comparer of a record of the last live event's folder. The two sides are compared only when
// both last played the same event (the events-history comparer, which runs before, found the same
// non-empty id on both); otherwise both are default records and so compare equal.
template <typename R, typename V>
class EventProfileComparer : public ProfileComparer<R, V> {
public:
    // The history result and the saver are not owned and must outlive this comparer. The result is
    // read only when data is initialized, so it may be filled in after construction.
    EventProfileComparer(std::vector<userdata::UserDataElementInfo> profile,
                         std::vector<const userdata::UserDataContainerBase*> containers,
                         const ProfileCompareData<std::string>* eventHistoryCompareResult,
                         userdata::UserDataSaver& userDataSaver)
        : ProfileComparer<R, V>(std::move(profile), std::move(containers)),
          eventHistoryCompareResult_(eventHistoryCompareResult),
          userDataSaver_(userDataSaver) {}

protected:
    void InitializeDataForCompare() override {
        const ProfileCompareData<std::string>* events = eventHistoryCompareResult_;
        // With "e7" here and "e8" on the remote side, the records belong to different events and
        // neither is loaded.
        if (events == nullptr || events->Current.empty() || events->Current != events->Remote ||
            !userdata::UserDataSaver::IsCommonDirectory(events->Current)) {
            // Counts as known although nothing was read: the default record is the intended value
            // here, not a failed load.
            this->currentDataKnown_ = true;
            this->CurrentData = std::make_shared<R>();
            this->RemoteData = std::make_shared<R>();
            return;
        }
        const std::filesystem::path eventPath =
            userdata::UserDataSaver::GlobalDirectoryPath() / events->Current;
        // A failed load leaves the flag false, yet the default record is still needed because
        // CurrentData is dereferenced for the remote read below.
        this->currentDataKnown_ = TryGetCurrentData(this->CurrentData);
        if (!this->currentDataKnown_) {
            this->CurrentData = std::make_shared<R>();
        }
        if (!this->TryGetRemoteData(*this->CurrentData, eventPath, this->RemoteData)) {
            this->RemoteData = std::make_shared<R>();
        }
    }

    // Loads the record from the current event's folder; a missing folder gives false quietly,
    // while a load that throws is also reported to the diagnostics.
    bool TryGetCurrentData(std::shared_ptr<R>& current) override {
        if (eventHistoryCompareResult_ == nullptr ||
            !IsEventFolderExist(eventHistoryCompareResult_->Current)) {
            return false;
        }
        try {
            current = userDataSaver_.template Load<R>(eventHistoryCompareResult_->Current);
            return true;
        } catch (const std::exception&) {
            ProfileComparerDiagnostics::NoLocalData(this->RecordTypeName(), this->ComparerName());
            return false;
        }
    }

    // The id is checked before it is joined to the path, so the disk is not asked about an id that
    // IsCommonDirectory rejects.
    static bool IsEventFolderExist(const std::string& eventId) {
        return userdata::UserDataSaver::IsCommonDirectory(eventId) &&
               platform::device::FileSystem::DirectoryExists(userdata::UserDataSaver::GlobalDirectoryPath() /
                                                             eventId);
    }

private:
    const ProfileCompareData<std::string>* eventHistoryCompareResult_;
    userdata::UserDataSaver& userDataSaver_;
};

}  // namespace tobrins::server
