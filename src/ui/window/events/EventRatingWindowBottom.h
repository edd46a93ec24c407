#pragma once

#include <cstdint>
#include <memory>

#include "events/EventState.h"
#include "events/RatingData.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::window::events {

// The rating window's bottom bar: the start and claim buttons, the refresh button while the
// rating server cannot be reached, the not-active notice with its reason, and a tooltip in an
// event. Parts: "Tooltip" with "Tooltip/Text", "StartEventButton", "ClaimRewardsButton",
// "RefreshButton", "NotActive" with "NotActive/Description" (locale texts).
class EventRatingWindowBottom : public platform::engine::Behaviour {
public:
    static constexpr const char* LowLevelToken = "BottomPanel_EventButton_LowLevelText";
    static constexpr const char* ComingSoonToken = "EventIntroWindow_FakeBtnText";
    static constexpr const char* TooltipRatingToken = "EventWindowNew_BottomTooltipRating";
    static constexpr const char* TooltipToken = "EventWindowNew_BottomTooltip";

    struct ViewData {
        bool IsMainMode = true;
        bool HasKeys = false;
        tobrins::events::EventState EventState = tobrins::events::EventState::NoAvailableEvents;
        tobrins::events::RatingState RatingState = tobrins::events::RatingState::Undefined;
        std::int32_t AvailabilityLevel = 0;
    };

    static EventRatingWindowBottom& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRatingWindowBottom>();
    }

    void SetValue(const ViewData& value);

    platform::reactive::Observable<platform::reactive::Unit> StartEventClickStream() const;
    platform::reactive::Observable<platform::reactive::Unit> ClaimRewardsClickStream() const;
    platform::reactive::Observable<platform::reactive::Unit> RefreshClickStream() const;

protected:
    // Nothing shows before the first value.
    void Awake() override;

private:
    void Show(const char* path, bool shown) const;
    platform::reactive::Observable<platform::reactive::Unit> ClicksOf(const char* path) const;
};

}  // namespace tobrins::ui::window::events
