/*
 * Runs the surprise popup from its opening to its close and gathers what was paid for the closing
 * rewards popup. Open must come before Show, which checks its input, subscribes the click handlers
 * and then waits for the player to finish. A box tap leads to TakeStep and a click for the next
 * reward to PayStep; both change the members that UpdateView draws from. After the wait, Show ends
 * the subscriptions, finishes the surprise, shows the collected rewards and closes the popup.
 */
#include "ui/popup/surprise/SurprisePopupController.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "ads/IRewardedAdService.h"
#include "config/ChestConfig.h"
#include "config/SurpriseRewardData.h"
#include "meta/chests/ChestOpenData.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/eventrewards/ChestRewardStage.h"
#include "ui/popup/eventrewards/EventRewardsPopupController.h"
#include "ui/popup/eventrewards/RewardStage.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/surprise/SurprisePopupProvider.h"
#include "ui/popup/surprise/SurpriseRewardItems.h"
#include "userdata/HardResource.h"
#include "userdata/IHardResourceProvider.h"

namespace tobrins::ui::popup::surprise {

namespace surprise_popup_controller_detail {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("SurprisePopup");
    return log;
}

}  // namespace surprise_popup_controller_detail

using VisualState = SurprisePopupBottomView::VisualState;

SurprisePopupController::SurprisePopupController() = default;

SurprisePopupController::SurprisePopupController(Services services) : services_(std::move(services)) {}

// The handlers capture this, so they are cut off before any member they use is destroyed.
SurprisePopupController::~SurprisePopupController() {
    subscriptions_.Dispose();
}

platform::task::Task<> SurprisePopupController::Open() {
    if (services_.Popups == nullptr) {
        co_return;
    }
    popup_.Reset(co_await services_.Popups->ShowPopupOfType<SurprisePopupProvider>());
}

platform::task::Task<> SurprisePopupController::Show(std::int32_t nextLevelIndex,
                                                     std::vector<std::int32_t> rewardsIndexes,
                                                     std::int32_t totalPoints) {
    namespace detail = surprise_popup_controller_detail;
    SurprisePopupProvider* popup = popup_.Get();
    if (popup == nullptr || services_.Info == nullptr) {
        detail::Log().Error("The surprise popup is not open; the surprise is not shown");
        co_return;
    }
    if (rewardsIndexes.empty()) {
        // The boxes are drawn when the portal first fills: a level left through a portal that never
        // filled has none to open.
        detail::Log().Warning("The surprise of level {} has no boxes drawn; nothing to show", nextLevelIndex);
        popup->Close();
        co_return;
    }
    // NextOpening reads these three, so they are set before any handler can run. opened_ and
    // collected_ are not reset here, which is why a controller serves one Show.
    level_ = nextLevelIndex;
    indexes_ = std::move(rewardsIndexes);
    totalPoints_ = totalPoints;
    try {
        rewards_ = services_.Info->GetRewardsList(level_, indexes_);
    } catch (const std::out_of_range& error) {
        // Boxes the config cannot fill cannot be opened; the surprise closes at the next level load.
        detail::Log().Error("The surprise of level {} has no rewards to show: {}", level_, error.what());
        popup->Close();
        co_return;
    }
    // The view has a fixed number of boxes and pairs them with rewards by index, so a list of
    // another length would leave a box without a reward or a reward without a box.
    if (rewards_.size() != SurprisePopupProvider::kBoxCount) {
        detail::Log().Error("The surprise of level {} has no rewards to show: {} drawn instead of {}", level_,
                            rewards_.size(), SurprisePopupProvider::kBoxCount);
        popup->Close();
        co_return;
    }
    // Hint is the state in which the boxes take taps, so the first box can be picked without
    // PayStep having run.
    bottomState_ = VisualState::Hint;

    subscriptions_.Add(
        popup->TakeRewardClickStream().Subscribe([this](const auto&) { KeepStep(TakeStep()); }));
    subscriptions_.Add(
        popup->NextRewardClickStream().Subscribe([this](const auto&) { KeepStep(PayStep()); }));
    subscriptions_.Add(popup->NotEnoughGemsClickStream().Subscribe([this](const auto&) {
        if (SurprisePopupProvider* shown = popup_.Get(); shown != nullptr && services_.OpenShop) {
            services_.OpenShop(shown->Owner());
        }
    }));
    if (services_.RewardedAds != nullptr) {
        subscriptions_.Add(services_.RewardedAds->IsRewardedAdLoadedStream().Subscribe([this](bool loaded) {
            adLoaded_ = loaded;
            UpdateView();
        }));
    }
    if (services_.Gems != nullptr) {
        subscriptions_.Add(services_.Gems->HardResource().ReadOnly().RedrawStream().Subscribe(
            [this](const auto&) { UpdateView(); }));
    }
    // Gives the popup its first value even if neither stream above emits; that first value also
    // starts the intro.
    UpdateView();

    const platform::task::CancellationToken token = popup->GetCancellationTokenOnDestroy();
    try {
        // Show rests here while the subscriptions drive the boxes. The token ends the wait with an
        // exception if the popup is destroyed, and then neither FinishIfRequired nor the rewards
        // popup is reached.
        co_await platform::task::FirstValueAsync(popup->NextLevelClickStream(), token);
    } catch (const platform::task::OperationCanceledException&) {
        // The popup went away under the boxes (a scene reload): the surprise closes at the next load.
        subscriptions_.Dispose();
        co_return;
    }
    // The handlers go first, so a gem or ad change during the finish or the rewards popup no
    // longer redraws the boxes.
    subscriptions_.Dispose();
    if (services_.FinishIfRequired) {
        services_.FinishIfRequired();
    }

    Stages stages = RewardStagesOf(collected_);
    // A surprise whose openings all failed paid nothing: no empty page holds the player.
    if (!stages.empty() && services_.Popups != nullptr) {
        if (const auto shown =
                services_.Popups->CreateController<eventrewards::EventRewardsPopupController>()) {
            // A failure here is logged and goes no further, so that the surprise popup below still
            // gets closed.
            try {
                co_await shown->Show(std::move(stages));
            } catch (const std::exception& error) {
                detail::Log().Error("The surprise's rewards popup failed: {}", error.what());
            }
        }
    }
    if (SurprisePopupProvider* shown = popup_.Get(); shown != nullptr && !shown->IsClosing()) {
        shown->Close();
    }
}

