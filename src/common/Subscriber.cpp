/*
 * Initialize and Dispose share one collection, so a second Initialize without a Dispose between
 * adds to the subscriptions already held.
 */
#include "common/Subscriber.h"

namespace tobrins::common {

void Subscriber::Initialize() {
    Subscribe(disposable_);
}

void Subscriber::Dispose() {
    try {
        Unsubscribe();
    } catch (...) {
        disposable_.Clear();
        throw;
    }
    disposable_.Clear();
}

void Subscriber::Subscribe(platform::reactive::CompositeDisposable&) {}

void Subscriber::Unsubscribe() {}

}  // namespace tobrins::common
