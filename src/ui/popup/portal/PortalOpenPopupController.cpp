/*
 * Puts up the popup that stands before a portal and wires its buttons. Show picks the start popup
 * or the full portal popup, fills it, subscribes to its clicks and its closing, then waits for it
 * to close. CreateViewData and CreateRegularRewards gather what the full popup displays. Showings
 * that share a flag take turns: ShownMark sets it before the first wait, and a Show that finds it
 * set ends at once. Subscriptions are tied to the view's owner object.
 */
#include "ui/popup/portal/PortalOpenPopupController.h"

#include <exception>
#include <utility>

#include "balance/IShaftBonusLevelFormulaInfo.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestsConfig.h"
#include "field/LevelData.h"
#include "field/Portal.h"
#include "meta/minigames/IVudovoravService.h"
#include "meta/rewards/PortalRewardsService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/FirstValueAsync.h"
#include "ui/popup/PopupController.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/ResourceBase.h"

namespace tobrins::ui::popup::portal {

namespace portal_open_popup_controller_detail {

const platform::log::FeatureLog kLog{"PortalPopup"};

// The one-at-a-time mark of one showing. Released once: when the popup starts to close, when its
// view goes without closing (the scene ends), or when the showing fails before the view is wired.
class ShownMark {
public:
    explicit ShownMark(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {
        if (flag_ != nullptr) {
            *flag_ = true;
        }
    }
    ~ShownMark() { Release(); }
    ShownMark(const ShownMark&) = delete;
    ShownMark& operator=(const ShownMark&) = delete;

    // Dropping the pointer makes later calls do nothing. Example: popup A closes and clears the
    // flag, popup B sets it again, then A's view is destroyed and the destructor calls Release;
    // flag_ is null by then, so B's mark stays.
    void Release() {
        if (flag_ != nullptr) {
            *flag_ = false;
            flag_.reset();
        }
    }

private:
    std::shared_ptr<bool> flag_;
};

void GoToNextMine(PortalOpenPopupController::Services& services,
                  const std::shared_ptr<field::Portal>& portal) {
    // The elixir formula of the next level is a balance detail: its failure must not keep the
    // player before the portal.
    try {
        services.ShaftBonus.ChooseFormulaIndexOnNextLevel();
    } catch (const std::exception& error) {
        kLog.Error("Choosing the next level's shaft bonus formula failed: {}", error.what());
    }
    if (services.ActivatePortal) {
        services.ActivatePortal(portal);
    } else {
        kLog.Error("No portal activation to start");
    }
}

}  // namespace portal_open_popup_controller_detail

// Services goes into a shared block because Show and its click handlers hold it beyond the call.
// That prolongs the struct alone: the objects behind its references must outlive the showing.
PortalOpenPopupController::PortalOpenPopupController(Services services)
    : services_(std::make_shared<Services>(std::move(services))) {}

// Leaves services_ null. Show then logs and returns, while CreateViewData and CreateRegularRewards
// dereference it and need the other constructor.
PortalOpenPopupController::PortalOpenPopupController() = default;

PortalOpenPopupController::~PortalOpenPopupController() = default;

// Two usable resources give three rows, with the better-rewards row last. An empty list gives the
// card row and that last row if the level unlocks cards, otherwise the last row alone.
std::vector<PortalRewardView::ViewData> PortalOpenPopupController::CreateRegularRewards(
    std::int32_t level) const {
    Services& services = *services_;
    std::vector<PortalRewardView::ViewData> rows;
    // Asked without remembering: the page is only granted by the portal itself.
    const auto regular = services.PortalRewards.GetRegularRewards(level, false);
    for (const auto& resource : regular) {
        if (resource == nullptr) {
            continue;
        }
        const bool isPage = dynamic_cast<const userdata::MysteryPageResource*>(resource.get()) != nullptr;
        rows.push_back({isPage ? std::string(MysteryPageSprite) : std::string(resource->IconName()),
                        std::string(resource->LocaleToken())});
    }
    // Tests the service's list, not the rows: a list holding nothing but null entries is not empty
    // and brings no card row.
    if (regular.empty() && !services.PortalRewards.GetUnlockCardsByLevel(level).empty()) {
        rows.push_back({CardUnlockSprite, CardUnlockToken});
    }
    rows.push_back({BetterRewardsSprite, BetterRewardsToken});
    return rows;
}

PortalOpenPopupProvider::ViewData PortalOpenPopupController::CreateViewData(
    const field::Portal& portal) const {
    namespace detail = portal_open_popup_controller_detail;
    Services& services = *services_;
    PortalOpenPopupProvider::ViewData data;
    data.NextLevel = services.NextLevelIndex ? services.NextLevelIndex() : 0;
    data.IsPortalFilled = portal.IsFilled();
    if (services.PortalModel) {
        data.PortalModel = services.PortalModel(services.Level.ReadOnly().WasSurpriseActivedOnLevelStart());
    }
    const std::int32_t level = services.Persistent.ReadOnly().Level();
    // A level without a chest in the portal rewards (logged by the service) shows the rest.
    const std::string chestId = services.PortalRewards.GetRewardChestId(level);
    if (!chestId.empty()) {
        if (const config::ChestConfig* chest = config::ChestConfigExtensions::Get(services.Chests, chestId)) {
            // The view data gets a copy, so the popup does not depend on the config entry staying
            // in place when a reload refills the chests.
            data.ChestReward = *chest;
        } else {
            detail::kLog.Error("The portal chest \"{}\" of level {} is in no chest config", chestId,
                               level + 1);
        }
    }
    data.RegularRewards = CreateRegularRewards(level);
    return data;
}

platform::task::Task<> PortalOpenPopupController::Show(std::shared_ptr<field::Portal> portal) {
    namespace detail = portal_open_popup_controller_detail;
    // The callers drop the controller as soon as Show returns; the showing keeps what it uses.
    const std::shared_ptr<Services> services = services_;
    if (services == nullptr || portal == nullptr) {
        detail::kLog.Error("The portal popup was asked without its services or a portal");
        co_return;
    }
    // No co_await lies between this test and the mark, so two showings started on one thread
    // cannot both pass. Marking before the popup is requested also turns away a tap made while it
    // is still opening.
    if (services->IsPopupShown != nullptr && *services->IsPopupShown) {
        co_return;
    }
    auto mark = std::make_shared<detail::ShownMark>(services->IsPopupShown);

    // Held as the base type, since the wiring below serves both popups. It is assigned before the
    // popup is filled, so the catch can close one whose SetValue threw.
    VudovoravStartPopup* view = nullptr;
    try {
        if (services->Vudovorav.IsAvailable()) {
            VudovoravStartPopup* start = co_await services->Popups.ShowPopupOfType<VudovoravStartPopup>();
            if (start != nullptr) {
                view = start;
                start->SetValue(
                    {services->NextLevelIndex ? services->NextLevelIndex() : 0, portal->IsFilled()});
            }
        } else {
            PortalOpenPopupProvider* popup =
                co_await services->Popups.ShowPopupOfType<PortalOpenPopupProvider>();
            if (popup != nullptr) {
                view = popup;
                popup->SetValue(CreateViewData(*portal));
                popup->SetChestInfoAvailable(static_cast<bool>(services->ShowChestInfo));
                if (services->ShowChestInfo) {
                    popup->ChestInfoClick()
                        .Subscribe([services](const config::ChestConfig& chest) {
                            services->ShowChestInfo(chest.Id);
                        })
                        .AddTo(popup->Owner());
                }
            }
        }
    } catch (const std::exception& error) {
        detail::kLog.Error("The portal popup could not be filled: {}", error.what());
        // A popup without its button's handler would leave a dead button on screen.
        if (view != nullptr) {
            view->Close();
        }
        // Returning drops the last reference to the mark, which clears the flag and lets the popup
        // be asked for again.
        co_return;
    }
    if (view == nullptr) {
        // The popup manager has logged why.
        co_return;
    }
    view->GoToNextMineClickStream()
        .Subscribe(
            [services, portal](const platform::reactive::Unit&) { detail::GoToNextMine(*services, portal); })
        .AddTo(view->Owner());
    view->CloseStream()
        .Subscribe([mark](const platform::reactive::Unit&) { mark->Release(); })
        .AddTo(view->Owner());
    // Leaves the close handler as the mark's owner. If the view is destroyed without closing,
    // dropping that handler destroys the mark, and its destructor clears the flag.
    mark.reset();
    try {
        co_await platform::task::FirstValueAsync(view->CloseStream(), view->GetCancellationTokenOnDestroy());
    } catch (const std::exception&) {
        // The view went with its scene.
    }
}

}  // namespace tobrins::ui::popup::portal
