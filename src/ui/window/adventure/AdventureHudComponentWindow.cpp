/*
 * Builds the adventure HUD, connects its buttons and keeps its compass counter and two panels in
 * step with the adventure services. Start connects the buttons, while Initialize supplies the
 * services, subscribes to their changes and draws the first state. The refresh methods read the
 * current values from the services each time and do nothing while a part or service they need is
 * absent. Clicks on a zone are passed on through the window's own stream.
 */
#include "ui/window/adventure/AdventureHudComponentWindow.h"

#include <utility>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "adventure/AdventureResourceProvider.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupController.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"
#include "ui/window/adventure/AdventureHudBottomPanel.h"
#include "ui/window/adventure/AdventureHudPremiumPassPanel.h"
#include "userdata/ICompassResourceProvider.h"

namespace tobrins::ui::window::adventure {

// The child names given here, and those the panels give their own roots, are the paths Bind
// searches for, so both must change together.
void AdventureHudComponentWindow::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    // The top row stands under the resource bar, which keeps the screen's top edge in the mode.
    constexpr platform::ui::Vector2 top{0.5f, 1.0f};
    // Shared by the three parts of the top row, so that they move together.
    constexpr float topRowY = -150.0f;
    platform::engine::GameObject& exit =
        common::parts::ChildAt(root, "ExitButton", top, {-440.0f, topRowY}, {120.0f, 120.0f});
    exit.AddComponent<platform::ui::Button>().SetTargetGraphic(&exit.AddComponent<platform::ui::Image>());
    platform::engine::GameObject& counter =
        common::parts::ChildAt(root, "CompassCounter", top, {300.0f, topRowY}, {200.0f, 80.0f});
    counter.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& counterText = counter.AddComponent<tobrins::common::UILocale>();
    // The token only frames the number; UpdateCompassesCount supplies it as the parameter.
    counterText.SetNewToken("SimpleText");
    platform::engine::GameObject& info =
        common::parts::ChildAt(root, "CompassInfoButton", top, {440.0f, topRowY}, {80.0f, 80.0f});
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&info.AddComponent<platform::ui::Image>());
    AdventureHudPremiumPassPanel::Build(root);
    AdventureHudBottomPanel::Build(root);
    ZonesScrollController::Build(root);
    root.AddComponent<AdventureHudComponentWindow>();
}

// Called by each part accessor, so a part can be asked for before or after Start. The search runs
// once and its results are kept in the mutable references.
void AdventureHudComponentWindow::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    exitButton_ = common::parts::ComponentAt<platform::ui::Button>(Owner(), "ExitButton");
    compassCounter_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "CompassCounter");
    compassInfoButton_ = common::parts::ComponentAt<platform::ui::Button>(Owner(), "CompassInfoButton");
    premiumPanel_ = common::parts::ComponentAt<AdventureHudPremiumPassPanel>(Owner(), "PremiumPassPanel");
    adventureHudBottomPanel_ = common::parts::ComponentAt<AdventureHudBottomPanel>(Owner(), "BottomPanel");
    zonesScrollController_ = common::parts::ComponentAt<ZonesScrollController>(Owner(), "ZonesScroll");
}

platform::ui::Button* AdventureHudComponentWindow::ExitButton() const {
    Bind();
    return exitButton_.Get();
}
platform::ui::Button* AdventureHudComponentWindow::CompassInfoButton() const {
    Bind();
    return compassInfoButton_.Get();
}
tobrins::common::UILocale* AdventureHudComponentWindow::CompassCounter() const {
    Bind();
    return compassCounter_.Get();
}
AdventureHudBottomPanel* AdventureHudComponentWindow::BottomPanel() const {
    Bind();
    return adventureHudBottomPanel_.Get();
}
AdventureHudPremiumPassPanel* AdventureHudComponentWindow::PremiumPanel() const {
    Bind();
    return premiumPanel_.Get();
}
ZonesScrollController* AdventureHudComponentWindow::GetZonesScrollController() const {
    Bind();
    return zonesScrollController_.Get();
}

// Each handler tests its service when clicked, not here, so the buttons can be connected before
// Initialize has run. Until then a claim or popup click does nothing, while exit already closes
// the window.
void AdventureHudComponentWindow::Start() {
    BaseWindow::Start();
    if (auto* exit = ExitButton()) {
        // Tying the subscription to this window matters because the handler captures this.
        exit->OnClick().Subscribe([this] { OnExitClicked(); }).AddTo(*this);
    }
    if (auto* panel = PremiumPanel()) {
        panel->PremiumButtonClicked().Subscribe([this] { ShowPremiumPassPopup(); }).AddTo(*this);
    }
    if (auto* bottom = BottomPanel()) {
        bottom->ClaimPremiumRewards()
            .Subscribe([this] {
                if (adventureLogicManager_ != nullptr) {
                    // The claim is started and not awaited; progress comes back through the
                    // streams that Initialize subscribes to.
                    adventureLogicManager_->ClaimPremiumEntities().Forget();
                }
            })
            .AddTo(*this);
    }
    if (auto* info = CompassInfoButton()) {
        // This subscription is kept in a member instead of being tied to the window, so OnDestroy
        // has to dispose it.
        compassInfoListener_ = info->OnClick().Subscribe([this] { ShowCompassInfoPopup(); });
    }
}

