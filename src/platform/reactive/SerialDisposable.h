#pragma once

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::platform::reactive {

// Holds one replaceable disposable, e.g. the tick subscription of a timer that restarts:
// setting a new one disposes the one before. After Dispose, whatever is set is disposed at once.
// Destroying the holder disposes what it holds. A Dispose that throws is logged.
class SerialDisposable final : public IDisposable {
public:
    SerialDisposable() = default;
    ~SerialDisposable() override;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    // The new one is in place before the old one is disposed, so the old one's Dispose sees it.
    // Setting the one already held changes nothing.
    void Set(Disposable next);
    const Disposable& Get() const { return current_; }

    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    Disposable current_;
    bool disposed_ = false;
};

}  // namespace tobrins::platform::reactive
