#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::window::gamehud {

class PiggyBankHudView;

// The piggy-bank button as the gem flights see it. The sidebars make and destroy the button, the
// flights outlive it: they call this handle, one per game scene, which passes the calls on to the
// view that took it over last and drops them while there is none.
class PiggyBankHudViewProxy {
public:
    PiggyBankHudViewProxy() = default;
    PiggyBankHudViewProxy(const PiggyBankHudViewProxy&) = delete;
    PiggyBankHudViewProxy& operator=(const PiggyBankHudViewProxy&) = delete;

    // nullptr until a view takes the proxy over, and again once that view is destroyed.
    PiggyBankHudView* Value() const;
    void SetValue(PiggyBankHudView* view);
    // True while no live view is attached.
    bool IsDisposed() const;

    // Starts the view's breaking animation without waiting for it.
    void PlayBrokePiggyBankAnimations();
    void OnGemsFlyStartDo();
    void OnFirstGemFlyEndDo(bool isFilled);
    // The last gem of a flight landed in the bank; reported even without a view.
    void OnLastGemFlyEndDo() { lastGemFlyEnded_.OnNext(platform::reactive::Unit{}); }
    platform::reactive::Observable<platform::reactive::Unit> LastGemFlyEnded() const {
        return lastGemFlyEnded_.AsObservable();
    }

private:
    platform::ui::ComponentRef<PiggyBankHudView> value_;
    platform::reactive::Subject<platform::reactive::Unit> lastGemFlyEnded_;
};

}  // namespace tobrins::ui::window::gamehud
