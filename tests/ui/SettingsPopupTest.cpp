/*
 * Opens the settings popup over a real popup stack and drives it, and the popups it leads to,
 * through their buttons. The controller gets its services from the fixture: some are real objects
 * over in-memory settings, others are fakes, counters or sinks that write down what was copied,
 * opened or shared. Tests change the fakes' public values, before opening or while the popup is
 * up, and then look at the view, the counters and whichever popups are still shown. Some of the
 * replaced state is static, so the destructor has to put it back. Cases that run in a loop close
 * their popups before the next one opens its own.
 */
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/HelpDeskService.h"
#include "analytics/IHelpDesk.h"
#include "common/CurrentEvent.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/IInternetReachability.h"
#include "common/ISpriteProvider.h"
#include "common/Locale.h"
#include "common/MusicType.h"
#include "common/SoundType.h"
#include "common/UILocale.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "field/AudioTestSupport.h"
#include "field/VibrationTestSupport.h"
#include "field/view/AudioSystem.h"
#include "field/view/VibrationController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/device/Clipboard.h"
#include "platform/device/NativeShare.h"
#include "platform/device/SystemBrowser.h"
#include "platform/device/Vibrator.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "promotions/PromotionModeConfigs.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/LogOutData.h"
#include "shop/IAPConfig.h"
#include "shop/IAPRestoreService.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/SupportDeskFakes.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/ConfirmButton.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/commonpopups/LoadingPopupController.h"
#include "ui/popup/commonpopups/LoadingPopupProvider.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"
#include "ui/popup/feedback/FeedbackPopupController.h"
#include "ui/popup/settings/InviteFriendsImplementation.h"
#include "ui/popup/settings/InviteFriendsPopupProvider.h"
#include "ui/popup/settings/LanguageOptionButtonProvider.h"
#include "ui/popup/settings/LanguageSelectionPopupProvider.h"
#include "ui/popup/settings/SettingsPopupController.h"
#include "ui/popup/settings/SettingsPopupProvider.h"
#include "ui/popup/signin/SignInPopupController.h"
#include "userdata/AuthorizationType.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/GdprData.h"
#include "userdata/IAPData.h"
#include "userdata/IGdprDataProvider.h"

namespace tobrins::ui::popup::settings {
namespace {

using userdata::AuthorizationType;
namespace common = commonpopups;
namespace audio_support = field::view::test_support;

// One column per language, and their order is the order the language popup must list. The last
// three rows are keyed by language code and give each option its own name, the same in every
// language. The English invitation ends in two Cyrillic letters on purpose for the encoding check:
// they take more than one byte each.
constexpr std::string_view kSettingsTable =
    "key;en;ru;de\n"
    "AuthorizationPopup_OkButton;OK;ОК;OK\n"
    "AuthorizationPopup_NoButton;No;Нет;Nein\n"
    "SettingsPopup_Header;Settings;Настройки;Einstellungen\n"
    "SettingsPopup_Id;ID: {0};ID: {0};ID: {0}\n"
    "SettingsPopup_Profile;Profile: {0};Профиль: {0};Profil: {0}\n"
    "SettingsPopup_Version;Version {0};Версия {0};Version {0}\n"
    "InviteFriendsPopup_Message;Dig with me! Йо;Копай со мной!;Grab mit mir!\n"
    "InviteFriendsPopup_Version;v{0};v{0};v{0}\n"
    "en;English;English;English\n"
    "ru;Русский;Русский;Русский\n"
    "de;Deutsch;Deutsch;Deutsch\n";

// The flag is read on every call, so a case can take the player offline simply by setting it
// before the button is pressed.
class SwitchableConnection final : public tobrins::common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

// Session and sign-in type are separate values that tests set independently. The defaults describe
// a device player: a session exists, but no account is linked to it.
class FakeAuthorization final : public server::IAuthorizationStateProvider {
public:
    bool AuthorizationState() const override { return state.Value(); }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state;
    }
    platform::reactive::ReadOnlyReactiveProperty<AuthorizationType> AuthorizationTypeProperty()
        const override {
        // Setting the value later also reaches a popup that is already open, which is how the live
        // swap of the account buttons is checked.
        return type;
    }
    platform::reactive::ReactiveProperty<bool> state{true};
    platform::reactive::ReactiveProperty<AuthorizationType> type{AuthorizationType::None};
};

// Knows the flags of English and Russian only.
class FlagSprites final : public tobrins::common::ISpriteProvider {
public:
    bool HasSprite(std::string_view name) const override {
        return name == "en_language_flag" || name == "ru_language_flag";
    }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        // An unknown name yields no sprite rather than an empty one, so the German option has to
        // manage without a flag.
        if (!HasSprite(name)) {
            return std::nullopt;
        }
        platform::assets::Sprite sprite;
        // Only the key is filled in, as it is what the tests compare to tell one flag from
        // another.
        sprite.key = std::string(name);
        return sprite;
    }
};

