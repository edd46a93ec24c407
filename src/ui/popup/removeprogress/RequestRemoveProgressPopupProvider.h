/*
 * Declares the view of the deletion request popup, which only reports clicks; sending the request
 * and closing on abort are left to whoever subscribes to its streams.
 */
#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::removeprogress {

// Asks whether the player wants the account and its progress deleted.
//
//   <popup>                                        BasePopupProvider's frame
//     Content/Header, Content/Description          UILocale
//     Content/RequestButton, Content/AbortButton   Button
class RequestRemoveProgressPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "RequestRemoveProgressPopupProvider";
    static constexpr std::string_view TemplateKey = "RequestRemoveProgressPopup";
    static void Build(platform::engine::GameObject& root);

    // Valid only after PopupAwake, as the button is used unchecked.
    platform::reactive::Observable<platform::reactive::Unit> RequestButtonStream() const;
    platform::reactive::Observable<platform::reactive::Unit> AbortButtonStream() const;

    // Unlike the stream, this can be called before PopupAwake, when the reference is still empty.
    platform::ui::Button* RequestButton() const { return requestButton_.Get(); }
    platform::ui::Button* AbortButton() const { return abortButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    // Both references are empty until PopupAwake fills them, and they do not own the buttons.
    platform::ui::ComponentRef<platform::ui::Button> requestButton_;
    platform::ui::ComponentRef<platform::ui::Button> abortButton_;
};

}  // namespace tobrins::ui::popup::removeprogress
