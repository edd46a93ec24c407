#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "analytics/DumpOstrelAnalyticsData.h"
#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"

namespace tobrins::userdata {
class UserDataSaver;
}

namespace tobrins::analytics {

class OstrelAnalytics;

// Wipes the own analytics client's stored events once per install, and remembers that it did.
class AnalyticsMigration final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    static constexpr const char* VersionMark = "2.29.0";

    // The client of the run, nullptr while it is not made yet (its files are then removed
    // directly); the directory is the one the client keeps its store under.
    AnalyticsMigration(userdata::UserDataSaver& userDataSaver, std::function<OstrelAnalytics*()> ostrelClient,
                       std::filesystem::path persistentDirectory);

    // An unreadable record is put aside by the saver and read as a new one: the wipe then runs
    // again, which costs only events not yet uploaded.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

private:
    userdata::UserDataSaver& userDataSaver_;
    std::function<OstrelAnalytics*()> ostrelClient_;
    std::filesystem::path persistentDirectory_;
    std::shared_ptr<DumpOstrelAnalyticsData> record_;
};

}  // namespace tobrins::analytics
