#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::events {

// The popup that leads from a live event back to the main game: the time left ("Content/Timer")
// and the exit button ("Content/ExitButton").
class ExitEventPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ExitEventPopupProvider";
    static constexpr std::string_view TemplateKey = "ExitEventPopup";
    static void Build(platform::engine::GameObject& root);

    // Presses of the exit button.
    platform::reactive::Observable<platform::reactive::Unit> ExitClickStream() const {
        return exitClicked_.AsObservable();
    }
    // Counts down to `date` (Unix seconds of the server clock) every frame, until less than a
    // second is left or the popup is gone.
    void StartEndTimer(std::int64_t date);
    bool IsTimerRunning() const { return timerDate_.has_value(); }
    // Ended with the view.
    void AddSubscription(platform::reactive::Disposable subscription) {
        subscriptions_.Add(std::move(subscription));
    }

    platform::ui::Button* ExitButton() const { return exitButton_.Get(); }
    tobrins::common::UILocale* TimerText() const { return timerText_.Get(); }

protected:
    void PopupAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // One frame of the countdown.
    void RunTimer(std::int64_t date);

    platform::ui::ComponentRef<platform::ui::Button> exitButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> timerText_;
    platform::reactive::Subject<platform::reactive::Unit> exitClicked_;
    platform::reactive::Disposable exitForward_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::optional<std::int64_t> timerDate_;
    // The time left the frame before; the text shows it one frame late.
    std::optional<std::int64_t> previousRemaining_;
};

}  // namespace tobrins::ui::popup::events