// Openings are counted from one: with no box open this asks for opening 1, after three for opening
// 4. Info must not be null; Show returns before subscribing when it is.
std::optional<meta::surprise::SurpriseInfo> SurprisePopupController::NextOpening() const {
    return services_.Info->GetInfo(opened_ + 1, level_, indexes_, totalPoints_);
}

void SurprisePopupController::UpdateView() {
    SurprisePopupProvider* popup = popup_.Get();
    if (popup == nullptr || services_.Info == nullptr) {
        return;
    }
    const std::optional<meta::surprise::SurpriseInfo> next = NextOpening();
    SurprisePopupProvider::ViewData view;
    view.OpenRewardsCount = opened_;
    view.BottomViewState = bottomState_;
    for (const config::SurpriseRewardData& reward : rewards_) {
        SurpriseRewardView::ViewData box;
        box.RewardType = reward.Type;
        box.Value = reward.Value;
        if (reward.Type == config::UniversalRewardType::Chest && services_.FindChest) {
            if (const config::ChestConfig* chest = services_.FindChest(reward.Id)) {
                box.ChestType = chest->Type;
            }
        }
        view.RewardViews.push_back(std::move(box));
    }
    if (next) {
        view.BottomViewData.OpeningData = next->OpeningData;
    }
    if (services_.Gems != nullptr) {
        view.BottomViewData.Gems = services_.Gems->HardResource().ReadOnly().Value();
    }
    view.BottomViewData.IsAdLoaded = adLoaded_;
    popup->SetValue(view);
}

