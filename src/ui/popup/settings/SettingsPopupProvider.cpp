/*
 * Builds the settings popup's object tree, binds its parts and exposes them as setters and click
 * streams. Build runs first and adds the component last; PopupAwake then finds each part by the
 * path Build gave it, so a renamed part must change in both. Music and sound are switched here
 * directly through the audio system, while vibration changes and most other clicks are only
 * reported to the caller. Parts are kept as references that may become empty, and the setters
 * check them before use. Ids are also stored as plain values, so the copied text does not depend
 * on the labels.
 */
#include "ui/popup/settings/SettingsPopupProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "field/view/VibrationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::settings {

using platform::engine::GameObject;
namespace parts = commonpopups::parts;

namespace settings_popup_detail {

// A switch: its button with the label and, beside it, the slider that holds its state.
void BuildSwitch(GameObject& content, const char* button, const char* slider, float y, const char* token) {
    // Button and slider share the same y, so a switch is one row: for music, the button is at
    // (-120, 460) and the slider at (100, 460).
    parts::LabelledButton(content, button, -120.0f, y, token);
    GameObject& bar = content.CreateChild(slider);
    auto& rect = platform::ui::RectTransform::Of(bar);
    rect.SetSizeDelta({120.0f, 40.0f});
    rect.SetAnchoredPosition({100.0f, y});
    bar.AddComponent<platform::ui::Image>();
    GameObject& fill = bar.CreateChild("Fill");
    // The slider moves the fill's anchors; the fill itself spans exactly what they enclose.
    platform::ui::RectTransform::Of(fill).SetSizeDelta({0.0f, 0.0f});
    fill.AddComponent<platform::ui::Image>();
    // Added after the fill exists, because the slider needs the fill's rectangle. Whole numbers
    // keep it off fractions, matching the 0 and 1 that the code writes.
    auto& control = bar.AddComponent<platform::ui::Slider>();
    control.SetWholeNumbers(true);
    control.SetFillRect(&platform::ui::RectTransform::Of(fill));
}

// A button under a root of its own, which the view shows or hides as a whole.
void BuildRootedButton(GameObject& content, const char* root, const char* button, float x, float y,
                       const char* token) {
    // The extra level is part of the button's path: "LogOutButton" is found at
    // "LogOutButtonRoot/LogOutButton". The button is placed relative to this holder, which gets no
    // position here.
    GameObject& holder = content.CreateChild(root);
    parts::LabelledButton(holder, button, x, y, token);
}

platform::ui::Slider* SliderAt(const platform::engine::ViewBinder& binder, std::string_view path) {
    return &binder.Component<platform::ui::Slider>(path);
}

void ShowObject(const std::weak_ptr<GameObject>& object, bool shown) {
    // Two checks are needed: the lock fails once the memory is released, and IsDestroyed catches
    // an object that was destroyed while something still holds it.
    if (const auto held = object.lock(); held != nullptr && !held->IsDestroyed()) {
        held->SetActive(shown);
    }
}

bool IsObjectShown(const std::weak_ptr<GameObject>& object) {
    const auto held = object.lock();
    // Reads the object's own flag, so a hidden parent does not turn the answer to false.
    return held != nullptr && !held->IsDestroyed() && held->ActiveSelf();
}

// A replayed animation starts again when its object comes back.
void Replay(const std::weak_ptr<GameObject>& object) {
    if (const auto held = object.lock(); held != nullptr && !held->IsDestroyed()) {
        // Switched off first, because switching on an object that is already on would change
        // nothing and restart nothing.
        held->SetActive(false);
        held->SetActive(true);
    }
}

bool IsOn(float value) {
    // A value of 1 is on and anything below it is off, so 0.5 would count as off.
    return value >= 1.0f;
}

}  // namespace settings_popup_detail