// The fixture owns everything the controllers refer to. Many of its lambdas capture this and read
// the members when they are called, so a test can change a value after the services were built and
// still be heard. The order of the members matters, because several are built from ones declared
// above them.
class SettingsPopupTest : public testsupport::UiFrameworkTest {
protected:
    SettingsPopupTest() {
        InitTable(kSettingsTable, "en");
        device.SetDeviceUniqueIdentifier("abc");
        // The manager's state is static. It is reset here and again in the destructor, so the id
        // of one test does not carry over into another.
        tobrins::common::DeviceUniqueIdentifierManager::ResetForTests();
        startup::PopupViewTemplates::Register(templates_);
        Table<SettingsPopupProvider>();
        Table<LanguageSelectionPopupProvider>();
        Table<InviteFriendsPopupProvider>();
        Table<common::ConfirmationPopupProvider>();
        Table<common::LoadingPopupProvider>();
        Table<common::InfoPopupProvider>();
        Table<common::NoInternetPopupProvider>();
        factory_.Register<common::NoInternetPopupController>(
            [this] { return std::make_shared<common::NoInternetPopupController>(popups_); });
        factory_.Register<common::InfoPopupController>(
            [this] { return std::make_shared<common::InfoPopupController>(popups_); });
        factory_.Register<common::LoadingPopupController>(
            [this] { return std::make_shared<common::LoadingPopupController>(popups_); });
        factory_.Register<common::ConfirmationPopupController>(
            [this] { return std::make_shared<common::ConfirmationPopupController>(popups_); });
        // The sign-in popup and the feedback form are popups of their own: asking for them is what
        // these tests see.
        factory_.Register<signin::SignInPopupController>(
            [this]() -> std::shared_ptr<signin::SignInPopupController> {
                // Only the request is counted. Returning no controller keeps the real popup, and
                // all it would need, out of these tests.
                ++signInRequests_;
                return nullptr;
            });
        factory_.Register<feedback::FeedbackPopupController>(
            [this]() -> std::shared_ptr<feedback::FeedbackPopupController> {
                ++feedbackRequests_;
                return nullptr;
            });
        // The 1 marks a product that can be restored; the restore test below uses 0 for one that
        // cannot.
        iap_.AllProducts.insert_or_assign("com.tobrins.forever", shop::IAPProduct{"9.99", 1, {}, ""});
        promotions::PromotionContentConfigList forever;
        // The offer id repeats the product's key above, which ties the promotion to the product.
        // The promotion gets parameters under its own name, "forever".
        forever.OfferId = "com.tobrins.forever";
        promotionConfigs_.PromotionContent.insert_or_assign("forever", forever);
        promotions::PromotionsParametersConfig parameters;
        parameters.insert_or_assign("forever", promotions::PromotionParametersConfig{});
        promotionConfigs_.SetAllPromotionsParameters(std::move(parameters));
        // The four sinks are static and capture this, so the destructor must replace them with
        // empty ones; otherwise a later call would reach a destroyed fixture.
        platform::device::Clipboard::SetSinkForTests(
            [this](const std::string& text) { copied_.push_back(text); });
        platform::device::SystemBrowser::SetOpenerForTests(
            [this](const std::string& url) { opened_.push_back(url); });
        platform::device::NativeShare::SetShareSinkForTests(
            [this](const platform::device::NativeShare::Request& request) { shared_.push_back(request); });
        platform::device::NativeShare::SetAddressSinkForTests(
            [this](const std::string& address) { addresses_.push_back(address); });
        audio_->Initialize().GetResult();
    }
    // The popups go first, while the services their controllers refer to still exist. One test has
    // already shut the audio down by then, so DeInit must put up with a second call.
    ~SettingsPopupTest() override {
        popups_.Dispose();
        audio_->DeInit();
        platform::device::Clipboard::SetSinkForTests({});
        platform::device::SystemBrowser::SetOpenerForTests({});
        platform::device::NativeShare::SetShareSinkForTests({});
        platform::device::NativeShare::SetAddressSinkForTests({});
        // An event id set by a case would outlive the test, above all when a failed assertion ends
        // it early, so the main event is restored here as well.
        tobrins::common::CurrentEvent::SetId(std::string(tobrins::common::CurrentEvent::MainEventId));
        tobrins::common::DeviceUniqueIdentifierManager::ResetForTests();
    }

