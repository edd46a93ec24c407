#pragma once

#include <cstdint>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::removeprogress {

// The pending removal of the account: the time left, the cancel and a way to support. Drawn over
// the loading screen; its template has no close button, since the game's start waits for a cancel.
//
//   <popup>                                                 BasePopupProvider's frame
//     Content/Header                                        UILocale
//     Content/Description                                   UILocale, one parameter: the time left
//     Content/CancelRequestButton, Content/FeedbackButton   Button
class CancelRemoveProgressPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "CancelRemoveProgressPopupProvider";
    static constexpr std::string_view TemplateKey = "CancelRemoveProgressPopup";
    static void Build(platform::engine::GameObject& root);

    platform::reactive::Observable<platform::reactive::Unit> CancelRequestButtonStream() const;
    platform::reactive::Observable<platform::reactive::Unit> FeedbackButtonStream() const;

    // The seconds left, shown in words with the two largest units; none left shows as 0.
    void SetRemainingTime(std::int64_t seconds);

    platform::ui::Button* CancelRequestButton() const { return cancelRequestButton_.Get(); }
    platform::ui::Button* FeedbackButton() const { return feedbackButton_.Get(); }
    tobrins::common::UILocale* Description() const { return description_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> cancelRequestButton_;
    platform::ui::ComponentRef<platform::ui::Button> feedbackButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> description_;
};

}  // namespace tobrins::ui::popup::removeprogress
