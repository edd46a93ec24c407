#pragma once

#include <string_view>

#include "field/view/IActivateButtonProvider.h"
#include "field/view/IEntityUiView.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::field::view {

// The overlay of an entity the player activates (a shaft, a gate, the portal), over the part its
// activate button plays: the button at "ActivateButton" under the overlay's root.
//
// Declared here with what the shaft overlay and the activation requests use; the state display,
// the level and remaining-time texts and the progress bar come with the field views.
class ThreeStateUiView : public platform::engine::Behaviour,
                         public IEntityUiView,
                         public IActivateButtonProvider {
public:
    static constexpr std::string_view ActivateButtonPath = "ActivateButton";

    // The template's part: the activate button under the root.
    static void BuildActivateButton(platform::engine::GameObject& root);

    bool IsDestroyed() const override;
    platform::reactive::Observable<platform::reactive::Unit> ActivateButtonClicks() const override;
    platform::ui::Button* ActivateButton() const { return activateButton_.Get(); }

protected:
    ThreeStateUiView() = default;
    ThreeStateUiView(const ThreeStateUiView&) = default;

    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> activateButton_;
};

}  // namespace tobrins::field::view
