#pragma once

#include <memory>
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

namespace tobrins::ui::popup::settings {

// Four ways to pass the invitation on (a text message, the messenger, the clipboard, the share
// sheet) and the application's version. The view wires its buttons itself; it has no controller.
//
// Its parts, by path under "Content": "SmsButton", "WatsappButton", "CopyButton", "ShareButton",
// the "CopiedAnimation" object replayed after a copy and "VersionLabel" (a text with one
// parameter).
class InviteFriendsPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "InviteFriendsPopupProvider";
    static constexpr std::string_view TemplateKey = "InviteFriendsPopup";

    using Clicks = platform::reactive::Observable<platform::reactive::Unit>;

    static void Build(platform::engine::GameObject& root);

    void SetVersion(std::string_view version);

    Clicks SmsClickStream() const;
    Clicks WatsappClickStream() const;
    Clicks CopyClickStream() const;
    Clicks ShareClickStream() const;

    platform::ui::Button* SmsButton() const { return smsButton_.Get(); }
    platform::ui::Button* WatsappButton() const { return watsappButton_.Get(); }
    platform::ui::Button* CopyButton() const { return copyButton_.Get(); }
    platform::ui::Button* ShareButton() const { return shareButton_.Get(); }
    platform::engine::GameObject* CopiedAnimation() const;
    tobrins::common::UILocale* VersionLabel() const { return versionLabel_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> smsButton_;
    platform::ui::ComponentRef<platform::ui::Button> watsappButton_;
    platform::ui::ComponentRef<platform::ui::Button> copyButton_;
    platform::ui::ComponentRef<platform::ui::Button> shareButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> versionLabel_;
    std::weak_ptr<platform::engine::GameObject> copiedAnimation_;
};

}  // namespace tobrins::ui::popup::settings
