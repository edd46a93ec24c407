// The scene's daily reward packs: the service over the scene's popups, windows, shaft work and
// resource giver, looked up at each use, its analytics group, and the reward popup of a payment.
#include "startup/roots/game/RewardsModule.h"

#include <memory>
#include <utility>
#include <vector>

#include "ads/IOfflineIncomePopupController.h"
#include "analytics/AnalyticsController.h"
#include "analytics/events/DailyEvents.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "events/EventsService.h"
#include "field/ShaftWorkService.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/window/WindowController.h"

namespace tobrins::startup {

namespace {

// Turns the items into view items, shows them in one popup and finishes when the show does. The
// items come by value, so the coroutine frame holds its own list; the popup controller and the
// view creator are references and must outlive the show.
platform::task::Task<> ShowDailyRewardItems(ui::popup::PopupController& popups,
                                            const ui::popup::rewards::RewardViewCreator& views,
                                            std::vector<meta::dailyrewards::DailyRewardItem> items) {
    std::vector<ui::popup::rewards::RewardItem> shown;
    shown.reserve(items.size());
    for (const meta::dailyrewards::DailyRewardItem& item : items) {
        shown.push_back(views.CreateResourceItem(item.Amount, item.IconKey, item.Type));
    }
    // The shared pointer sits in the coroutine frame and keeps the popup alive while the show is
    // suspended. A null result ends the task normally, so the caller sees a finished show with
    // nothing displayed.
    const std::shared_ptr<ui::popup::rewards::IAPRewardPopupController> popup =
        popups.CreateController<ui::popup::rewards::IAPRewardPopupController>();
    if (popup == nullptr) {
        co_return;
    }
    // Released with the show, also when the show fails; the service logs the failure.
    try {
        co_await popup->ShowItems(std::move(shown));
    } catch (...) {
        popup->Dispose();
        throw;
    }
    popup->Dispose();
}

}  // namespace

// Fills the callbacks first, then builds the service and its analytics. The lambdas hold this
// module or the records module, so both must outlive the service's last call to them.
void RewardsModule::BindDailyRewards() {
    RecordsModule& records = ctx_.Parent().Records();
    meta::dailyrewards::DailyRewardsService::Services services;
    services.Data = &records.GlobalUserDataContainer().DailyRewardsData();
    // Read at each use: a reload replaces the mode's configs.
    services.Config = [&records] { return &records.SpecificConfigContainer().DailyRewardsCollection; };
    services.GiveResource = [this](config::UniversalRewardType kind, const userdata::ResourceGiverData& data,
                                   common::RareItemType scrollType) {
        ctx_.Balance().ResourceGiver().GiveCurrency(kind, data, scrollType);
    };
    services.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    // A missing offline income controller counts as closed: with no popup open and a null pointer
    // the check passes, while an open offline income popup fails it.
    services.CanCheck = [this] {
        const auto& offlineIncome = ctx_.Level().ShaftWorkService().OfflineIncomePopupController();
        return !ctx_.Popups().PopupController().IsAnyPopupOpen() &&
               (offlineIncome == nullptr || !offlineIncome->IsOpen());
    };
    // Asks the windows instead of the offline income popup, so a check that passed may still be
    // followed by a refusal to show.
    services.CanShowRewards = [this] {
        return !ctx_.Popups().PopupController().IsAnyPopupOpen() &&
               ctx_.Windows().WindowController().IsOnlyNotClosableWindowsOpened();
    };
    services.OfflineIncomePopupShowed = [this] {
        return ctx_.Level().ShaftWorkService().OfflineIncomePopupShowed();
    };
    services.AnalyticsName = [](config::UniversalRewardType type) {
        return balance::UniversalRewardTypeExtensions::ToAnalyticsName(type);
    };
    services.ShowRewards = [this](std::vector<meta::dailyrewards::DailyRewardItem> items) {
        return ShowDailyRewardItems(ctx_.Popups().PopupController(), ctx_.Drag().RewardViewCreator(),
                                    std::move(items));
    };
    // The service must exist first, as the analytics group is built on its stream of received
    // rewards.
    dailyRewardsService_ = std::make_unique<meta::dailyrewards::DailyRewardsService>(std::move(services));
    dailyRewardsEvents_ = std::make_unique<analytics::events::DailyEvents>(
        analytics::AnalyticsController::Instance(), dailyRewardsService_->RewardsReceivedStream());
}

// Needs a completed binding, as neither pointer is checked. The analytics group goes first, so a
// reward reported during the service's own start comes after the group's Initialize.
void RewardsModule::InitializeDailyRewards() {
    dailyRewardsEvents_->Initialize();
    dailyRewardsService_->Initialize();
}

// Skips whatever was never bound. The objects stay allocated, only disposed, with the source of
// the rewards stopped before its analytics.
void RewardsModule::DisposeDailyRewards() {
    if (dailyRewardsService_ != nullptr) {
        dailyRewardsService_->Dispose();
    }
    if (dailyRewardsEvents_ != nullptr) {
        dailyRewardsEvents_->Dispose();
    }
}

}  // namespace tobrins::startup