void SettingsPopupProvider::Build(GameObject& root) {
    namespace detail = settings_popup_detail;
    GameObject& content = BuildFrame(root, 0.9f);
    parts::Text(content, "Header", 560.0f, 70.0f, "SettingsPopup_Header");
    detail::BuildSwitch(content, "MusicButton", "MusicSlider", 460.0f, "SettingsPopup_Music");
    detail::BuildSwitch(content, "SoundButton", "SoundSlider", 370.0f, "SettingsPopup_Sound");
    detail::BuildSwitch(content, "VibroButton", "VibroSlider", 280.0f, "SettingsPopup_Vibration");

    platform::ui::Button& language =
        parts::LabelledButton(content, "LanguageButton", -120.0f, 190.0f, "SettingsPopup_Language");
    GameObject& flag = language.Owner().CreateChild("Flag");
    auto& flagRect = platform::ui::RectTransform::Of(flag);
    flagRect.SetSizeDelta({56.0f, 40.0f});
    flagRect.SetAnchoredPosition({220.0f, 0.0f});
    // The flag lies on the language button; taking no raycasts, it lets a press on it reach the
    // button.
    flag.AddComponent<platform::ui::Image>().SetRaycastTarget(false);

    parts::LabelledButton(content, "PrivacyPolicyButton", -200.0f, 100.0f, "SettingsPopup_PrivacyPolicy");
    parts::LabelledButton(content, "UserAgreementButton", 0.0f, 100.0f, "SettingsPopup_UserAgreement");
    parts::LabelledButton(content, "FeedbackButton", 200.0f, 100.0f, "SettingsPopup_Feedback");
    parts::LabelledButton(content, "FriendsButton", -200.0f, 10.0f, "SettingsPopup_Friends");
    parts::LabelledButton(content, "RestoreButton", 0.0f, 10.0f, "SettingsPopup_Restore");
    detail::BuildRootedButton(content, "SubscriptionsButtonRoot", "SubscriptionsButton", 200.0f, 10.0f,
                              "SettingsPopup_Subscriptions");
    detail::BuildRootedButton(content, "SaveProgressButtonRoot", "SaveProgressButton", -200.0f, -80.0f,
                              "SettingsPopup_SaveProgress");
    detail::BuildRootedButton(content, "LogOutButtonRoot", "LogOutButton", 0.0f, -80.0f,
                              "SettingsPopup_LogOut");
    detail::BuildRootedButton(content, "RemoveProgress", "RemoveProgressButton", 200.0f, -80.0f,
                              "SettingsPopup_RemoveProgress");

    platform::ui::Button& id = parts::LabelledButton(content, "IdButton", 0.0f, -190.0f, "SimpleText");
    // Enlarged to hold both labels, which sit at 20 above and 20 below its middle, so one press
    // area covers the two ids.
    platform::ui::RectTransform::Of(id.Owner()).SetSizeDelta({560.0f, 100.0f});
    parts::Text(id.Owner(), "IdLabel", 20.0f, 40.0f, "SettingsPopup_Id");
    parts::Text(id.Owner(), "ProfileLabel", -20.0f, 40.0f, "SettingsPopup_Profile");
    // An empty child here; PopupAwake keeps hold of it and each press of the id button switches it
    // off and on.
    id.Owner().CreateChild("IdClickAnimation");
    parts::Text(content, "VersionLabel", -280.0f, 40.0f, "SettingsPopup_Version");
    parts::LabelledButton(content, "BuildInfoButton", 0.0f, -350.0f, "SettingsPopup_BuildInfo");
    GameObject& info = content.CreateChild("BuildInfoText");
    auto& infoRect = platform::ui::RectTransform::Of(info);
    infoRect.SetSizeDelta({560.0f, 120.0f});
    infoRect.SetAnchoredPosition({0.0f, -460.0f});
    auto& infoText = info.AddComponent<platform::ui::Text>();
    // Needed for the size and colour tags that BuildInfoText writes, which would otherwise appear
    // as plain characters.
    infoText.SetRichText(true);
    infoText.SetRaycastTarget(false);
    // Added once the whole tree stands, so that the component finds its parts when it wakes.
    root.AddComponent<SettingsPopupProvider>();
}

