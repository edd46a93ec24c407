/*
 * Declares the chest opening popup: a static builder for its object tree, and a component that
 * binds the reward window on awake and hands it out by pointer.
 */
#pragma once

#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::window::chest {
class ChestRewardWindow;
}

namespace tobrins::ui::popup::chestopen {

// The frame around the chest reward window that plays one chest's opening
// ("Content/ChestRewardWindow").
class ChestOpenPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ChestOpenPopupProvider";
    static constexpr std::string_view TemplateKey = "ChestOpenPopup";
    static void Build(platform::engine::GameObject& root);

    // Null before PopupAwake has run, and when the tree has no such window, so test it before use.
    window::chest::ChestRewardWindow* ChestRewardWindow() const { return window_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<window::chest::ChestRewardWindow> window_;
};

}  // namespace tobrins::ui::popup::chestopen
