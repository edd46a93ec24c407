#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::magiclevel {

// The popup of a magic level reached: the level, its master and the chest and event bonuses
// before and after.
//
//   <popup>                       BasePopupProvider's frame
//     Content/LevelHeader, Content/LevelMaster, Content/ChestBonus, Content/EventBonus   UILocale
class UpgradeMagicLevelProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "UpgradeMagicLevelProvider";
    static constexpr std::string_view TemplateKey = "UpgradeMagicLevelPopup";

    // Fractions: 0.1 is 10 percent.
    struct ViewData {
        std::int32_t NewLevel = 0;
        float NewEventBonus = 0.0f;
        float PrevEventBonus = 0.0f;
        float NewChestBonus = 0.0f;
        float PrevChestBonus = 0.0f;
    };

    static void Build(platform::engine::GameObject& root);

    void SetValue(const ViewData& data);

    tobrins::common::UILocale* LevelHeader() const { return levelHeader_.Get(); }
    tobrins::common::UILocale* LevelMaster() const { return levelMaster_.Get(); }
    tobrins::common::UILocale* ChestBonus() const { return chestBonus_.Get(); }
    tobrins::common::UILocale* EventBonus() const { return eventBonus_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> levelHeader_;
    platform::ui::ComponentRef<tobrins::common::UILocale> levelMaster_;
    platform::ui::ComponentRef<tobrins::common::UILocale> chestBonus_;
    platform::ui::ComponentRef<tobrins::common::UILocale> eventBonus_;
};

}  // namespace tobrins::ui::popup::magiclevel
