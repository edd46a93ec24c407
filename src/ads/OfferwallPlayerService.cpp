/*
 * Opens the Tapjoy placement when the connection and content allow it, and turns a gem amount from
 * the reward stream into a coroutine that pays it and then shows a popup. The coroutines live in
 * running_, so clearing that vector ends the ones still waiting on their popup.
 */
#include "ads/OfferwallPlayerService.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "ads/ITapJoySdk.h"
#include "ads/OfferwallPayout.h"
#include "common/ExceptionExtensions.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::ads {

OfferwallPlayerService::OfferwallPlayerService(Sources sources) : sources_(std::move(sources)) {}

void OfferwallPlayerService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.TapJoy.OnRewardedStream().Subscribe([this](std::int32_t gems) {
        // Finished tasks are swept out when the next reward arrives, which keeps the vector from
        // growing over a long session.
        std::erase_if(running_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
        running_.push_back(PayReward(gems));
    }));
}

void OfferwallPlayerService::Unsubscribe() {
    running_.clear();
}

void OfferwallPlayerService::ShowOfferwall() {
    try {
        if (!sources_.IsInternetReachable()) {
            sources_.ShowNoInternetPopup();
            return;
        }
        if (sources_.TapJoy.IsContentReady().Value()) {
            sources_.TapJoy.TryShowPlacement();
            return;
        }
        sources_.ShowInfoPopup(CantBeShownDescriptionKey, CantBeShownHeaderKey);
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(), "Offerwall error.");
    }
}

platform::task::Task<> OfferwallPlayerService::PayReward(std::int32_t gems) {
    std::exception_ptr failure;
    try {
        // Refusals are thrown so that they reach the same log entry as other failures, before
        // anything is paid.
        if (gems <= 0) {
            throw std::invalid_argument(
                fmt::format("Hard is {}, which is less than or equal to zero.", gems));
        }
        // Zero and below are already gone, so only TooLarge can fail here: 100000 is paid, 100001
        // is not.
        if (!OfferwallPayout::OfAmount(gems).IsOk()) {
            throw std::out_of_range(fmt::format("Hard is {}, which is above the offerwall's bound of {}.",
                                                gems, OfferwallPayout::kMaxAmount));
        }
        // Payment, history, save request and notification run before the first suspension, so
        // ending the task during the popup loses none of them. The history entry also feeds the
        // reward-count rules of OfferwallStateService.
        sources_.GiveHard(gems);
        sources_.Statistics.ReadWrite().OfferwallRewardHistory.Register();
        sources_.Statistics.RequestSave();
        rewarded_.OnNext(gems);
        co_await sources_.ShowRewardPopup(gems);
    } catch (const platform::task::OperationCanceledException&) {
        // The popup went with the scene; the gems were paid.
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure != nullptr) {
        common::ExceptionExtensions::LogTobrinsException(
            common::ExceptionExtensions::AddData(failure, "hard", std::to_string(gems)),
            "Offerwall reward error.");
    }
}

}  // namespace tobrins::ads
