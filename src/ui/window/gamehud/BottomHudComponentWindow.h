#pragma once

#include <memory>
#include <string_view>

#include "platform/numeric/BigInteger.h"
#include "ui/window/BaseWindow.h"

namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
struct AnimatorController;
}  // namespace animation
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class Button;
class Text;
}  // namespace tobrins::platform::ui
namespace tobrins::platform::world {
class ParticleSystem;
}

namespace tobrins::ui::window::gamehud {

class BackToGameFieldButton;
class BottomHudButton;
class BuyWorkerHudButton;
class EventHudButton;

// The bottom panel of the HUD: the shop, cards and magic-level tabs, the buy-worker button (or the
// back-to-field button while a window is open), the event button, the exit-event button, the
// go-back button that stands in for the row of ordinary buttons, the hearts and the event
// jettons counter. Parts: "BackButtonPanel" holding "BackButtonPanel/GoBack"; "StandardButtons"
// holding "Shop", "Cards", "Buy", "BackToGame", "MagicLevel", "Event"; "ExitEvent", "Hearts",
// "EventJetons" (a text that flashes by the trigger "GetJettons").
class BottomHudComponentWindow final : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "BottomHudComponentWindow";
    static constexpr std::string_view TemplateKey = "BottomHudWindow";
    static constexpr std::string_view GetJettonsTrigger = "GetJettons";
    static constexpr std::string_view EventJettonSpriteTag = "<sprite name=eventJetton>";
    static void Build(platform::engine::GameObject& root);

    BottomHudComponentWindow();
    ~BottomHudComponentWindow() override;

    std::string_view WindowType() const override { return ViewType; }

    platform::ui::Button* GoBack() const;
    BottomHudButton* Shop() const;
    BottomHudButton* Cards() const;
    BuyWorkerHudButton* Buy() const;
    BackToGameFieldButton* BackToGame() const;
    BottomHudButton* MagicLevel() const;
    EventHudButton* Event() const;
    platform::ui::Button* ExitEvent() const;
    platform::world::ParticleSystem* Hearts() const;

    // True: the go-back panel in the place of the ordinary buttons.
    void SetIsGoBackButtonVisible(bool isVisible);
    // Flashes "+<amount><jetton>" on the jettons counter.
    void OnEventJettonsReceived(const platform::numeric::BigInteger& jettons);

    platform::ui::Text* EventJetonsText() const;
    // Made at the first receipt.
    platform::engine::animation::Animator* EventJetonsAnimator() const { return eventJetonsAnimator_.get(); }
    static platform::engine::animation::AnimatorController EventJetonsAnimatorController();

private:
    std::unique_ptr<platform::engine::animation::Animator> eventJetonsAnimator_;
};

}  // namespace tobrins::ui::window::gamehud
