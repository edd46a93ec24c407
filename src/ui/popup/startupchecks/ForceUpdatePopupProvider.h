#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::startupchecks {

// Tells the player that this build of the game is out of date and where to get the current one.
// It stands on the global root over the loading screen, hidden until a check shows it; its one
// button fires CloseStream.
class ForceUpdatePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view TemplateKey = "ForceUpdatePopup";
    static constexpr const char* DescriptionKey = "ForceUpdatePopup.Description";
    static constexpr const char* GameIsOutdatedKey = "ForceUpdatePopup.GameIsOutdated";

    static void Build(platform::engine::GameObject& root);

    // `gameIsOutdated`: the game server refused this build, rather than the remote configuration
    // naming a newer one.
    void Show(bool gameIsOutdated);
    void Hide();
    bool IsShown() const;

    tobrins::common::UILocale* Description() const { return description_; }

protected:
    void PopupAwake() override;

private:
    tobrins::common::UILocale* description_ = nullptr;
};

}  // namespace tobrins::ui::popup::startupchecks
