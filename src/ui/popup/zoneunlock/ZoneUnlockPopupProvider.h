#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/window/chest/ChestUiView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::field {
class Gate;
}
namespace tobrins::ui::common {
class Custom3dModel;
}

namespace tobrins::ui::popup::zoneunlock {

// The view of the zone unlock popup: the gate ("Content/Gate"), the chest the zone gives
// ("Content/ChestName", "Content/ChestView"), what the zone adds over the previous one (one row per
// bonus under "Content/Bonuses", each with its "Value" text), and either the unlock button
// ("Content/UnlockButton") or, while the gate cannot open yet, the hint ("Content/Hint").
//
// A click of the unlock button closes the popup and announces the gate on UnlockStream; the button
// takes no second click.
class ZoneUnlockPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ZoneUnlockPopupProvider";
    static constexpr std::string_view TemplateKey = "ZoneUnlockPopup";
    static void Build(platform::engine::GameObject& root);

    // The rows, in the order of the view data's bonuses.
    enum class Bonus {
        ShaftBonus,
        BuyWorkerDiscount,
        FreeWorkerTimeBonus,
        WorkerLimitBonus,
        MysteryBarrelGoldBonus,
        RockGoldBonus,
        ShaftSpeedBonus,
        CriticalHitChanceBonus,
        CriticalHitDamageBonus,
    };
    static constexpr std::size_t BonusCount = 9;
    static std::string_view BonusName(Bonus bonus);

    struct BonusEntry {
        bool IsVisible = false;
        std::string Text;

        friend bool operator==(const BonusEntry&, const BonusEntry&) = default;
    };

    struct ViewData {
        // None when the zone's chest cannot be shown: the chest's parts are hidden.
        std::optional<window::chest::ChestUiView::ViewData> Chest;
        bool IsGateCanBeActivated = false;
        platform::engine::ViewTemplate GateModel;
        std::array<BonusEntry, BonusCount> Bonuses;
        std::shared_ptr<field::Gate> Gate;
    };

    void SetValue(const ViewData& data);
    // A click of the unlock button, for controls bound to it.
    void Unlock();

    platform::reactive::Observable<std::shared_ptr<field::Gate>> UnlockStream() const { return unlock_; }

    platform::ui::Button* UnlockButton() const { return unlockButton_.Get(); }
    platform::engine::GameObject* Hint() const { return hint_.lock().get(); }
    platform::engine::GameObject* BonusRow(Bonus bonus) const;
    // The row's text; empty for a hidden or missing row.
    std::string BonusText(Bonus bonus) const;
    window::chest::ChestUiView* ChestView() const { return chestView_.Get(); }
    tobrins::common::UILocale* ChestName() const { return chestName_.Get(); }
    ui::common::Custom3dModel* GateModel() const { return gateModel_.Get(); }

protected:
    void PopupAwake() override;

private:
    void OnUnlockClicked();

    platform::ui::ComponentRef<platform::ui::Button> unlockButton_;
    platform::ui::ComponentRef<window::chest::ChestUiView> chestView_;
    platform::ui::ComponentRef<tobrins::common::UILocale> chestName_;
    platform::ui::ComponentRef<ui::common::Custom3dModel> gateModel_;
    std::weak_ptr<platform::engine::GameObject> hint_;
    std::array<std::weak_ptr<platform::engine::GameObject>, BonusCount> bonusRows_;
    std::shared_ptr<field::Gate> gate_;
    bool unlocked_ = false;
    platform::reactive::Subject<std::shared_ptr<field::Gate>> unlock_;
};

}  // namespace tobrins::ui::popup::zoneunlock