    // Builds a new controller each time, over the same fixture members. What one popup changes,
    // such as a switch or the saved language, is therefore there for the next.
    std::shared_ptr<SettingsPopupController> MakeController() {
        SettingsPopupController::Services services{
            popups_,
            vibration_,
            [this]() -> std::shared_ptr<const tobrins::common::ISpriteProvider> { return sprites_; },
            restore_,
            connection_,
            authorization_,
            [this] {
                // The task comes from the completion source and stays pending until the test
                // settles it, which leaves time to look at the loading popup.
                ++logOutCalls_;
                return logOutResult_.Task();
            },
            [this] { ++removeRequests_; },
            [this] { return uid_; },
            helpDesk_};
        return std::make_shared<SettingsPopupController>(
            std::move(services),
            SettingsPopupController::BuildInfo{"1.4.2", "c0ffee", "main", "2026-12-01 10:00"},
            SettingsPopupController::Links{"https://example.test/privacy", "https://example.test/terms",
                                           "https://example.test/subscriptions"});
    }

    // Opens a popup and lets it scale in; the controller lives on through its view.
    SettingsPopupProvider* Open() {
        MakeController()->Show().GetResult();
        FinishAnimations();
        return Shown<SettingsPopupProvider>();
    }

    // A popup that is still playing its closing animation counts as gone, so null means either
    // absent or on its way out.
    template <typename View>
    View* Shown() {
        View* view = nullptr;
        return popups_.TryGetPopupOfType(view) && !view->IsClosing() ? view : nullptr;
    }

    // The path names the button below the view's content. Two frames are enough for the click to
    // act but not for a popup to scale in, so callers that expect one run FinishAnimations
    // afterwards. A failed ASSERT ends this helper only, not the test.
    void Press(SettingsPopupProvider& view, std::string_view path) {
        platform::ui::Button* button = view.ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->Press()) << path;
        RunFrames(2);
    }

    // A missing label gives a text that no expectation contains, so the comparison fails with a
    // readable message instead of a null dereference.
    static std::string TextOf(const tobrins::common::UILocale* locale) {
        return locale != nullptr ? locale->LocalizedValue() : std::string("<none>");
    }

    // Declared before popups_, which is given a reference to it. The controllers are registered
    // later, in the constructor's body, once both exist.
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    // A new player's switches: the music off, the sounds on.
    audio_support::Switches switches_{false, true};
    audio_support::FixedLoader loader_{
        audio_support::MakeSettings({audio_support::Sound(tobrins::common::SoundType::Merge, {0.2})},
                                    {audio_support::Music(tobrins::common::MusicType::Main)})};
    audio_support::RecordingOutput output_;
    platform::audio::AudioMixer mixer_;
    // Built from the loader, switches, output and mixer, so it has to stay below them. Members are
    // destroyed in reverse order, so it also goes before they do.
    std::unique_ptr<field::view::AudioSystem> audio_ =
        std::make_unique<field::view::AudioSystem>(loader_, switches_, output_, mixer_);
    audio_support::MemoryVibrationSettings vibrationSettings_;
    platform::device::DesktopVibrator vibrator_;
    field::view::VibrationController vibration_{vibrationSettings_, vibrator_, {}};
    std::shared_ptr<FlagSprites> sprites_ = std::make_shared<FlagSprites>();
    shop::IAPConfig iap_;
    int alreadyRestoredShown_ = 0;
    int storeRestores_ = 0;
    // "forever" is the promotion the non-consumable product sells.
    promotions::PromotionModeConfigs promotionConfigs_;
    userdata::DetachedUserDataProxy<userdata::IAPData> iapRecord_;
    // A method rather than a ready value because one test builds a second service with no
    // catalogue. It stores addresses of members, so the promotions and the purchase record must be
    // declared above restore_.
    shop::IAPRestoreService::Services RestoreServices(shop::IAPRestoreService::CatalogueSource catalogue) {
        shop::IAPRestoreService::Services services;
        services.Catalogue = std::move(catalogue);
        services.Promotions = &promotionConfigs_;
        services.Record = &iapRecord_;
        services.RestoreFromStore = [this](const shop::IAPRestoreService::Mapping&,
                                           const shop::IAPRestoreService::RestoreCallback&) {
            // The store only counts the request and never calls back, so nothing here marks the
            // purchases as restored; a test that needs that sets the flag itself.
            ++storeRestores_;
        };
        services.ShowInfo = [this](const std::string& text, const std::string&) {
            // Other messages are ignored, so the counter speaks for the "already restored" text
            // alone.
            if (text == shop::IAPRestoreService::AlreadyRestoredText) {
                ++alreadyRestoredShown_;
            }
        };
        return services;
    }
    // The catalogue is fetched through a function at the time of use, which is why a test may
    // empty or refill iap_ after this service was built.
    shop::IAPRestoreService restore_{RestoreServices([this] { return &iap_; })};
    SwitchableConnection connection_;
    FakeAuthorization authorization_;
    testsupport::RecordingHelpDesk helpDeskBridge_;
    config::FirebaseRemoteConfigContainer remoteConfig_;
    testsupport::MemoryGdpr gdpr_;
    analytics::HelpDeskService helpDesk_{helpDeskBridge_, remoteConfig_, gdpr_,
                                         [] { return std::string("7"); }};
    // Replaced by a fresh source for each log-out case, since a settled one cannot be settled
    // again.
    platform::task::TaskCompletionSource<server::LogOutData> logOutResult_;
    // Zero stands for a player without a server id, which hides the profile label.
    std::int32_t uid_ = 0;
    int logOutCalls_ = 0;
    int removeRequests_ = 0;
    int signInRequests_ = 0;
    int feedbackRequests_ = 0;
    std::vector<std::string> copied_;
    std::vector<std::string> opened_;
    std::vector<platform::device::NativeShare::Request> shared_;
    std::vector<std::string> addresses_;
};

