#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "field/view/Marker.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/HudAutoTestData.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/IHudButton.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::field::view {
class MarkersContainer;
}
namespace tobrins::platform::engine::animation {
class Animator;
struct AnimatorController;
}  // namespace tobrins::platform::engine::animation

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

// The side button of the mini-game and of the jettons shop. Parts: "Markers" and "GetJettons",
// the amount that shows over the button while its get-jettons animation plays.
class JettonsHudButton : public HudButtonBase, public IHudButton<JettonsHudButtonViewData> {
public:
    using ViewData = JettonsHudButtonViewData;
    static constexpr std::string_view GetJettonTrigger = "GetJetton";
    static constexpr const char* GetJettonsToken = "JettonsHudButton_GetJettons";
    // How long the amount shows.
    static constexpr double GetJettonsSeconds = 1.2;

    JettonsHudButton();
    ~JettonsHudButton() override;
    static JettonsHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;
    // Shows the readable amount and plays the get-jettons animation once.
    virtual void PlayGetJettonsAnimation(const platform::numeric::BigInteger& amount);

    field::view::MarkersContainer* Markers() const;
    tobrins::common::UILocale* GetJettonsText() const;
    platform::engine::animation::Animator* Animator() const { return animator_.get(); }
    static platform::engine::animation::AnimatorController GetJettonsAnimatorController();

protected:
    JettonsHudButton(const JettonsHudButton& other);
    void Update() override;

private:
    std::unique_ptr<platform::engine::animation::Animator> animator_;
};

}  // namespace tobrins::ui::window::gamehud
