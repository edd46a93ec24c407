#pragma once

#include <memory>

#include "config/UniversalRewardType.h"
#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"

namespace tobrins::field {
class Entity;
}

namespace tobrins::ui::popup::watchad {

// The mystery-barrel popup: shows the barrel's content with a rewarded-ad button, or a free claim
// while ads are off.
//
// Declared here with what a tap on an ads mystery barrel calls; the popup itself comes with the
// ads. Until a table makes it, the popup manager makes none and the barrel stays on the field.
class WatchAdRewardController {
public:
    virtual ~WatchAdRewardController() = default;

    // The caller starts it without waiting.
    virtual platform::task::Task<> Show(std::shared_ptr<field::Entity> content,
                                        config::UniversalRewardType rewardType) = 0;
    // One value when the popup closes: true when the ad was watched or ads are off, else false.
    virtual platform::reactive::Observable<bool> AdShowedStream() const = 0;

protected:
    WatchAdRewardController() = default;
    WatchAdRewardController(const WatchAdRewardController&) = default;
    WatchAdRewardController& operator=(const WatchAdRewardController&) = default;
};

}  // namespace tobrins::ui::popup::watchad