// The ids, the version and the build reach the view; the id button copies the device id alone for
// a player without a server id, and both ids on two lines otherwise.
TEST_F(SettingsPopupTest, ShowsTheIdsVersionAndBuildAndCopiesTheIds) {
    struct Case {
        std::int32_t uid;
        bool profileShown;
        std::string copied;
    };
    // Id 0 copies the bare device id, ready to paste. Id 12345 adds the second line, and both
    // lines then carry their captions so that they can be told apart.
    for (const Case& test : {Case{0, false, "abc"}, Case{12345, true, "ID: abc\nProfile: 12345"}}) {
        SCOPED_TRACE(test.uid);
        uid_ = test.uid;
        copied_.clear();
        SettingsPopupProvider* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view->IdLabel()), "ID: abc");
        EXPECT_EQ(view->ProfileLabel()->Owner().ActiveSelf(), test.profileShown);
        EXPECT_EQ(TextOf(view->VersionLabel()), "Version 1.4.2");
        EXPECT_TRUE(view->IsSubscriptionsShown());
        ASSERT_NE(view->FlagIcon()->GetSprite(), std::nullopt);
        EXPECT_EQ(view->FlagIcon()->GetSprite()->key, "en_language_flag");

        // The build information stays hidden until its button is pressed.
        EXPECT_FALSE(view->BuildInfo()->Owner().ActiveSelf());
        Press(*view, "BuildInfoButton");
        EXPECT_TRUE(view->BuildInfo()->Owner().ActiveSelf());
        EXPECT_EQ(view->BuildInfo()->GetText(),
                  "<size=80%><color=#DC85D9>Commit: </size><color=white>c0ffee\n"
                  "<size=80%><color=#DC85D9>Branch: </size><color=white>main\n"
                  "<size=80%><color=#DC85D9>Build start time: </size><color=white>2026-12-01 10:00");

        Press(*view, "IdButton");
        // The second press must copy again although the click animation from the first may still
        // be running, so each case expects the same text twice.
        Press(*view, "IdButton");
        EXPECT_EQ(copied_, (std::vector<std::string>{test.copied, test.copied}));
        EXPECT_TRUE(view->ContentRoot()->FindChild("IdButton/IdClickAnimation")->ActiveSelf());
        // The next case looks popups up by type, so one left open here could be found in place of
        // the new one.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

// The three account buttons follow the sign-in type, live, and are all hidden during an event.
TEST_F(SettingsPopupTest, TheAccountButtonsFollowTheSignInAndTheMode) {
    // The two flags are enough for three buttons, because log-out and remove progress appear and
    // vanish together.
    struct Case {
        const char* name;
        AuthorizationType type;
        bool mainMode;
        bool saveShown;
        bool logOutAndRemoveShown;
    };
    // In the main mode the type decides: a device player can save, a signed-in one can log out or
    // remove. In the event cases both kinds of player see none of the buttons.
    for (const Case& test :
         {Case{"device player", AuthorizationType::None, true, true, false},
          Case{"Google player", AuthorizationType::Google, true, false, true},
          Case{"Facebook player in an event", AuthorizationType::Facebook, false, false, false},
          Case{"device player in an event", AuthorizationType::None, false, false, false}}) {
        SCOPED_TRACE(test.name);
        authorization_.type.SetValue(test.type);
        // Set before the popup opens; any id other than the main one serves as an event.
        tobrins::common::CurrentEvent::SetId(
            test.mainMode ? std::string(tobrins::common::CurrentEvent::MainEventId) : std::string("Desert"));
        SettingsPopupProvider* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsSaveProgressShown(), test.saveShown);
        EXPECT_EQ(view->IsLogOutShown(), test.logOutAndRemoveShown);
        EXPECT_EQ(view->IsRemoveProgressShown(), test.logOutAndRemoveShown);
        popups_.CloseAllPopups();
        FinishAnimations();
    }

    // The loop ends in an event with no sign-in, so both values are set again before the live
    // change. From here one popup stays open while the type changes under it.
    tobrins::common::CurrentEvent::SetId(std::string(tobrins::common::CurrentEvent::MainEventId));
    authorization_.type.SetValue(AuthorizationType::None);
    SettingsPopupProvider* view = Open();
    ASSERT_NE(view, nullptr);
    authorization_.type.SetValue(AuthorizationType::Google);
    EXPECT_FALSE(view->IsSaveProgressShown()) << "a sign-in swaps the buttons without a reopening";
    EXPECT_TRUE(view->IsLogOutShown());
    EXPECT_TRUE(view->IsRemoveProgressShown());
}

