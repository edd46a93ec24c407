#include "meta/rateus/RateUsService.h"

#include <utility>

#include "platform/reactive/Disposable.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::rateus {

RateUsService::RateUsService(PopupOpener openPopup, userdata::IStatisticsDataProvider& statistics)
    : openPopup_(std::move(openPopup)), statistics_(&statistics) {}

RateUsService::~RateUsService() {
    Dispose();
}

platform::task::Task<> RateUsService::ShowRateUsPopup() {
    if (!openPopup_ || statistics_ == nullptr) {
        co_return;
    }
    const std::optional<platform::reactive::Observable<RateUsAction>> answers = co_await openPopup_();
    if (!answers.has_value()) {
        co_return;
    }
    answers->Subscribe([this](RateUsAction action) { actions_.OnNext(action); }).AddTo(disposables_);
    auto& statistics = statistics_->Statistics();
    ++statistics.ReadWrite().RateUsShowCount;
    statistics.RequestSave();
    actions_.OnNext(RateUsAction::Show);
}

void RateUsService::Dispose() {
    disposables_.Clear();
}

}  // namespace tobrins::meta::rateus
