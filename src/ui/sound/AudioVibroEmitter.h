#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/EventType.h"
#include "common/SoundType.h"
#include "field/ShaftLevelUpService.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field {
class Entity;
class Portal;
}  // namespace tobrins::field
namespace tobrins::field::view {
class VibrationController;
}

namespace tobrins::ui::sound {

// The field-wide sounds and vibrations: the tobrins' strikes, opened barrels, merges and blasts,
// filled rocks, gates, shafts and portal, shaft level-ups, the portal's cutscene, the long tap of
// popups and windows opening and closing, and the music of the current theme.
//
// Every sound goes through the running audio and is skipped while there is none; vibrations do
// not depend on it. A reaction that fails is logged and never reaches the service whose stream
// delivered it.
class AudioVibroEmitter {
public:
    // Popup view types whose opening plays no long tap.
    static constexpr std::array<std::string_view, 12> PopupsWithoutOpenLongTap = {
        "ChestOpenPopupProvider",
        "IAPRewardsPopupProvider",
        "EventRewardPopupProvider",
        "ApplyTimePotionPopupProvider",
        "UpgradeAnimatedPopupProvider",
        "UnlockPopupProvider",
        "AbstractOfflineIncomePopupProvider",
        "MainOfflineIncomePopupProvider",
        "EventOfflineIncomePopupProvider",
        "BuyChestPopupProvider",
        "BuyTimePotionPopupProvider",
        "BuyResourcePopupProvider"};
    // Popup view types whose closing plays no long tap.
    static constexpr std::array<std::string_view, 7> PopupsWithoutEndLongTap = {
        "ChestOpenPopupProvider",       "IAPRewardsPopupProvider",      "EventRewardPopupProvider",
        "ApplyTimePotionPopupProvider", "UpgradeAnimatedPopupProvider", "UnlockPopupProvider",
        "PromotionPopupProvider"};
    // Window types whose closing plays a long tap.
    static constexpr std::array<std::string_view, 2> WindowsWithCloseLongTap = {"MiniGameWindowProvider",
                                                                                "WheelWindowProvider"};
    static constexpr std::array<tobrins::common::SoundType, 3> JustHitSounds = {
        tobrins::common::SoundType::WorkerSound_1, tobrins::common::SoundType::WorkerSound_2,
        tobrins::common::SoundType::WorkerSound_3};

    // What the emitter listens to, from the popups, the windows, the HUD, the views, the field,
    // the shafts, the portal and the level.
    struct Sources {
        // The view type of each popup shown, and of each popup whose closing starts.
        platform::reactive::Observable<std::string> popupShown;
        platform::reactive::Observable<std::string> popupHiding;
        // The type of each closable window about to open, and of each window about to close.
        platform::reactive::Observable<std::string> closableWindowOpening;
        platform::reactive::Observable<std::string> windowClosing;
        // The HUD's back-to-game button; none in a scene without the HUD.
        std::optional<platform::reactive::Observable<platform::reactive::Unit>> backToGame;
        platform::reactive::Observable<field::view::EntityWorldViewSpawner::ViewPair> viewAdded;
        platform::reactive::Observable<std::shared_ptr<field::Entity>> beforeViewRemoved;
        platform::reactive::Observable<std::shared_ptr<field::Entity>> entityChanged;
        platform::reactive::Observable<field::ShaftLevelUpService::ShaftLevelUp> shaftLevelUp;
        platform::reactive::Observable<std::shared_ptr<field::Portal>> portalActivated;
        platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded;
        // No full-screen window is open (popups do not count).
        std::function<bool()> onlyHudWindowsOpen;
        // The theme of the running mode.
        std::function<tobrins::common::EventType()> currentEventType;
    };

    AudioVibroEmitter(Sources sources, field::view::VibrationController& vibrationController);
    AudioVibroEmitter(const AudioVibroEmitter&) = delete;
    AudioVibroEmitter& operator=(const AudioVibroEmitter&) = delete;
    ~AudioVibroEmitter();

    void Initialize();
    void PlayMainTheme();
    void Dispose();

private:
    void OnViewAdded(const std::shared_ptr<field::Entity>& entity,
                     const std::shared_ptr<field::view::ISceneObjectProvider>& view);
    void OnBeforeViewRemoved(const std::shared_ptr<field::Entity>& entity);
    void OnEntityFilled(const std::shared_ptr<field::Entity>& entity);
    bool OnlyHudWindowsOpen() const;
    tobrins::common::EventType CurrentEventType() const;

    Sources sources_;
    field::view::VibrationController& vibrationController_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::ui::sound
