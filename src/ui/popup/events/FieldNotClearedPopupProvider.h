#pragma once

#include <string_view>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::events {

// The event portal's warning that the field still has content: an OK button ("Content/OkButton")
// and a transit button ("Content/TransitButton"); both close the popup.
class FieldNotClearedPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "FieldNotClearedPopupProvider";
    static constexpr std::string_view TemplateKey = "FieldNotClearedPopup";
    static void Build(platform::engine::GameObject& root);

    // Presses of the transit button.
    platform::reactive::Observable<platform::reactive::Unit> OnTransitButtonClicked() const {
        return transitClicked_.AsObservable();
    }
    // Ended with the view.
    void AddSubscription(platform::reactive::Disposable subscription) {
        subscriptions_.Add(std::move(subscription));
    }

    platform::ui::Button* OkButton() const { return okButton_.Get(); }
    platform::ui::Button* TransitButton() const { return transitButton_.Get(); }

protected:
    void PopupAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> okButton_;
    platform::ui::ComponentRef<platform::ui::Button> transitButton_;
    platform::reactive::Subject<platform::reactive::Unit> transitClicked_;
    platform::reactive::CompositeDisposable listeners_;
    platform::reactive::CompositeDisposable subscriptions_;
    platform::reactive::Disposable transitForward_;
};

}  // namespace tobrins::ui::popup::events
