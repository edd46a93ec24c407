#include "platform/reactive/SerialDisposable.h"

#include <utility>

#include "platform/reactive/detail/HandlerFailure.h"

namespace tobrins::platform::reactive {
namespace {

// A holder is usually disposed from a destructor, where a failure must not escape.
void DisposeLogged(const Disposable& item) {
    try {
        item.Dispose();
    } catch (...) {
        detail::ReportDisposeFailure();
    }
}

}  // namespace

SerialDisposable::~SerialDisposable() {
    Dispose();
}

void SerialDisposable::Set(Disposable next) {
    if (disposed_) {
        DisposeLogged(next);
        return;
    }
    if (next == current_) {
        return;
    }
    const Disposable previous = std::exchange(current_, std::move(next));
    DisposeLogged(previous);
}

void SerialDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    DisposeLogged(std::exchange(current_, {}));
}

}  // namespace tobrins::platform::reactive
