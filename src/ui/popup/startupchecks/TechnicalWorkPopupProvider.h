#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::startupchecks {

// Tells the player that the game is under maintenance. It stands on the global root over the
// loading screen and over the game; the player cannot close it: only a check that finds the
// maintenance over hides it.
class TechnicalWorkPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view TemplateKey = "TechnicalWorkPopup";

    static void Build(platform::engine::GameObject& root);

    void Show();
    void Hide();
    // Whether its object is active in the scene.
    bool IsShown() const;

protected:
    void PopupAwake() override;
};

}  // namespace tobrins::ui::popup::startupchecks
