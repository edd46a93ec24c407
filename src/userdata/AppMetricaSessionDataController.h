#pragma once

#include <cstdint>
#include <memory>

#include "platform/task/Task.h"
#include "userdata/AnalyticsSessionData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// Owns the analytics session record and moves it through the saver; the account manager and the
// analytics common fields hold it.
class AppMetricaSessionDataController {
public:
    // Without a record, one with the defaults is made.
    explicit AppMetricaSessionDataController(UserDataSaver& saver,
                                             std::shared_ptr<AnalyticsSessionData> data = nullptr);

    AppMetricaSessionDataController(const AppMetricaSessionDataController&) = delete;
    AppMetricaSessionDataController& operator=(const AppMetricaSessionDataController&) = delete;

    std::int32_t SessionNumber() const { return data_->SessionNumber; }

    // Reads the record from its file and keeps the result as the current record. A load error
    // reaches the caller and the current record stays.
    platform::task::Task<std::shared_ptr<AnalyticsSessionData>> Load();

    // A buffered write of the current record.
    void Save();

private:
    UserDataSaver& saver_;
    std::shared_ptr<AnalyticsSessionData> data_;
};

}  // namespace tobrins::userdata
