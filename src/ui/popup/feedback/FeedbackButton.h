#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::feedback {

// The send button of the feedback form: "On" sends, "Off" shows that the form is not complete;
// exactly one of the two is shown.
class FeedbackButton : public platform::engine::Behaviour {
public:
    static constexpr const char* kSendToken = "ContactUs_Send";

    static FeedbackButton& Build(platform::engine::GameObject& parent, const char* name, float y);

    bool State() const { return state_; }
    void SetState(bool state);
    // Clicks of the on button.
    platform::reactive::Observable<platform::reactive::Unit> SendMessageStream() const;

    platform::ui::Button* On() const { return on_.Get(); }
    platform::ui::Button* Off() const { return off_.Get(); }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> on_;
    platform::ui::ComponentRef<platform::ui::Button> off_;
    bool state_ = false;
};

}  // namespace tobrins::ui::popup::feedback
