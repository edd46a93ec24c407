#pragma once

#include <memory>
#include <string_view>

#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/HudButtonLabel.h"

namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::gamehud {

struct BackToGameFieldButtonViewData {
    bool IsVisible = false;
    UnitObserver Clicked;
    HudButtonLabel::ViewData Label;

    friend bool operator==(const BackToGameFieldButtonViewData&,
                           const BackToGameFieldButtonViewData&) = default;
};

// The button that closes the open window and returns to the field, in the place of the buy-worker
// button. Parts: "Icon" and "Label" (a caption).
class BackToGameFieldButton : public HudButtonBase {
public:
    using ViewData = BackToGameFieldButtonViewData;
    static constexpr std::string_view IconSpriteName = "go_to_level_button_bg";

    static BackToGameFieldButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);

    platform::ui::Image* Icon() const;
    HudButtonLabel* Label() const;
};

}  // namespace tobrins::ui::window::gamehud
