#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ui {

class UIBlockerRoot;
class UIProvider;

// A counted, invisible full-screen input blocker for the whole run: raised while windows and
// popups animate in and while a rewarded ad is being prepared. Each caller that raises it lowers
// it once when its work ends; extra lowerings cannot take the count below zero.
class UIBlockerService {
public:
    explicit UIBlockerService(const UIProvider& provider);
    UIBlockerService(const UIBlockerService&) = delete;
    UIBlockerService& operator=(const UIBlockerService&) = delete;

    void Register();
    void Unregister();
    bool IsBlocked() const { return blockersCount_ > 0; }
    int Count() const { return blockersCount_; }
    // Whether it blocks, at every Register and Unregister, also when that did not change.
    platform::reactive::Observable<bool> UpdateStream() const { return updateStream_; }

private:
    void Update();

    UIBlockerRoot* uiBlockRoot_;
    platform::reactive::Subject<bool> updateStream_;
    int blockersCount_ = 0;
};

}  // namespace tobrins::ui
