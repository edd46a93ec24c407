/*
 * Declares the view half of the sign-in popup, which offers clicks as streams and takes display
 * values through setters, leaving the sign-in itself to whoever subscribes.
 */
#pragma once

#include <string>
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

namespace tobrins::ui::popup::signin {

// The sign-in popup: one button per sign-in provider and the build version.
//
//   <popup>                         BasePopupProvider's frame
//     Content/Header                 UILocale
//     Content/FacebookButton         Button
//     Content/AppleContainer/AppleButton, Content/GoogleContainer/GoogleButton   Button
//     Content/BuildVersion           UILocale, one parameter
class SignInPopupProvider : public BasePopupProvider {
public:
    // Handed to the label lookup in PopupAwake together with the label's path.
    static constexpr std::string_view ViewType = "SignInPopupProvider";
    static constexpr std::string_view TemplateKey = "SignInPopup";
    // Must create the paths listed above, since PopupAwake binds by them.
    static void Build(platform::engine::GameObject& root);

    // The three streams carry no data: which provider was chosen is known only from the stream
    // that fired, so a subscriber has to attach the type itself.
    platform::reactive::Observable<platform::reactive::Unit> FbSignIn() const;
    platform::reactive::Observable<platform::reactive::Unit> AppleSignIn() const;
    platform::reactive::Observable<platform::reactive::Unit> GoogleSignIn() const;

    void SetBuildVersion(std::string version);
    // Shows the Apple button's container where Apple sign-in is available, hides it elsewhere.
    void SetAppleSignInAvailable(bool isAvailable);

    // These getters hand out the bound part without a check, so callers should be ready for null,
    // unlike the streams above, which need the button to be there.
    platform::ui::Button* FacebookButton() const { return facebookButton_.Get(); }
    platform::ui::Button* AppleButton() const { return appleButton_.Get(); }
    platform::ui::Button* GoogleButton() const { return googleButton_.Get(); }
    platform::engine::GameObject* AppleContainer() const;
    platform::engine::GameObject* GoogleContainer() const;
    tobrins::common::UILocale* BuildVersion() const { return buildVersion_.Get(); }

protected:
    // Binds every field below and leaves the Apple container hidden until
    // SetAppleSignInAvailable(true).
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> facebookButton_;
    platform::ui::ComponentRef<platform::ui::Button> appleButton_;
    platform::ui::ComponentRef<platform::ui::Button> googleButton_;
    // The containers are plain objects rather than components, held weakly and locked anew at each
    // use.
    std::weak_ptr<platform::engine::GameObject> appleContainer_;
    std::weak_ptr<platform::engine::GameObject> googleContainer_;
    platform::ui::ComponentRef<tobrins::common::UILocale> buildVersion_;
};

}  // namespace tobrins::ui::popup::signin