// Each switch acts through its slider: a button flips it, any value under 1 is off, and the
// audio and vibration settings hold the result.
TEST_F(SettingsPopupTest, TheSwitchesActThroughTheirSliders) {
    SettingsPopupProvider* view = Open();
    ASSERT_NE(view, nullptr);
    // The sliders start from the stored switches, here those of a new player with the music off,
    // and not from a default of their own.
    EXPECT_EQ(view->MusicSlider()->Value(), 0.0f);
    EXPECT_EQ(view->SoundSlider()->Value(), 1.0f);
    EXPECT_EQ(view->VibroSlider()->Value(), 1.0f);

    Press(*view, "MusicButton");
    EXPECT_EQ(view->MusicSlider()->Value(), 1.0f);
    EXPECT_TRUE(switches_.IsMusicEnabled());
    Press(*view, "MusicButton");
    EXPECT_FALSE(switches_.IsMusicEnabled());
    Press(*view, "SoundButton");
    EXPECT_EQ(view->SoundSlider()->Value(), 0.0f);
    EXPECT_FALSE(switches_.IsSoundEnabled());

    // Whole numbers are turned off so that the slider can hold 0.9. Starting from 1, where the
    // sound is on, makes the drop to 0.9 a visible change.
    view->SoundSlider()->SetWholeNumbers(false);
    view->SoundSlider()->SetValue(1.0f);
    EXPECT_TRUE(switches_.IsSoundEnabled());
    view->SoundSlider()->SetValue(0.9f);
    EXPECT_FALSE(switches_.IsSoundEnabled()) << "a slider short of 1 is off";

    Press(*view, "VibroButton");
    EXPECT_EQ(view->VibroSlider()->Value(), 0.0f);
    EXPECT_FALSE(vibrationSettings_.enabled);
    Press(*view, "VibroButton");
    EXPECT_TRUE(vibrationSettings_.enabled);
    // Two presses give two writes, so neither opening the popup nor setting its slider for the
    // first time may save anything.
    EXPECT_EQ(vibrationSettings_.writes, 2);
}

// Without an audio system the music and sound controls do nothing; vibration still works.
TEST_F(SettingsPopupTest, WithoutAudioOnlyVibrationActs) {
    // Shut down before the popup opens, so the controller finds no audio instance from the start.
    audio_->DeInit();
    ASSERT_EQ(field::view::AudioSystem::Instance(), nullptr);
    const bool musicBefore = switches_.IsMusicEnabled();
    const bool soundBefore = switches_.IsSoundEnabled();
    SettingsPopupProvider* view = Open();
    ASSERT_NE(view, nullptr);
    // The starting position is read, not assumed: what matters is that the press does not move the
    // slider, whatever it showed.
    const float musicSlider = view->MusicSlider()->Value();
    Press(*view, "MusicButton");
    Press(*view, "SoundButton");
    EXPECT_EQ(view->MusicSlider()->Value(), musicSlider);
    EXPECT_EQ(switches_.IsMusicEnabled(), musicBefore);
    EXPECT_EQ(switches_.IsSoundEnabled(), soundBefore);
    Press(*view, "VibroButton");
    EXPECT_FALSE(vibrationSettings_.enabled);
}

