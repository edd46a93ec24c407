#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/commonpopups/ConfirmButtonMode.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::commonpopups {

class ConfirmButton;

// A question with two answer buttons, "Left" and "Right"; the mode names the one that answers
// true. A cancelled token answers false, once.
class ConfirmationPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ConfirmationPopupProvider";
    static constexpr std::string_view TemplateKey = "ConfirmationPopup";
    static void Build(platform::engine::GameObject& root);

    void Show(std::string description, std::string header, ConfirmButtonMode mode,
              platform::task::CancellationToken cancellationToken);
    // The answers: each button's clicks as its value, and false on cancellation.
    platform::reactive::Observable<bool> Completed() const;

    ConfirmButton* Left() const { return left_.Get(); }
    ConfirmButton* Right() const { return right_.Get(); }

protected:
    void PopupAwake() override;
    void LateUpdate() override;

private:
    platform::ui::ComponentRef<ConfirmButton> left_;
    platform::ui::ComponentRef<ConfirmButton> right_;
    platform::ui::ComponentRef<tobrins::common::UILocale> description_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    platform::reactive::Subject<bool> canceled_;
    platform::task::CancellationToken cancellationToken_;
};

}  // namespace tobrins::ui::popup::commonpopups
