#pragma once

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::userdata {

// What readers of a resource see: the amount, the redraw events of its counters on screen, and
// the redraw lock, which a reward animation holds while its icons fly so the counter redraws once
// when they land. The lock is presentation state, not part of the amount, so it can be taken
// through a read-only face.
class IReadOnlyResource {
public:
    virtual ~IReadOnlyResource() = default;

    virtual platform::reactive::Observable<platform::reactive::Unit> RedrawStream() const = 0;
    virtual const platform::numeric::BigInteger& Value() const = 0;
    virtual void Lock() const = 0;
    virtual void Unlock() const = 0;

protected:
    IReadOnlyResource() = default;
    IReadOnlyResource(const IReadOnlyResource&) = default;
    IReadOnlyResource(IReadOnlyResource&&) = default;
    IReadOnlyResource& operator=(const IReadOnlyResource&) = default;
    IReadOnlyResource& operator=(IReadOnlyResource&&) = default;
};

}  // namespace tobrins::userdata