// Save progress offers the sign-in only online and with a session; a missing session says so in
// its own words rather than blaming the connection.
TEST_F(SettingsPopupTest, SaveProgressNeedsTheInternetAndASession) {
    // The expected info text is empty when no info popup should appear, which lets one comparison
    // cover both its absence and its wording.
    struct Case {
        const char* name;
        bool internet;
        bool session;
        bool noInternetShown;
        std::string infoText;
        int signIns;
    };
    // The connection is checked before the session: offline without a session must show the
    // connection popup alone, with no word about the session. Only the last case gets as far as
    // the sign-in.
    for (const Case& test :
         {Case{"offline", false, true, true, "", 0},
          Case{"offline without a session", false, false, true, "", 0},
          Case{"no session", true, false, false, SettingsPopupController::NoSessionText, 0},
          Case{"online with a session", true, true, false, "", 1}}) {
        SCOPED_TRACE(test.name);
        connection_.reachable = test.internet;
        authorization_.state.SetValue(test.session);
        signInRequests_ = 0;
        SettingsPopupProvider* view = Open();
        ASSERT_NE(view, nullptr);
        Press(*view, "SaveProgressButtonRoot/SaveProgressButton");
        FinishAnimations();
        EXPECT_EQ(Shown<common::NoInternetPopupProvider>() != nullptr, test.noInternetShown);
        common::InfoPopupProvider* info = Shown<common::InfoPopupProvider>();
        EXPECT_EQ(info != nullptr ? info->Description()->TokenValue() : std::string(), test.infoText);
        EXPECT_EQ(signInRequests_, test.signIns);
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

// The log-out asks first, needs the internet, and always takes its loading popup down again, a
// log-out that throws included; only a real failure is reported, and the ids are shown anew unless
// the log-out was cancelled.
TEST_F(SettingsPopupTest, TheLogOutAsksThenReportsItsOutcome) {
    // A case with neither a result nor a throw must not reach the log-out at all, so nothing
    // settles the task for it, and a call would show up in the counter.
    struct Case {
        const char* name;
        bool confirm;
        bool internet;
        std::optional<server::LogOutData> result;
        bool throws;
        int logOuts;
        bool noInternetShown;
        bool errorShown;
    };
    // A cancelled log-out comes back as an unsuccessful result that carries the cancellation, not
    // as a thrown exception. A plain failure carries no exception, and that is how the two differ.
    const server::LogOutData cancelled{
        false,
        std::make_exception_ptr(platform::task::OperationCanceledException("the manager is disposed"))};
    for (const Case& test :
         {Case{"declined", false, true, std::nullopt, false, 0, false, false},
          Case{"offline", true, false, std::nullopt, false, 0, true, false},
          Case{"succeeded", true, true, server::LogOutData{true, nullptr}, false, 1, false, false},
          Case{"failed", true, true, server::LogOutData{false, nullptr}, false, 1, false, true},
          Case{"cancelled", true, true, cancelled, false, 1, false, false},
          Case{"thrown", true, true, std::nullopt, true, 1, false, true}}) {
        SCOPED_TRACE(test.name);
        authorization_.type.SetValue(AuthorizationType::Google);
        connection_.reachable = test.internet;
        logOutCalls_ = 0;
        // The log-out lambda asks this member for its task when it is called, so it picks up the
        // new source.
        logOutResult_ = {};
        // A nonzero id makes the profile label visible at first. It is set to 0 while the log-out
        // is pending, so the label disappears only if the popup reads the ids again afterwards.
        uid_ = 77;
        SettingsPopupProvider* view = Open();
        ASSERT_NE(view, nullptr);
        Press(*view, "LogOutButtonRoot/LogOutButton");
        FinishAnimations();
        common::ConfirmationPopupProvider* question = Shown<common::ConfirmationPopupProvider>();
        ASSERT_NE(question, nullptr);
        // Left confirms; with Left confirming, Right declines.
        ASSERT_TRUE((test.confirm ? question->Left() : question->Right())->Button()->Press());
        FinishAnimations();
        // Only here did the log-out start, so only here is there a loading popup to see before the
        // task is settled.
        if (test.result || test.throws) {
            ASSERT_NE(Shown<common::LoadingPopupProvider>(), nullptr)
                << "the loading popup covers the log-out";
            uid_ = 0;
            if (test.throws) {
                logOutResult_.TrySetException(
                    std::make_exception_ptr(std::runtime_error("the records cannot be written")));
            } else {
                logOutResult_.TrySetResult(*test.result);
            }
            FinishAnimations();
        }
        EXPECT_EQ(logOutCalls_, test.logOuts);
        // Must hold on every path, including the one where the log-out throws; a loading popup
        // left up would cover the game.
        EXPECT_EQ(Shown<common::LoadingPopupProvider>(), nullptr);
        EXPECT_EQ(Shown<common::NoInternetPopupProvider>() != nullptr, test.noInternetShown);
        common::InfoPopupProvider* info = Shown<common::InfoPopupProvider>();
        EXPECT_EQ(info != nullptr, test.errorShown);
        if (info != nullptr) {
            EXPECT_EQ(info->Description()->TokenValue(), "AuthorizationError");
            EXPECT_EQ(info->Header()->TokenValue(), "AuthorizationPopup_Header");
        }
        // True for "succeeded", "failed" and "thrown". "Cancelled" has a result with an exception,
        // and "declined" and "offline" have no result, so for those three the label still shows
        // the old id 77.
        const bool idsReread = test.throws || (test.result && !(test.result->Exception != nullptr));
        EXPECT_EQ(view->ProfileLabel()->Owner().ActiveSelf(), !idsReread)
            << "the ids are read again after it";
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

// Support goes to the help desk's FAQ when the desk is enabled, to the game's own form otherwise;
// the other buttons reach their pages and services.
TEST_F(SettingsPopupTest, TheNavigationButtonsReachTheirTargets) {
    SettingsPopupProvider* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, "FeedbackButton");
    EXPECT_EQ(feedbackRequests_, 1);
    EXPECT_EQ(helpDeskBridge_.Faqs(), 0);
    // Enabled while the popup is open: the choice between the help desk and the form is made at
    // each press, not when the popup is built.
    helpDesk_.SetIsEnabled(true);
    Press(*view, "FeedbackButton");
    EXPECT_EQ(helpDeskBridge_.Faqs(), 1);
    EXPECT_EQ(feedbackRequests_, 1);

    Press(*view, "PrivacyPolicyButton");
    Press(*view, "UserAgreementButton");
    Press(*view, "SubscriptionsButtonRoot/SubscriptionsButton");
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.test/privacy", "https://example.test/terms",
                                                 "https://example.test/subscriptions"}));

    // The remove button is hidden from a device player, so the player is signed in first; the open
    // popup follows.
    authorization_.type.SetValue(AuthorizationType::Google);
    Press(*view, "RemoveProgress/RemoveProgressButton");
    EXPECT_EQ(removeRequests_, 1);

    Press(*view, "RestoreButton");
    EXPECT_EQ(storeRestores_, 1);
    // Set by hand because the fake store reports nothing back. The next press must then stop at
    // the message, leaving the store's counter at 1.
    iapRecord_.ReadWrite().IsPurchasesRestored = true;
    Press(*view, "RestoreButton");
    EXPECT_EQ(alreadyRestoredShown_, 1);
    EXPECT_EQ(storeRestores_, 1);
}