void AdventureHudComponentWindow::OnDestroy() {
    compassInfoListener_.Dispose();
    BaseWindow::OnDestroy();
}

// Repeats the check behind the disabled exit button, so a click that still gets through during a
// claim does not close the window.
void AdventureHudComponentWindow::OnExitClicked() {
    // Leaving the map during a claim would cut the claim short.
    if (adventureLogicManager_ != nullptr && adventureLogicManager_->IsEntityClaimInProgress().Value()) {
        return;
    }
    Close(WindowCloseReason::CloseButtonClick);
}

// Every call adds a new set of subscriptions, so a second one would make each change and zone
// click handled twice.
void AdventureHudComponentWindow::Initialize(
    userdata::ICompassResourceProvider& globalUserDataContainer,
    popup::adventure::AdventurePopupControllerFactory& popupController, const AdventureZoneInfos& zoneInfos,
    std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> resourceProvider,
    tobrins::adventure::AdventurePremiumPassManager& premiumPassManager,
    tobrins::adventure::AdventureLogicManager& adventureLogicManager,
    tobrins::adventure::AdventureLevelDataController& levelController) {
    // The pointers are stored before any subscription, because the handlers below read them and a
    // stream may deliver a value as soon as it is subscribed to.
    compassResource_ = &globalUserDataContainer;
    popupController_ = &popupController;
    premiumPassManager_ = &premiumPassManager;
    adventureLogicManager_ = &adventureLogicManager;
    levelController_ = &levelController;

    compassResource_->CompassResource()
        .ReadOnly()
        .ChangeStream()
        .Subscribe([this] { OnCompassCountChanged(); })
        .AddTo(*this);
    // The compass counter is left out here, as it depends only on the compass resource, which has
    // its own subscription above.
    adventureLogicManager.DataChangedStream()
        .Subscribe([this] {
            UpdatePremiumPassPanel();
            UpdateBottomPanelView();
        })
        .AddTo(*this);
    // The exit button is disabled while a claim runs and enabled again when it ends.
    adventureLogicManager.IsEntityClaimInProgress()
        .Subscribe([this](bool inProgress) {
            if (auto* exit = ExitButton()) {
                exit->SetInteractable(!inProgress);
            }
        })
        .AddTo(*this);

    if (auto* zones = GetZonesScrollController()) {
        // The provider is moved into the list here, so it must not be used further down.
        zones->Initialize(zoneInfos, std::move(resourceProvider));
        zones->RegionClickedStream()
            .Subscribe([this](std::int32_t zoneIndex) { regionSelectedStream_.OnNext(zoneIndex); })
            .AddTo(*this);
    }

    // The handlers above wait for changes, so the first state is drawn explicitly.
    UpdateCompassesCount();
    UpdateBottomPanelView();
    UpdatePremiumPassPanel();
}

// The bottom panel is refreshed too, because its no-compass text depends on the same count: going
// from 1 to 0 can bring the text up, and going back to 1 hides it.
void AdventureHudComponentWindow::OnCompassCountChanged() {
    UpdateCompassesCount();
    UpdateBottomPanelView();
}

void AdventureHudComponentWindow::UpdateCompassesCount() {
    auto* counter = CompassCounter();
    if (counter == nullptr || compassResource_ == nullptr) {
        return;
    }
    counter->SetParams({compassResource_->CompassResource().ReadOnly().Value().ToString()});
}

// Collects both conditions into a fresh ViewData, so nothing is carried over from the previous
// state. The panel itself decides which of its parts to show.
void AdventureHudComponentWindow::UpdateBottomPanelView() {
    auto* bottom = BottomPanel();
    if (bottom == nullptr || levelController_ == nullptr || compassResource_ == nullptr) {
        return;
    }
    AdventureHudBottomPanel::ViewData data;
    // PremiumCount is set nowhere else in this method, so the number on the claim button rests on
    // this call.
    data.PremiumActive = levelController_->LevelData().HasUnlockedPremiumEntities(data.PremiumCount);
    // Zero already counts as no compass, and so would a negative amount.
    data.HasNoCompass = compassResource_->CompassResource().ReadOnly().Value() <= 0;
    bottom->SetValue(data);
}

void AdventureHudComponentWindow::UpdatePremiumPassPanel() {
    // The pass manager prepares the complete view data, and the window only hands it to the panel.
    if (auto* panel = PremiumPanel(); panel != nullptr && premiumPassManager_ != nullptr) {
        panel->Set(premiumPassManager_->GetPremiumPassPanelViewData());
    }
}

// Does nothing before Initialize has supplied the factory, or when the factory returns no
// controller.
void AdventureHudComponentWindow::ShowPremiumPassPopup() {
    if (popupController_ == nullptr) {
        return;
    }
    if (auto controller =
            popupController_->Construct<popup::adventure::AdventurePremiumPassPopupController>()) {
        controller->Show().Forget();
    }
}

void AdventureHudComponentWindow::ShowCompassInfoPopup() {
    if (popupController_ == nullptr) {
        return;
    }
    if (auto controller =
            popupController_->Construct<popup::adventure::AdventureCompassInfoPopupController>()) {
        // The result of Show is dropped, so this method returns without waiting for the popup.
        controller->Show().Forget();
    }
}

}  // namespace tobrins::ui::window::adventure