void SettingsPopupProvider::PopupAwake() {
    namespace detail = settings_popup_detail;
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    // Puts "Content/" before the path, so "RemoveProgress/RemoveProgressButton" is looked up as
    // "Content/RemoveProgress/RemoveProgressButton". It captures the binder by reference and must
    // not be kept beyond this method.
    const auto button = [&binder](std::string_view path) {
        return &binder.Component<platform::ui::Button>(std::string("Content/") + std::string(path));
    };
    languageButton_.Reset(button("LanguageButton"));
    idButton_.Reset(button("IdButton"));
    privacyPolicyButton_.Reset(button("PrivacyPolicyButton"));
    userAgreementButton_.Reset(button("UserAgreementButton"));
    feedbackButton_.Reset(button("FeedbackButton"));
    friendsButton_.Reset(button("FriendsButton"));
    restoreButton_.Reset(button("RestoreButton"));
    saveProgressButton_.Reset(button("SaveProgressButtonRoot/SaveProgressButton"));
    subscriptionsButton_.Reset(button("SubscriptionsButtonRoot/SubscriptionsButton"));
    logOutButton_.Reset(button("LogOutButtonRoot/LogOutButton"));
    removeProgressButton_.Reset(button("RemoveProgress/RemoveProgressButton"));
    buildInfoButton_.Reset(button("BuildInfoButton"));
    musicButton_.Reset(button("MusicButton"));
    soundButton_.Reset(button("SoundButton"));
    vibroButton_.Reset(button("VibroButton"));
    musicSlider_.Reset(detail::SliderAt(binder, "Content/MusicSlider"));
    soundSlider_.Reset(detail::SliderAt(binder, "Content/SoundSlider"));
    vibroSlider_.Reset(detail::SliderAt(binder, "Content/VibroSlider"));
    flagIcon_.Reset(&binder.Component<platform::ui::Image>("Content/LanguageButton/Flag"));
    idLabel_.Reset(&binder.Component<tobrins::common::UILocale>("Content/IdButton/IdLabel"));
    profileLabel_.Reset(&binder.Component<tobrins::common::UILocale>("Content/IdButton/ProfileLabel"));
    versionLabel_.Reset(&binder.Component<tobrins::common::UILocale>("Content/VersionLabel"));
    buildInfoText_.Reset(&binder.Component<platform::ui::Text>("Content/BuildInfoText"));
    // These are bare objects that are only shown, hidden or replayed, so weak pointers are kept to
    // them and no component is bound.
    idClickAnimation_ = binder.Child("Content/IdButton/IdClickAnimation").Weak();
    subscriptionsRoot_ = binder.Child("Content/SubscriptionsButtonRoot").Weak();
    saveProgressRoot_ = binder.Child("Content/SaveProgressButtonRoot").Weak();
    logOutRoot_ = binder.Child("Content/LogOutButtonRoot").Weak();
    removeProgressRoot_ = binder.Child("Content/RemoveProgress").Weak();

    // The handler uses this, and tying it to the owner ends it with the popup. The same button's
    // clicks also go out through IdClickStream, where the controller copies the ids.
    idButton_->OnClick().Subscribe([this] { detail::Replay(idClickAnimation_); }).AddTo(Owner());
    buildInfoButton_->OnClick()
        .Subscribe([this] {
            if (platform::ui::Text* text = buildInfoText_.Get()) {
                text->Owner().SetActive(true);
            }
        })
        .AddTo(Owner());
    // Hidden until the build button is pressed; SetBuildInfo can fill it meanwhile. Further
    // presses leave it shown, as the handler only switches it on.
    buildInfoText_->Owner().SetActive(false);
    // Comes last because it uses the sliders and buttons bound above.
    WireAudio();
}

void SettingsPopupProvider::WireAudio() {
    namespace detail = settings_popup_detail;
    // Checked once, as the popup wakes: without an audio system the music and sound switches get
    // no handlers, and one that appears later is not picked up by this popup.
    if (field::view::AudioSystem::Instance() == nullptr) {
        return;
    }
    // Read at each use: the audio system may go before the popup does (the game's tear-down).
    const auto music = []() -> field::view::IMusicController* {
        field::view::IAudioController* audio = field::view::AudioSystem::Instance();
        return audio != nullptr ? &audio->Music() : nullptr;
    };
    const auto sound = []() -> field::view::ISoundController* {
        field::view::IAudioController* audio = field::view::AudioSystem::Instance();
        return audio != nullptr ? &audio->Sound() : nullptr;
    };
    // The check at the top makes both lookups non-null here, while the handlers below run later
    // and must check for themselves. The values are set without notifying, since they only mirror
    // the state and are no choice of the player's.
    musicSlider_->SetValueWithoutNotify(music()->Enabled() ? 1.0f : 0.0f);
    soundSlider_->SetValueWithoutNotify(sound()->Enabled() ? 1.0f : 0.0f);
    // The only place where the music state is written; a drag of the slider and a press of the
    // button both end here.
    musicSlider_->OnValueChanged()
        .Subscribe([music](float value) {
            if (field::view::IMusicController* controller = music()) {
                controller->SetEnabled(detail::IsOn(value));
            }
        })
        .AddTo(Owner());
    soundSlider_->OnValueChanged()
        .Subscribe([sound](float value) {
            if (field::view::ISoundController* controller = sound()) {
                controller->SetEnabled(detail::IsOn(value));
            }
        })
        .AddTo(Owner());
    // A button acts only through its slider, so the slider always shows the switch.
    musicButton_->OnClick()
        .Subscribe([this, music] {
            field::view::IMusicController* controller = music();
            if (controller != nullptr && musicSlider_) {
                musicSlider_->SetValue(controller->Enabled() ? 0.0f : 1.0f);
            }
        })
        .AddTo(Owner());
    soundButton_->OnClick()
        .Subscribe([this, sound] {
            field::view::ISoundController* controller = sound();
            if (controller != nullptr && soundSlider_) {
                soundSlider_->SetValue(controller->Enabled() ? 0.0f : 1.0f);
            }
        })
        .AddTo(Owner());
}