// Without any non-consumable product there is nothing to restore: a log line and nothing else.
TEST_F(SettingsPopupTest, RestoreWithoutNonConsumablesOnlyLogs) {
    // The count before is kept because building the fixture may already have logged something;
    // only the two lines added here are compared.
    const std::size_t logsBefore = log_.Count(platform::log::LogLevel::Log);
    iap_.AllProducts.clear();
    iap_.AllProducts.insert_or_assign("com.tobrins.gems", shop::IAPProduct{"0.99", 0, {}, ""});
    restore_.RestoreIAP();
    // This service has no catalogue source at all, not merely an empty catalogue. It must end the
    // same way, with one log line and no crash, hence the + 2 below.
    shop::IAPRestoreService withoutConfig(RestoreServices(nullptr));
    withoutConfig.RestoreIAP();
    EXPECT_EQ(storeRestores_, 0);
    EXPECT_EQ(alreadyRestoredShown_, 0);
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Log), logsBefore + 2);
    EXPECT_TRUE(log_.Contains("Non Consumable Products not found!"));
}

// The language popup lists the table's languages in its order with the current one active;
// a choice switches every text at once, is remembered, redraws the flag and closes the popup, and
// a second tap is ignored.
TEST_F(SettingsPopupTest, TheLanguageChoiceSwitchesTheGameOnce) {
    SettingsPopupProvider* view = Open();
    ASSERT_NE(view, nullptr);
    // Reads the text on every call, so the same lambda shows the header before and after the
    // language changes.
    const auto header = [view] {
        return view->ContentRoot()
            ->FindChild("Header")
            ->GetComponent<tobrins::common::UILocale>()
            ->LocalizedValue();
    };
    EXPECT_EQ(header(), "Settings");
    Press(*view, "LanguageButton");
    FinishAnimations();
    LanguageSelectionPopupProvider* languages = Shown<LanguageSelectionPopupProvider>();
    ASSERT_NE(languages, nullptr);
    const std::vector<LanguageOptionButtonProvider*> buttons = languages->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    struct Expected {
        std::string name;
        bool active;
        std::optional<std::string> flag;
    };
    // The order follows the table's columns. German has a name but no sprite, so its option is
    // still listed, with an empty flag.
    const std::vector<Expected> expected{{"English", true, "en_language_flag"},
                                         {"Русский", false, "ru_language_flag"},
                                         {"Deutsch", false, std::nullopt}};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        SCOPED_TRACE(expected[index].name);
        EXPECT_EQ(buttons[index]->Label()->LocalizedValue(), expected[index].name);
        EXPECT_EQ(buttons[index]->IsActiveShown(), expected[index].active);
        const auto& sprite = buttons[index]->Flag()->GetSprite();
        EXPECT_EQ(sprite ? std::optional<std::string>(sprite->key) : std::nullopt, expected[index].flag);
    }

    // The checks that follow run before any further frame, so the language has to change within
    // the press and not when the popup has closed.
    ASSERT_TRUE(buttons[1]->Button()->Press());
    // A second tap, whichever button it reaches, is not reported.
    for (LanguageOptionButtonProvider* button : buttons) {
        EXPECT_FALSE(button->IsClickActive());
    }
    // Calls the handler directly, past the disabled button. The guard against a second choice must
    // therefore hold in the handler as well, or the language would become German.
    buttons[2]->OnClicked();
    EXPECT_EQ(tobrins::common::Locale::Instance()->GetCurrentLocale(), "ru") << "the second tap is ignored";
    EXPECT_EQ(SavedLocale(), "ru");
    EXPECT_EQ(header(), "Настройки") << "the settings popup's texts redraw at once";
    EXPECT_EQ(TextOf(view->VersionLabel()), "Версия 1.4.2");
    EXPECT_EQ(view->FlagIcon()->GetSprite()->key, "ru_language_flag");
    FinishAnimations();
    EXPECT_EQ(Shown<LanguageSelectionPopupProvider>(), nullptr);
    EXPECT_NE(Shown<SettingsPopupProvider>(), nullptr);

    // The language already current is written again too, and closes the popup.
    preferences.SetString("currentLocale", "de");
    Press(*view, "LanguageButton");
    FinishAnimations();
    languages = Shown<LanguageSelectionPopupProvider>();
    ASSERT_NE(languages, nullptr);
    ASSERT_TRUE(languages->Buttons()[1]->IsActiveShown());
    ASSERT_TRUE(languages->Buttons()[1]->Button()->Press());
    FinishAnimations();
    // The stored value was changed to "de" while the game stayed in Russian, so reading "ru"
    // proves that choosing the current language writes it again.
    EXPECT_EQ(SavedLocale(), "ru");
    EXPECT_EQ(Shown<LanguageSelectionPopupProvider>(), nullptr);
}

