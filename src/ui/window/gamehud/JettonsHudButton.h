#pragma once

#include <memory>
#include <optional>

#include "field/view/Marker.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/HudAutoTestData.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/IHudButton.h"

namespace tobrins::field::view {
class MarkersContainer;
}

namespace tobrins::ui::window::gamehud {

class JettonsHudButton;

// The jettons button as the jetton flights see it: the sidebars make and destroy the button, the
// handle stays for the scene.
class JettonsHudButtonProxy {
public:
    JettonsHudButton* Value() const { return value_.Get(); }
    void SetValue(JettonsHudButton* button) { value_.Reset(button); }
    // Plays the get-jettons animation on the button it holds, when it holds one.
    void PlayGetJettonsAnimation(const platform::numeric::BigInteger& amount);

private:
    platform::ui::ComponentRef<JettonsHudButton> value_;
};

struct JettonsHudButtonViewData {
    UnitObserver Clicked;
    std::optional<field::view::Marker::ViewData> Marker;
    bool IsInteractable = true;
    HudAutoTestData AutoTestData;
    // The handle the button takes over; none leaves the handle as it is.
    JettonsHudButtonProxy* Proxy = nullptr;

    friend bool operator==(const JettonsHudButtonViewData&, const JettonsHudButtonViewData&) = default;
};

// The side button of the mini-game and of the jettons shop. Parts: "Markers".
//
// Declared here with what the sidebars show; its get-jettons animation comes with the mini-games,
// and until then the button plays nothing.
class JettonsHudButton : public HudButtonBase, public IHudButton<JettonsHudButtonViewData> {
public:
    using ViewData = JettonsHudButtonViewData;

    JettonsHudButton() = default;
    static JettonsHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;
    virtual void PlayGetJettonsAnimation(const platform::numeric::BigInteger& amount);

    field::view::MarkersContainer* Markers() const;

protected:
    JettonsHudButton(const JettonsHudButton& other) = default;
};

}  // namespace tobrins::ui::window::gamehud
