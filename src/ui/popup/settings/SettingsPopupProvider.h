#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Sprite.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::field::view {
class VibrationController;
}
namespace tobrins::platform::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::settings {

// The settings popup: the music, sound and vibration switches, the language, the ids, the legal
// pages, support, invitations, purchases and the account buttons. The view wires the audio
// switches, the id animation and the build information itself; every other button is reported
// to the controller.
//
// Its parts, by path under "Content": "MusicButton", "SoundButton", "VibroButton" (buttons) with
// "MusicSlider", "SoundSlider", "VibroSlider" (sliders, 0 off, 1 on); "LanguageButton" with its
// "Flag" image; "IdButton" with "IdLabel" and "ProfileLabel" (texts with one parameter) and
// "IdClickAnimation"; "VersionLabel"; "PrivacyPolicyButton", "UserAgreementButton",
// "FeedbackButton", "FriendsButton", "RestoreButton"; the roots "SubscriptionsButtonRoot",
// "SaveProgressButtonRoot", "LogOutButtonRoot" and "RemoveProgress", each holding its button
// ("SubscriptionsButton", "SaveProgressButton", "LogOutButton", "RemoveProgressButton");
// "BuildInfoButton" and the rich text "BuildInfoText".
class SettingsPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "SettingsPopupProvider";
    static constexpr std::string_view TemplateKey = "SettingsPopup";

    using Clicks = platform::reactive::Observable<platform::reactive::Unit>;

    static void Build(platform::engine::GameObject& root);

    void SetId(std::string id);
    void SetProfileInfo(std::int32_t uid);
    void SetBuild(std::string_view version);
    void SetBuildInfo(std::string_view commit, std::string_view branch, std::string_view time);
    // Wires the vibration switch; each new switch state comes out of the stream.
    platform::reactive::Observable<bool> SetVibroStatus(const field::view::VibrationController& controller);
    void SetSubscriptionsButtonActive(bool active);
    void SetSaveProgressButtonState(bool active);
    void SetLogOutButtonState(bool active);
    void SetRemoveProgressButtonState(bool active);
    void UpdateFlagSprite(std::optional<platform::assets::Sprite> sprite);
    // What the id button copies.
    std::string UserIDAndProfileUID() const;

    static std::string BuildInfoText(std::string_view commit, std::string_view branch, std::string_view time);

    Clicks LanguageSettingsClickStream() const;
    Clicks PrivacyPolicyClickStream() const;
    Clicks UserAgreementClickStream() const;
    Clicks IdClickStream() const;
    Clicks FeedbackClickStream() const;
    Clicks FriendsButtonClickStream() const;
    Clicks RestoreButtonStream() const;
    Clicks SaveProgressStream() const;
    Clicks SubscriptionsStream() const;
    Clicks LogOutStream() const;
    Clicks RemoveProgress() const;

    // For tests and the drivers that press the parts.
    platform::ui::Button* ButtonAt(std::string_view path) const;
    platform::ui::Slider* MusicSlider() const { return musicSlider_.Get(); }
    platform::ui::Slider* SoundSlider() const { return soundSlider_.Get(); }
    platform::ui::Slider* VibroSlider() const { return vibroSlider_.Get(); }
    platform::ui::Image* FlagIcon() const { return flagIcon_.Get(); }
    tobrins::common::UILocale* IdLabel() const { return idLabel_.Get(); }
    tobrins::common::UILocale* ProfileLabel() const { return profileLabel_.Get(); }
    tobrins::common::UILocale* VersionLabel() const { return versionLabel_.Get(); }
    platform::ui::Text* BuildInfo() const { return buildInfoText_.Get(); }
    bool IsSaveProgressShown() const;
    bool IsLogOutShown() const;
    bool IsRemoveProgressShown() const;
    bool IsSubscriptionsShown() const;

protected:
    void PopupAwake() override;

private:
    Clicks ClicksOf(const platform::ui::ComponentRef<platform::ui::Button>& button) const;
    void WireAudio();

    platform::ui::ComponentRef<platform::ui::Button> languageButton_;
    platform::ui::ComponentRef<platform::ui::Button> idButton_;
    platform::ui::ComponentRef<platform::ui::Button> privacyPolicyButton_;
    platform::ui::ComponentRef<platform::ui::Button> userAgreementButton_;
    platform::ui::ComponentRef<platform::ui::Button> feedbackButton_;
    platform::ui::ComponentRef<platform::ui::Button> friendsButton_;
    platform::ui::ComponentRef<platform::ui::Button> restoreButton_;
    platform::ui::ComponentRef<platform::ui::Button> saveProgressButton_;
    platform::ui::ComponentRef<platform::ui::Button> subscriptionsButton_;
    platform::ui::ComponentRef<platform::ui::Button> logOutButton_;
    platform::ui::ComponentRef<platform::ui::Button> removeProgressButton_;
    platform::ui::ComponentRef<platform::ui::Button> buildInfoButton_;
    platform::ui::ComponentRef<platform::ui::Button> musicButton_;
    platform::ui::ComponentRef<platform::ui::Button> soundButton_;
    platform::ui::ComponentRef<platform::ui::Button> vibroButton_;
    platform::ui::ComponentRef<platform::ui::Slider> musicSlider_;
    platform::ui::ComponentRef<platform::ui::Slider> soundSlider_;
    platform::ui::ComponentRef<platform::ui::Slider> vibroSlider_;
    platform::ui::ComponentRef<platform::ui::Image> flagIcon_;
    platform::ui::ComponentRef<tobrins::common::UILocale> idLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> profileLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> versionLabel_;
    platform::ui::ComponentRef<platform::ui::Text> buildInfoText_;
    std::weak_ptr<platform::engine::GameObject> idClickAnimation_;
    std::weak_ptr<platform::engine::GameObject> subscriptionsRoot_;
    std::weak_ptr<platform::engine::GameObject> saveProgressRoot_;
    std::weak_ptr<platform::engine::GameObject> logOutRoot_;
    std::weak_ptr<platform::engine::GameObject> removeProgressRoot_;
    const field::view::VibrationController* vibration_ = nullptr;
    std::string userId_;
    std::int32_t profileUid_ = 0;
};

}  // namespace tobrins::ui::popup::settings