// The invitation reaches the composer percent-encoded, the messenger and the share sheet as it is,
// and the clipboard on every copy, with the animation replayed.
TEST_F(SettingsPopupTest, InviteFriendsPassesTheInvitationOn) {
    SettingsPopupProvider* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, "FriendsButton");
    FinishAnimations();
    InviteFriendsPopupProvider* invite = Shown<InviteFriendsPopupProvider>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(TextOf(invite->VersionLabel()), "v1.4.2");

    const std::string message = "Dig with me! Йо";
    ASSERT_EQ(InviteFriendsImplementation::Message(), message);
    ASSERT_TRUE(invite->SmsButton()->Press());
    // The space becomes %20 and the exclamation mark %21. The two Cyrillic letters are encoded
    // byte by byte from UTF-8: D0 99 for the first and D0 BE for the second.
    EXPECT_EQ(addresses_, (std::vector<std::string>{"sms:?body=Dig%20with%20me%21%20%D0%99%D0%BE"}));
    // Line breaks and reserved characters are data of the body, never parts of the address.
    EXPECT_EQ(InviteFriendsImplementation::SmsAddress("a&b=c\nd?"), "sms:?body=a%26b%3Dc%0Ad%3F");
    ASSERT_TRUE(invite->WatsappButton()->Press());
    ASSERT_TRUE(invite->ShareButton()->Press());
    ASSERT_EQ(shared_.size(), 2u);
    EXPECT_EQ(shared_[0].text, message);
    // The messenger is addressed by its package, while the general share leaves the package empty
    // so that the player can choose where to send it.
    EXPECT_EQ(shared_[0].targetPackage, InviteFriendsImplementation::WatsappPackage);
    EXPECT_EQ(shared_[1].text, message);
    EXPECT_EQ(shared_[1].targetPackage, "");

    ASSERT_FALSE(invite->CopiedAnimation()->ActiveSelf());
    ASSERT_TRUE(invite->CopyButton()->Press());
    // The second copy comes while the animation object is already active, and it must still reach
    // the clipboard.
    ASSERT_TRUE(invite->CopyButton()->Press());
    EXPECT_EQ(copied_, (std::vector<std::string>{message, message}));
    EXPECT_TRUE(invite->CopiedAnimation()->ActiveSelf());

    // Changed while the invite popup is open, so the Russian text below can only come from reading
    // the table at the tap.
    tobrins::common::Locale::Instance()->SetLocale("ru", false);
    ASSERT_TRUE(invite->ShareButton()->Press());
    EXPECT_EQ(shared_.back().text, "Копай со мной!") << "each tap reads the text anew";
}

}  // namespace
}  // namespace tobrins::ui::popup::settings
