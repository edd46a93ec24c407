#pragma once

#include <cstdint>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/events/EventStartCountdown.h"

namespace tobrins::ui::window::events {

struct EventRatingData;
class EventKeysRewardSection;
class EventRatingCrownsRewardSection;
class EventRatingTab;
class EventRatingWindowBottom;
class EventRemainingTimeView;

// The live event's rating window: the crowns and the keys tab, each over its section, the bottom
// bar, the remaining time and, before the event starts, its countdown. Parts: "CrownsTab",
// "KeysTab", "Tooltip" (a locale text), "RemainingTime", "CrownSection", "KeysSection", "Bottom",
// "StartCountdown" (a locale text) and "Header/CloseButton".
class EventRatingWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "EventRatingWindowProvider";
    static constexpr std::string_view TemplateKey = "EventRatingWindow";
    static constexpr const char* CrownsTooltipToken = "EventRatingPopupProvider_Crowns_tooltip";
    static constexpr const char* KeysTooltipToken = "EventRatingPopupProvider_Keys_tooltip";

    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRatingWindowProvider>();
    }

    // Fills both sections and the bottom bar; the tab stays as it is.
    void Initialize(const EventRatingData& data);
    void OnCrownTabClicked();
    void OnKeyTabClicked();
    bool IsCrownTabOpen() const;

    platform::reactive::Observable<platform::reactive::Unit> ClaimRewardsStream() const;
    platform::reactive::Observable<platform::reactive::Unit> StartEventButtonClickedStream() const;
    platform::reactive::Observable<platform::reactive::Unit> RefreshStream() const;

    // Counts down to `date` (Unix seconds of the game clock) in the start-countdown text, two time
    // units, until less than a second is left. A call replaces the countdown before; it ends with
    // the window.
    void RunEventStartTimer(std::int64_t date);
    bool IsStartTimerRunning() const { return startTimer_.IsRunning(); }

    EventRatingTab* CrownsTab() const;
    EventRatingTab* KeysTab() const;
    EventRatingWindowBottom* Bottom() const;
    EventRatingCrownsRewardSection* CrownSection() const;
    EventKeysRewardSection* KeysSection() const;
    EventRemainingTimeView* RemainingTimeView() const;

protected:
    void Update() override;

private:
    void OpenTab(bool crowns);

    EventStartCountdown startTimer_;
    bool tabsBound_ = false;
};

}  // namespace tobrins::ui::window::events
