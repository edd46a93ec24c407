#pragma once

#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "ui/window/gamehud/ConesProgressbarAbstract.h"

namespace tobrins::ui::popup::cones {

// The bar at the top of the cones reward popup: the segment of the next reward, its picture, the
// line's timer and, at the end states, the end message.
//
//   Progressbar, AwardsProgress, Timer   the parts of the shared cones bar
//   EndStateObject                       shown at the end states
//   EndStateObject/EndStateMessage       the end state's text
//   Reward                               ProgressBarRewardView of the next reward
//   HelpButton                           opens the help popup
class ConesPopupProgressbar : public window::gamehud::ConesProgressbarAbstract {
public:
    static ConesPopupProgressbar& Build(platform::engine::GameObject& parent);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ConesPopupProgressbar>();
    }

    void UpdateState(const meta::cones::ConesProgressbarViewData& data) override;
    void SetReward(const meta::cones::ConesProgressbarViewData& data) override;
    void SetPremiumState(const meta::cones::ConesProgressbarViewData& data) override;
    void SetProgress(const meta::cones::ConesProgressbarViewData& data) override;

    platform::reactive::Observable<platform::reactive::Unit> HelpClicks() const;

private:
    void SetEndStateMessage(const meta::cones::ConesProgressbarViewData& data);
};

}  // namespace tobrins::ui::popup::cones
