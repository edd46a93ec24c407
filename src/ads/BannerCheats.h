#pragma once

#include <cstdint>

#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ads {

// A debug override of the banner and interstitial lock. Nothing sets it: the state is always
// NoCheat and StateChanged never emits, so the lock follows its rules alone.
class BannerCheats final : public common::Subscriber {
public:
    enum class CheatState : std::int32_t { NoCheat = 0, Always = 1, Never = 2 };

    BannerCheats() = default;

    CheatState State() const { return CheatState::NoCheat; }
    platform::reactive::Observable<platform::reactive::Unit> StateChanged() const {
        return stateChanged_.AsObservable();
    }

private:
    platform::reactive::Subject<platform::reactive::Unit> stateChanged_;
};

}  // namespace tobrins::ads
