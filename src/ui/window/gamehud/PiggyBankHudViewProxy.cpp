/*
 * Forwards gem-flight calls to the button view attached last and drops them when there is none.
 * Each forwarding method asks IsDisposed first, so the view pointer is used only after that check.
 */
#include "ui/window/gamehud/PiggyBankHudViewProxy.h"

#include "ui/window/gamehud/PiggyBankHudView.h"

namespace tobrins::ui::window::gamehud {

PiggyBankHudView* PiggyBankHudViewProxy::Value() const { return value_.Get(); }

void PiggyBankHudViewProxy::SetValue(PiggyBankHudView* view) { value_.Reset(view); }

bool PiggyBankHudViewProxy::IsDisposed() const {
    const PiggyBankHudView* view = value_.Get();
    // The second test covers a view that has run OnDestroy but can still be reached through the
    // reference.
    return view == nullptr || view->IsDestroyed();
}

void PiggyBankHudViewProxy::PlayBrokePiggyBankAnimations() {
    if (!IsDisposed()) {
        value_.Get()->PlayBrokePiggyBankAnimations().Forget();
    }
}

void PiggyBankHudViewProxy::OnGemsFlyStartDo() {
    if (!IsDisposed()) {
        value_.Get()->OnGemsFlyStartDo();
    }
}

void PiggyBankHudViewProxy::OnFirstGemFlyEndDo(bool isFilled) {
    if (!IsDisposed()) {
        value_.Get()->OnFirstGemFlyEndDo(isFilled);
    }
}

}  // namespace tobrins::ui::window::gamehud
