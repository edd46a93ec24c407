#include "userdata/AppMetricaSessionDataController.h"

#include <utility>

namespace tobrins::userdata {

AppMetricaSessionDataController::AppMetricaSessionDataController(UserDataSaver& saver,
                                                                 std::shared_ptr<AnalyticsSessionData> data)
    : saver_(saver), data_(data ? std::move(data) : std::make_shared<AnalyticsSessionData>()) {}

platform::task::Task<std::shared_ptr<AnalyticsSessionData>> AppMetricaSessionDataController::Load() {
    std::unique_ptr<AnalyticsSessionData> loaded = co_await saver_.Load(*data_);
    data_ = std::shared_ptr<AnalyticsSessionData>(std::move(loaded));
    co_return data_;
}

void AppMetricaSessionDataController::Save() {
    data_->SetIsDirty(true);
    saver_.RequestSave(data_);
}

}  // namespace tobrins::userdata
