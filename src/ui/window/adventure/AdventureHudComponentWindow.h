/*
 * Declares the adventure HUD window: its identity for the window system, the one-time handover of
 * services and the accessors to its parts. The accessors find the parts on first use through Bind,
 * and the refresh methods use them to write service values into the view. Other code learns of
 * zone choices from the stream, as the window does not act on them itself.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/adventure/ZonesScrollController.h"

namespace tobrins::adventure {
// These types are only named here, through pointers, references and templates, so their headers
// are needed only in the source file.
class AdventureLevelDataController;
class AdventureLogicManager;
class AdventurePremiumPassManager;
class AdventureResourceProvider;
}  // namespace tobrins::adventure
namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::popup::adventure {
class AdventurePopupControllerFactory;
}
namespace tobrins::userdata {
class ICompassResourceProvider;
}

namespace tobrins::ui::window::adventure {

class AdventureHudBottomPanel;
class AdventureHudPremiumPassPanel;

// The HUD of the adventure map, in place of the main HUD: the exit button, the compasses with
// their info button, the premium-pass panel, the bottom panel that offers premium rewards and the
// list of zones. Parts, by path under its object: "ExitButton", "CompassCounter",
// "CompassInfoButton", "PremiumPassPanel", "BottomPanel" and "ZonesScroll".
class AdventureHudComponentWindow final : public BaseWindow {
public:
    // The window type and the template key are different strings: this one is returned by
    // WindowType, the other registers Build as a view template. Neither can stand in for the
    // other.
    static constexpr std::string_view ViewType = "AdventureHudComponentWindow";
    static constexpr std::string_view TemplateKey = "AdventureHudWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }

    // Once, right after the window opened. The services outlive the window.
    void Initialize(userdata::ICompassResourceProvider& globalUserDataContainer,
                    popup::adventure::AdventurePopupControllerFactory& popupController, const AdventureZoneInfos& zoneInfos,
                    std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> resourceProvider,
                    tobrins::adventure::AdventurePremiumPassManager& premiumPassManager,
                    tobrins::adventure::AdventureLogicManager& adventureLogicManager,
                    tobrins::adventure::AdventureLevelDataController& levelController);

    // The index of every zone button clicked.
    platform::reactive::Observable<std::int32_t> RegionSelectedStream() const {
        return regionSelectedStream_.AsObservable();
    }
    // Null when the list is missing, like the other part accessors; callers must test the result.
    ZonesScrollController* GetZonesScrollController() const;

    // Both popup methods need the factory from Initialize and do nothing without it.
    void ShowPremiumPassPopup();
    void ShowCompassInfoPopup();
    // The refresh methods may be called at any time: they read the current values and return early
    // when a part or service is absent.
    void UpdateCompassesCount();
    void UpdateBottomPanelView();
    void UpdatePremiumPassPanel();
    void OnCompassCountChanged();

    platform::ui::Button* ExitButton() const;
    platform::ui::Button* CompassInfoButton() const;
    tobrins::common::UILocale* CompassCounter() const;
    AdventureHudBottomPanel* BottomPanel() const;
    AdventureHudPremiumPassPanel* PremiumPanel() const;

protected:
    // Connects the buttons after the base class has started; an override further down must call
    // this one's base in the same way.
    void Start() override;
    void OnDestroy() override;

private:
    void Bind() const;
    void OnExitClicked();

    // Private, so that only this window can send; others get the read side from
    // RegionSelectedStream.
    platform::reactive::Subject<std::int32_t> regionSelectedStream_;
    // The service pointers are not owned. They stay null until Initialize, which is why the code
    // tests them before use.
    popup::adventure::AdventurePopupControllerFactory* popupController_ = nullptr;
    tobrins::adventure::AdventurePremiumPassManager* premiumPassManager_ = nullptr;
    tobrins::adventure::AdventureLogicManager* adventureLogicManager_ = nullptr;
    tobrins::adventure::AdventureLevelDataController* levelController_ = nullptr;
    userdata::ICompassResourceProvider* compassResource_ = nullptr;
    // Holds the info button's click subscription, which OnDestroy ends before the base class
    // cleans up.
    platform::reactive::Disposable compassInfoListener_;

    // Mutable, like the references below, because the const accessors fill them on first use. Once
    // true, the parts are not searched for again.
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Button> exitButton_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> compassCounter_;
    mutable platform::ui::ComponentRef<ZonesScrollController> zonesScrollController_;
    mutable platform::ui::ComponentRef<AdventureHudBottomPanel> adventureHudBottomPanel_;
    mutable platform::ui::ComponentRef<AdventureHudPremiumPassPanel> premiumPanel_;
    mutable platform::ui::ComponentRef<platform::ui::Button> compassInfoButton_;
};

}  // namespace tobrins::ui::window::adventure
