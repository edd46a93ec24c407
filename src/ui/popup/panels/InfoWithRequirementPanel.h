#pragma once

#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "ui/popup/panels/InfoPanel.h"

namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::popup::panels {

// The info panel of a card that a shaft asks for: the level and the rarity each on a background
// that says whether the shaft's requirement is met. Extra parts (images): "LevelRequirement" and
// "RarityRequirement".
class InfoWithRequirementPanel : public InfoPanel {
public:
    static constexpr const char* ShaftAutomationLevelToken = "ShaftAutomatePopup_LevelText";

    struct Style {
        platform::ui::Color BackgroundColor = platform::ui::Color::White();
        platform::ui::Color TextColor = platform::ui::Color::White();
        std::string FontMaterial;
    };

    struct ViewData : InfoPanel::ViewData {
        bool IsShaftAutomated = false;
        bool IsRarityRequirementMet = false;
        bool IsLevelRequirementMet = false;
        bool IsShaftAutomation = false;
    };

    static InfoWithRequirementPanel& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);

    // Set in the template.
    Style RequirementMet{{0.3f, 0.7f, 0.3f, 1.0f}, platform::ui::Color::White(), "Outline_Green"};
    Style RequirementNotMet{{0.8f, 0.25f, 0.2f, 1.0f}, {1.0f, 0.85f, 0.85f, 1.0f}, "Outline_Red"};

private:
    platform::ui::Image* Requirement(const char* path) const;
};

}  // namespace tobrins::ui::popup::panels
