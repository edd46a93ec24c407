#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/EventType.h"
#include "events/EventRewardsForKeyData.h"
#include "platform/assets/Sprite.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/events/EventStartCountdown.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::events {

class EventPresentationWindowController;
class EventRemainingTimeView;
class KeyRewardElement;

// The window that presents the available live event: its picture and description, a countdown to
// its start or end, the top rewards of its key ladder, the event jettons and one big button, play
// or an inactive one that says why not. Parts: "Background", "Description" (a locale text),
// "RemainingTime", "StartCountdown" (a locale text), "PlayButton", "InactiveButton" with its plain
// "Text", "Jettons" with "Counter" (its locale "Text") and "HelpButton", "Rewards" (holding the
// "MoreButton" after the rewards) and the hidden "Templates/KeyElement".
//
// Each operation does nothing once the window is destroyed, except SetEventJettons.
class EventPresentationWindow : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "EventPresentationWindow";
    static constexpr std::string_view TemplateKey = "EventPresentationWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }

    // The controller lives as long as its window shows.
    void SetController(std::shared_ptr<EventPresentationWindowController> controller);
    const std::shared_ptr<EventPresentationWindowController>& Controller() const { return controller_; }

    void SetBackground(std::optional<platform::assets::Sprite> sprite);
    // The remaining-time label's event and the description "event_tooltip_<type>".
    void SetTexts(tobrins::common::EventType eventType);
    void ShowPlayButton();
    void ShowInactiveButton(const std::string& text);
    // Counts down to date (Unix seconds of the server clock) in the start-countdown text.
    void RunEventStartTimer(std::int64_t date);
    // Makes one key reward element per row, in order, after dropping the previous ones; the more
    // button follows them.
    void UpdateRewards(const std::vector<tobrins::events::EventRewardsForKeyData>& rows);
    // No event to show: the event's texts, the inactive button with the text, no more button and
    // no remaining time.
    void SetNoAvailableEventsState(tobrins::common::EventType eventType, const std::string& text);
    void SetEventJettons(bool isMechanicsLocked, const platform::numeric::BigInteger& jettons);

    platform::ui::Button* PlayButton() const { return playButton_.Get(); }
    platform::ui::Button* MoreButton() const { return moreButton_.Get(); }
    platform::ui::Button* JettonsHelpButton() const { return jettonsHelpButton_.Get(); }
    EventRemainingTimeView* RemainingTimeView() const { return remainingTime_.Get(); }
    std::vector<KeyRewardElement*> Items() const;

    platform::ui::Image* Background() const { return background_.Get(); }
    tobrins::common::UILocale* Description() const { return description_.Get(); }
    tobrins::common::UILocale* StartCountdownText() const { return startCountdown_.Get(); }
    platform::engine::GameObject* InactiveButton() const;
    platform::ui::Text* InactiveButtonText() const { return inactiveText_.Get(); }
    platform::engine::GameObject* JettonsRoot() const;
    platform::engine::GameObject* JettonsCounter() const;
    tobrins::common::UILocale* JettonsCounterText() const { return jettonsCounterText_.Get(); }
    bool IsStartTimerRunning() const { return startTimer_.IsRunning(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EventPresentationWindowController> controller_;
    platform::ui::ComponentRef<platform::ui::Image> background_;
    platform::ui::ComponentRef<tobrins::common::UILocale> description_;
    platform::ui::ComponentRef<EventRemainingTimeView> remainingTime_;
    platform::ui::ComponentRef<tobrins::common::UILocale> startCountdown_;
    platform::ui::ComponentRef<platform::ui::Button> playButton_;
    std::weak_ptr<platform::engine::GameObject> inactiveButton_;
    platform::ui::ComponentRef<platform::ui::Text> inactiveText_;
    std::weak_ptr<platform::engine::GameObject> jettonsRoot_;
    std::weak_ptr<platform::engine::GameObject> jettonsCounter_;
    platform::ui::ComponentRef<tobrins::common::UILocale> jettonsCounterText_;
    platform::ui::ComponentRef<platform::ui::Button> jettonsHelpButton_;
    platform::ui::ComponentRef<platform::ui::Button> moreButton_;
    std::weak_ptr<platform::engine::GameObject> rewards_;
    std::vector<platform::ui::ComponentRef<KeyRewardElement>> items_;
    EventStartCountdown startTimer_;
};

}  // namespace tobrins::ui::window::events
