#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "userdata/IReadOnlyResource.h"
#include "userdata/LockingState.h"

namespace tobrins::userdata {

// The read-only face of a card or an item: its copies or scrolls as the amount, and its level.
class IReadOnlyResourceWithLevel : public virtual IReadOnlyResource {
public:
    // The new level after each assignment of it, also an unchanged one.
    virtual platform::reactive::Observable<std::int32_t> LevelChangedStream() const = 0;
    virtual std::int32_t GetLevel() const = 0;
    virtual LockingState State() const = 0;
    virtual bool GetIsInfoShowed() const = 0;

protected:
    IReadOnlyResourceWithLevel() = default;
    IReadOnlyResourceWithLevel(const IReadOnlyResourceWithLevel&) = default;
    IReadOnlyResourceWithLevel(IReadOnlyResourceWithLevel&&) = default;
    IReadOnlyResourceWithLevel& operator=(const IReadOnlyResourceWithLevel&) = default;
    IReadOnlyResourceWithLevel& operator=(IReadOnlyResourceWithLevel&&) = default;
};

}  // namespace tobrins::userdata
