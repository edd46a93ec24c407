/*
 * Keeps user data and player numbers in memory so that server code can run without real storage. A
 * test sets the public members and the code reads the same objects through the provider
 * interfaces. Saves are only counted, so a test can check that one was asked for.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "server/ISessionPlayerData.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/StatisticsData.h"

namespace tobrins::server::testing {

// A record in memory behind the proxy interface.
template <typename TData>
class SessionTestProxy final : public userdata::IUserDataProxy<TData> {
public:
    using View = userdata::ReadOnlyViewOf<TData>;

    TData& ReadWrite() override { return *record_; }
    void SetReadWrite(TData record) override {
        // The former record is released here unless someone else shares it, so references taken
        // from ReadWrite() before this call must not be used again.
        record_ = std::make_shared<TData>(std::move(record));
        // The view was built on the former record; without a rebuild ReadOnly() would keep showing
        // the old data.
        view_ = MakeView();
    }
    const View& ReadOnly() const override { return *view_; }
    void RequestSave() override { ++requestedSaves; }
    void ForceSave() override { ++forcedSaves; }
    void ForceIsDirty() override {}

    int requestedSaves = 0;
    int forcedSaves = 0;

private:
    std::shared_ptr<const View> MakeView() const {
        // If the view type is the data type itself, the record is shared and needs no wrapper.
        if constexpr (std::is_same_v<View, TData>) {
            return record_;
        } else {
            return std::make_shared<View>(record_);
        }
    }
    std::shared_ptr<TData> record_ = std::make_shared<TData>();
    // Must stay below record_: members are initialised in declaration order and MakeView() reads
    // it.
    std::shared_ptr<const View> view_ = MakeView();
};

// The global records a session description reads.
class SessionTestRecords final : public userdata::IStatisticsDataProvider,
                                 public userdata::IAbTestsDataProvider {
public:
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics; }
    userdata::IUserDataProxy<userdata::AbTestData>& AbTestData() override { return abTests; }

    SessionTestProxy<userdata::StatisticsData> statistics;
    SessionTestProxy<userdata::AbTestData> abTests;
};

// The player's numbers, as the test sets them.
class SessionTestPlayer final : public ISessionPlayerData {
public:
    std::string CoreBalanceVersion() const override { return "1.2"; }
    std::string EventBalanceVersion() const override { return "3.4"; }
    userdata::SessionHistoryClientData Snapshot() const override { return snapshot; }

    userdata::SessionHistoryClientData snapshot;
};

}  // namespace tobrins::server::testing
