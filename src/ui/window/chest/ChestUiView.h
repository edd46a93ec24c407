#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/ChestConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/chest/ChestContentProvider.h"
#include "ui/window/chest/ChestUiViewTemplate.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::balloons {
class InfoButtonBalloon;
}
namespace tobrins::ui::common {
class ChestThirdDRender;
}

namespace tobrins::ui::window::chest {

class ChestGuaranteedContentProvider;

// A chest with what it can hold: the chest's model, its random contents on two lines, its
// guaranteed contents on a panel of their own (in a layout that has one), the magic level's
// marker and the balloon that explains its bonus. Chest info, shop, zone, shaft and promotion
// popups place it from its template and fill it through Value; every Value builds the rows anew.
//
// Its parts, by path under its object: "Chest" (the model), "Row1" and "Row2" (the lines of random
// rows), "GuaranteedPanel" with "GuaranteedPanel/Root" (the guaranteed rows), "MagicLevelMarker"
// and "Balloon" (the information button).
class ChestUiView : public platform::engine::Behaviour {
public:
    using Row = ChestContentProvider::ViewData;

    struct ViewData {
        float MagicLevelChestBonus = 0.0f;
        config::ChestConfig ChestConfig;
        // As the chest content service lists them for a chest state.
        meta::chests::ChestContentRows RandomInfo;
        meta::chests::ChestContentRows GuaranteedInfo;
    };

    ChestUiView(ChestUiViewTemplate settings, platform::engine::ViewTemplate randomRow,
                platform::engine::ViewTemplate guaranteedRow);
    ~ChestUiView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The template that makes chest views of the settings, the rows' icons taken from the provider.
    static platform::engine::ViewTemplate MakeTemplate(
        const ChestUiViewTemplate& settings, std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);

    void SetValue(const ViewData& data);
    // Whether a guaranteed row may stand among the random ones: anything but a specific card.
    static bool CanBeDisplayedAsRegular(const Row& row);

    const ChestUiViewTemplate& Settings() const { return settings_; }
    common::ChestThirdDRender* Chest() const { return chest_.Get(); }
    balloons::InfoButtonBalloon* Balloon() const { return balloon_.Get(); }
    const std::vector<platform::ui::ComponentRef<ChestGuaranteedContentProvider>>& GuaranteedItems() const {
        return garanteedItems_;
    }

protected:
    ChestUiView(const ChestUiView& other);
    void Awake() override;

private:
    ChestUiViewTemplate settings_;
    platform::engine::ViewTemplate chestRandomContentProvider_;
    platform::engine::ViewTemplate chestGuaranteedContentProvider_;
    platform::ui::ComponentRef<common::ChestThirdDRender> chest_;
    std::weak_ptr<platform::engine::GameObject> row1Root_;
    std::weak_ptr<platform::engine::GameObject> row2Root_;
    std::weak_ptr<platform::engine::GameObject> guaranteedPanel_;
    std::weak_ptr<platform::engine::GameObject> guaranteedRoot_;
    std::weak_ptr<platform::engine::GameObject> magicLevelMarker_;
    platform::ui::ComponentRef<balloons::InfoButtonBalloon> balloon_;
    std::vector<platform::ui::ComponentRef<ChestGuaranteedContentProvider>> garanteedItems_;
};

}  // namespace tobrins::ui::window::chest
