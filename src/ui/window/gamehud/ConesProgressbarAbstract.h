#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::meta::cones {
struct ConesProgressbarViewData;
}
namespace tobrins::ui::common {
class SlicedFilledImage;
}

namespace tobrins::ui::window::gamehud {

// A bar of the cones line: its fill, the progress text and the countdown to the line's end.
// Parts: "Progressbar" (a sliced filled image), "Timer" and "AwardsProgress" (localised texts).
class ConesProgressbarAbstract : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ProgressKey = "ConesProgressbar_Progress";
    static constexpr std::string_view ClaimKey = "ConesProgressbar_Claim";
    static constexpr std::string_view EndState = "ConesProgressbar_AllClaimed";
    static constexpr std::string_view AllRewardsOpen = "ConesWindow_NoRewardsLeft";
    static constexpr std::string_view WithoutPremiumEndStateKey =
        "ConesProgressbar_WithoutPremium_ConesEventEnded";
    static constexpr std::string_view WithoutPremiumAllClaimedKey =
        "ConesProgressbar_WithoutPremium_AllClaimed";

    // Remembers whether the line runs without its premium pass.
    virtual void UpdateState(const meta::cones::ConesProgressbarViewData& data);
    virtual void SetReward(const meta::cones::ConesProgressbarViewData& data) = 0;
    virtual void SetPremiumState(const meta::cones::ConesProgressbarViewData& data) = 0;
    virtual void SetProgress(const meta::cones::ConesProgressbarViewData& data) = 0;

    // Below 1 keeps the end time handed before. Returns whether the time is up.
    bool UpdateTimer(std::int64_t endTimestamp);
    std::int64_t EndDate() const { return endDate_; }

    common::SlicedFilledImage* Progressbar() const;
    tobrins::common::UILocale* TimerText() const;
    tobrins::common::UILocale* AwardsProgress() const;

protected:
    bool IsLogicWithoutPremium() const { return isLogickWithoutPremium_; }

    std::int64_t endDate_ = 0;
    bool isLogickWithoutPremium_ = false;
};

}  // namespace tobrins::ui::window::gamehud