// Shows the vibration state and returns the changes the player makes, writing nothing to the
// controller itself. The caller must subscribe and store each value, because a press decides its
// direction from the controller: unstored, a second press would ask for the same value again. Call
// it once per view, as each call adds another handler to the button, and two handlers could undo
// each other's toggle.
platform::reactive::Observable<bool> SettingsPopupProvider::SetVibroStatus(
    const field::view::VibrationController& controller) {
    namespace detail = settings_popup_detail;
    // Kept as a raw pointer and read at each press, so the controller must outlive the popup's
    // subscriptions.
    vibration_ = &controller;
    vibroSlider_->SetValueWithoutNotify(controller.IsVibrationEnabled() ? 1.0f : 0.0f);
    vibroButton_->OnClick()
        .Subscribe([this] {
            if (vibroSlider_ && vibration_ != nullptr) {
                vibroSlider_->SetValue(vibration_->IsVibrationEnabled() ? 0.0f : 1.0f);
            }
        })
        .AddTo(Owner());
    // Turns slider values into booleans by the rule the audio switches use: 1 becomes true and 0
    // becomes false.
    return vibroSlider_->OnValueChanged().Select([](float value) { return detail::IsOn(value); });
}

void SettingsPopupProvider::SetId(std::string id) {
    // Stored before the label is looked up, because UserIDAndProfileUID reads it even when the
    // label is gone.
    userId_ = std::move(id);
    if (tobrins::common::UILocale* label = idLabel_.Get()) {
        label->SetParams({userId_});
    }
}

void SettingsPopupProvider::SetProfileInfo(std::int32_t uid) {
    profileUid_ = uid;
    if (tobrins::common::UILocale* label = profileLabel_.Get()) {
        // An id of 0 means no profile: the label is hidden and the copied text leaves the profile
        // out. Any other value, a negative one included, is shown.
        label->Owner().SetActive(uid != 0);
        label->SetParams({uid});
    }
}

void SettingsPopupProvider::SetBuild(std::string_view version) {
    if (tobrins::common::UILocale* label = versionLabel_.Get()) {
        label->SetParams({version});
    }
}

// Gives three lines, each with a small coloured caption and its value in white. The values are
// inserted as they come, so an empty one leaves its caption with nothing after it.
std::string SettingsPopupProvider::BuildInfoText(std::string_view commit, std::string_view branch,
                                                 std::string_view time) {
    std::string text = "<size=80%><color=#DC85D9>Commit: </size><color=white>";
    text += commit;
    text += "\n<size=80%><color=#DC85D9>Branch: </size><color=white>";
    text += branch;
    text += "\n<size=80%><color=#DC85D9>Build start time: </size><color=white>";
    text += time;
    return text;
}

void SettingsPopupProvider::SetBuildInfo(std::string_view commit, std::string_view branch,
                                         std::string_view time) {
    if (platform::ui::Text* text = buildInfoText_.Get()) {
        text->SetText(BuildInfoText(commit, branch, time));
    }
}

void SettingsPopupProvider::SetSubscriptionsButtonActive(bool active) {
    // Does nothing unless the button itself is bound, although it is the root around it that is
    // shown or hidden.
    if (subscriptionsButton_) {
        settings_popup_detail::ShowObject(subscriptionsRoot_, active);
    }
}