// The controller keeps the steps because the click handlers do not await them. Finished ones are
// dropped when the next step comes in, so the list does not grow with the number of clicks.
void SurprisePopupController::KeepStep(platform::task::Task<> step) {
    std::erase_if(steps_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    steps_.push_back(std::move(step));
}

// Opens what one tap gives, revealing the boxes one at a time. For a result of 3 with one box
// open, opened_ goes to 2 at once, to 3 after 0.75 seconds and to 4 after 1.5; the bottom state is
// Hidden for the first two and Buttons for the last.
platform::task::Task<> SurprisePopupController::TakeStep() {
    namespace detail = surprise_popup_controller_detail;
    SurprisePopupProvider* popup = popup_.Get();
    const std::optional<meta::surprise::SurpriseInfo> info = NextOpening();
    if (popup == nullptr || !info || !services_.OpenSurprise) {
        co_return;
    }
    const meta::surprise::SurpriseOpenResult result = services_.OpenSurprise(*info);
    Collect(result.RewardsViews);
    const platform::task::CancellationToken token = popup->GetCancellationTokenOnDestroy();
    for (std::int32_t given = 0; given < result.RewardsGivenCount; ++given) {
        if (given > 0) {
            try {
                co_await platform::task::Delay(kCollectAllStepSeconds, token);
            } catch (const platform::task::OperationCanceledException&) {
                co_return;
            }
        }
        ++opened_;
        bottomState_ = given + 1 == result.RewardsGivenCount ? VisualState::Buttons : VisualState::Hidden;
        UpdateView();
    }
    // The loop did not run in this case, so opened_ and the bottom state are unchanged and the
    // player can tap again.
    if (result.RewardsGivenCount <= 0) {
        detail::Log().Error("The opening of box {} gave nothing; the box stays closed", info->OpeningIndex);
    }
}

// Pays for the next box without opening it: success moves the bottom state from Buttons to Hint,
// and the tap that follows opens the box through TakeStep.
platform::task::Task<> SurprisePopupController::PayStep() {
    const std::optional<meta::surprise::SurpriseInfo> info = NextOpening();
    // paying_ drops clicks that arrive while a payment is awaited, so a second click does not
    // start another one. An opening without OpeningData has no price to pay and is ignored.
    if (paying_ || bottomState_ != VisualState::Buttons || !info || !info->OpeningData ||
        !services_.MakeOpeningPayment) {
        co_return;
    }
    paying_ = true;
    bool paid = false;
    try {
        // An exception leaves paid false, so it ends like a refusal: paying_ is cleared, the
        // buttons stay and the player can try again.
        paid = co_await services_.MakeOpeningPayment(*info->OpeningData);
    } catch (const std::exception& error) {
        surprise_popup_controller_detail::Log().Error("The payment of box {} failed: {}", info->OpeningIndex,
                                                      error.what());
    }
    paying_ = false;
    if (paid) {
        bottomState_ = VisualState::Hint;
        UpdateView();
    }
}

void SurprisePopupController::Collect(const std::vector<meta::surprise::SurpriseRewardView>& paid) {
    static const rewards::RewardViewCreator descriptionsOnly;
    const rewards::RewardViewCreator& creator =
        services_.Views != nullptr ? *services_.Views : descriptionsOnly;
    for (const meta::surprise::SurpriseRewardView& reward : paid) {
        if (reward.Chest.has_value()) {
            CollectedReward chest;
            if (services_.ChestView) {
                chest.Chest = services_.ChestView(*reward.Chest);
            } else {
                chest.Chest.emplace();
                chest.Chest->ChestConfig = reward.Chest->ChestConfig;
            }
            chest.ChestId = reward.Reward.Id;
            collected_.push_back(std::move(chest));
            continue;
        }
        for (rewards::RewardItem& item : SurpriseRewardItems::Of(reward, creator)) {
            CollectedReward shown;
            // CreateView takes item, so it has to run before item is moved into shown.
            if (services_.Views != nullptr && services_.Scene != nullptr) {
                shown.Object = services_.Views->CreateView(item, *services_.Scene);
            }
            shown.Item = std::move(item);
            collected_.push_back(std::move(shown));
        }
    }
}

// Gathers items until a chest or the end of the list closes the group. Two items, a chest and one
// more item give three pages: both items, the chest, the last item.
SurprisePopupController::Stages SurprisePopupController::RewardStagesOf(
    const std::vector<CollectedReward>& collected) {
    Stages stages;
    std::vector<rewards::RewardItem> items;
    std::vector<std::shared_ptr<platform::engine::GameObject>> objects;
    // An empty group adds no page, so two chests in a row have no blank page between them. The
    // vectors are cleared after the move because a moved-from vector has no guaranteed content.
    const auto closeGroup = [&] {
        if (!items.empty() || !objects.empty()) {
            stages.push_back(
                std::make_shared<eventrewards::RewardStage>(std::move(items), std::move(objects)));
        }
        items.clear();
        objects.clear();
    };
    for (const CollectedReward& reward : collected) {
        if (reward.Chest.has_value()) {
            closeGroup();
            stages.push_back(std::make_shared<eventrewards::ChestRewardStage>(*reward.Chest, reward.ChestId));
            continue;
        }
        if (!reward.Item.has_value()) {
            surprise_popup_controller_detail::Log().Error("Unexpected surprise reward view type. {}",
                                                          "neither an item nor a chest");
            continue;
        }
        items.push_back(*reward.Item);
        if (reward.Object != nullptr) {
            objects.push_back(reward.Object);
        }
    }
    closeGroup();
    return stages;
}

}  // namespace tobrins::ui::popup::surprise
