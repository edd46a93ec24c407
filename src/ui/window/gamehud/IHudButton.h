#pragma once

namespace tobrins::ui::window::gamehud {

// A sidebar button, shown from its record; the sidebars set every button through this.
template <typename TViewData>
class IHudButton {
public:
    using ViewDataType = TViewData;

    virtual ~IHudButton() = default;
    virtual void SetValue(const TViewData& value) = 0;

protected:
    IHudButton() = default;
    IHudButton(const IHudButton&) = default;
    IHudButton& operator=(const IHudButton&) = default;
};

}  // namespace tobrins::ui::window::gamehud