void SettingsPopupProvider::SetSaveProgressButtonState(bool active) {
    // Switches the root, so the button and its label come and go together and its place in the
    // layout is kept.
    settings_popup_detail::ShowObject(saveProgressRoot_, active);
}

void SettingsPopupProvider::SetLogOutButtonState(bool active) {
    settings_popup_detail::ShowObject(logOutRoot_, active);
}

void SettingsPopupProvider::SetRemoveProgressButtonState(bool active) {
    settings_popup_detail::ShowObject(removeProgressRoot_, active);
}

bool SettingsPopupProvider::IsSaveProgressShown() const {
    // False also before PopupAwake has run, when the weak pointer is still empty; the other three
    // queries behave the same way.
    return settings_popup_detail::IsObjectShown(saveProgressRoot_);
}

bool SettingsPopupProvider::IsLogOutShown() const {
    return settings_popup_detail::IsObjectShown(logOutRoot_);
}

bool SettingsPopupProvider::IsRemoveProgressShown() const {
    return settings_popup_detail::IsObjectShown(removeProgressRoot_);
}

bool SettingsPopupProvider::IsSubscriptionsShown() const {
    return settings_popup_detail::IsObjectShown(subscriptionsRoot_);
}

void SettingsPopupProvider::UpdateFlagSprite(std::optional<platform::assets::Sprite> sprite) {
    if (platform::ui::Image* flag = flagIcon_.Get()) {
        // An absent sprite is passed on as well, so a language without a flag does not keep the
        // previous one's picture.
        flag->SetSprite(std::move(sprite));
    }
}

std::string SettingsPopupProvider::UserIDAndProfileUID() const {
    // Without a profile the bare id is returned, with no "ID: " before it. With id "a1" and
    // profile 42 the text is "ID: a1", a line break, then "Profile: 42".
    if (profileUid_ == 0) {
        return userId_;
    }
    return "ID: " + userId_ + "\nProfile: " + std::to_string(profileUid_);
}

SettingsPopupProvider::Clicks SettingsPopupProvider::ClicksOf(
    const platform::ui::ComponentRef<platform::ui::Button>& button) const {
    // Read when the stream is asked for. Before PopupAwake, or after the button is gone, the
    // caller gets a default stream that is not linked to the button later, so subscribe once the
    // popup is open.
    if (platform::ui::Button* bound = button.Get()) {
        return bound->OnClick();
    }
    return {};
}

// Searches the tree on each call instead of using the bound references. A missing content root, a
// missing child or a child without a Button each give null, so callers must check.
platform::ui::Button* SettingsPopupProvider::ButtonAt(std::string_view path) const {
    GameObject* content = ContentRoot();
    GameObject* child = content != nullptr ? content->FindChild(path) : nullptr;
    return child != nullptr ? child->GetComponent<platform::ui::Button>() : nullptr;
}

SettingsPopupProvider::Clicks SettingsPopupProvider::LanguageSettingsClickStream() const {
    return ClicksOf(languageButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::PrivacyPolicyClickStream() const {
    return ClicksOf(privacyPolicyButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::UserAgreementClickStream() const {
    return ClicksOf(userAgreementButton_);
}
// Reports the press only; the replay of the click animation is a separate subscription made in
// PopupAwake.
SettingsPopupProvider::Clicks SettingsPopupProvider::IdClickStream() const {
    return ClicksOf(idButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::FeedbackClickStream() const {
    return ClicksOf(feedbackButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::FriendsButtonClickStream() const {
    return ClicksOf(friendsButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::RestoreButtonStream() const {
    return ClicksOf(restoreButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::SaveProgressStream() const {
    return ClicksOf(saveProgressButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::SubscriptionsStream() const {
    return ClicksOf(subscriptionsButton_);
}
SettingsPopupProvider::Clicks SettingsPopupProvider::LogOutStream() const {
    return ClicksOf(logOutButton_);
}
// Despite its name this removes nothing: it returns the clicks of the remove button, and the
// subscriber decides what follows.
SettingsPopupProvider::Clicks SettingsPopupProvider::RemoveProgress() const {
    return ClicksOf(removeProgressButton_);
}

}  // namespace tobrins::ui::popup::settings
