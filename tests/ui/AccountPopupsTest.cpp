/*
 * Drives the account popups from the player's side: choosing between two progresses, signing in,
 * and requesting or cancelling the removal of the progress. Tests show a popup through its
 * controller, press buttons, run frames until animations or answers are through, then check texts,
 * open popups, input blocking and the returned task. A common fixture supplies templates, texts
 * and a game clock; one derived fixture adds a sign-in answered by hand, the other HTTP requests
 * to a loopback server. The time source, the quit request and the data directories are static
 * state, which the destructors put back.
 */
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ads/NotificationManager.h"
#include "analytics/HelpDeskService.h"
#include "analytics/IHelpDesk.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "server/AuthorizationService.h"
#include "server/ClientController.h"
#include "server/Endpoints.h"
#include "server/InternalServerErrorException.h"
#include "server/LoginData.h"
#include "server/ProfileComparatorResult.h"
#include "server/RemoveProgressService.h"
#include "server/ServerContext.h"
#include "server/SessionClientDataProvider.h"
#include "server/SessionTestRecords.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "server/peer/GameServerFixture.h"
#include "server/peer/LoopbackGameServer.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/SupportDeskFakes.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/chooseprogress/ChooseProgressPopupController.h"
#include "ui/popup/chooseprogress/ChooseProgressProvider.h"
#include "ui/popup/commonpopups/ConfirmButton.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/commonpopups/LoadingPopupProvider.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupController.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupProvider.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupController.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupProvider.h"
#include "ui/popup/signin/SignInPopupController.h"
#include "ui/popup/signin/SignInPopupProvider.h"
#include "ui/root/UIBlackoutService.h"
#include "userdata/AppleSingInData.h"
#include "userdata/AuthorizationData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/GdprData.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/IAppleSingInDataProvider.h"
#include "userdata/IGdprDataProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::popup {
namespace {

namespace fs = std::filesystem;
using server::testing::LoopbackGameServer;
using userdata::AuthorizationType;

// Start of the game clock, in seconds. Removal times are written as offsets from it, so the
// expected countdowns do not depend on the day the tests run.
constexpr std::int64_t AccountPopupsNow = 1'800'000'000;

// Stands in for the feedback form, which the countdown waits for.
class AccountTestFeedbackView : public BasePopupProvider {
public:
    // Popups are looked up by a type string, and this view carries the feedback form's, so that an
    // open instance counts as that form for the countdown.
    static constexpr std::string_view ViewType = "FeedbackPopupProvider";
    static constexpr std::string_view TemplateKey = "AccountTestFeedbackPopup";
    static void Build(platform::engine::GameObject& root) {
        BuildFrame(root, 0.3f);
        root.AddComponent<AccountTestFeedbackView>();
    }
};

// Records the calls in order and does nothing else, so a test can compare whole sequences.
// CancelAllNotification appears under the shorter name CancelAll.
class AccountTestNotifications final : public ads::NotificationManager {
public:
    void Initialize() override { calls.push_back("Initialize"); }
    void Dispose() override { calls.push_back("Dispose"); }
    void CancelAllNotification() override { calls.push_back("CancelAll"); }
    std::vector<std::string> calls;
};

// Satisfies the constructor of the saver: it reports no recent ANR and ignores pause and resume.
class AccountTestAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

class AccountTestAppleRecords final : public userdata::IAppleSingInDataProvider {
public:
    // The method has the same name as the record type, so the type is written with its namespace;
    // unqualified, the name would mean the method inside this class.
    userdata::IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() override { return apple; }
    server::testing::SessionTestProxy<userdata::AppleSingInData> apple;
};

// The account popups over the headless interface, with the popup templates of the game.
class AccountPopupsTest : public testsupport::UiFrameworkTest {
protected:
    // A header line, then a key and its English text on each line, split by a semicolon. "Removed
    // in{0}" has no space before the argument because the duration brings its own: the result is
    // "Removed in 3h" with a time and "Removed in" without one.
    static constexpr std::string_view kAccountTable =
        "key;en\n"
        "AuthorizationPopup_OkButton;OK\n"
        "AuthorizationPopup_NoButton;No\n"
        "AuthorizationError;Failed\n"
        "AuthorizationPopup_Header;Account\n"
        "RestoreProgressPopup_HeaderText;Removal\n"
        "RestoreProgressPopup_Description;Removed in{0}\n"
        "ChooseProgressPopup_CurrentLevel;Here {0}\n"
        "ChooseProgressPopup_RemoteLevel;Server {0}\n"
        "SignInPopup_BuildVersion;Version {0}\n"
        "SimpleDays;d\n"
        "SimpleHours;h\n"
        "SimpleMinutes;m\n"
        "SimpleSeconds;s\n";

    AccountPopupsTest() {
        InitTable(kAccountTable, "en");
        startup::PopupViewTemplates::Register(templates_);
        templates_.Register(std::string(AccountTestFeedbackView::TemplateKey),
                            &AccountTestFeedbackView::Build);
        // The list includes the info, loading and confirmation popups, which the controllers open
        // on their own while a test runs.
        Table<commonpopups::InfoPopupProvider>();
        Table<commonpopups::LoadingPopupProvider>();
        Table<commonpopups::ConfirmationPopupProvider>();
        Table<signin::SignInPopupProvider>();
        Table<chooseprogress::ChooseProgressProvider>();
        Table<removeprogress::RequestRemoveProgressPopupProvider>();
        Table<removeprogress::CancelRemoveProgressPopupProvider>();
        Table<AccountTestFeedbackView>();
        // The source reads now_ at each call, so raising now_ moves the game's time at once. It
        // captures this fixture and must not outlive it, hence the reset in the destructor.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~AccountPopupsTest() override {
        // The popups go while the clock still answers from now_.
        popups_.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
        // The quit request belongs to the whole process; left set, it would make a later test
        // believe that the game had quit.
        platform::engine::Application::ResetQuitRequest();
    }

    // Runs frames, in real time as well for a loopback peer's answers, until the condition holds.
    void RunUntil(const std::function<bool()>& condition) {
        // The deadline follows the steady clock and not now_, because the peer's answers arrive in
        // real time while the game clock stands still. The short sleep leaves other threads time
        // to work, and after 20 seconds the wait ends as a failure instead of hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT_TRUE leaves only this helper. After a timeout the calling test goes on with the
        // failure recorded, so its next lines run with the condition unmet.
        ASSERT_TRUE(condition()) << "the condition did not come true in time";
    }
    template <typename T>
    T* Open() const {
        // Starting from null keeps the result defined even if the lookup leaves the pointer
        // untouched.
        T* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }
    // The text of the open info popup; empty when none is open.
    std::string InfoText() const {
        auto* info = Open<commonpopups::InfoPopupProvider>();
        // Description and header are joined by a bar, so one comparison covers both, as in
        // "Failed|Account". An open popup gives at least the bar, which keeps it distinct from the
        // empty text for none.
        return info != nullptr
                   ? info->Description()->LocalizedValue() + "|" + info->Header()->LocalizedValue()
                   : std::string();
    }

    std::int64_t now_ = AccountPopupsNow;
    PopupControllerFactory factory_;
    // Must stay declared after factory_, which it is built with. Its templates come from the
    // fixture's TemplateOf, by the type string of the view.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

// The answer true keeps the progress at hand and false takes the server's. Closing the popup
// counts as keeping. Only a switch to a lower level asks for a confirmation, and declining that
// leaves the choice popup open and the task unfinished.
TEST_F(AccountPopupsTest, TheChoiceOfProgressAnswersAsThePlayerClicks) {
    enum class Click { Keep, Switch, Close };
    enum class Confirm { None, Yes, No };
    struct Case {
        const char* name;
        std::int32_t current;
        std::int32_t remote;
        Click click;
        Confirm confirm;
        std::optional<bool> answer;  // none: the question is still open
    };
    const Case cases[] = {
        {"keep", 4, 9, Click::Keep, Confirm::None, true},
        {"switch to a higher level, no question", 4, 9, Click::Switch, Confirm::None, false},
        {"switch to the same level, no question", 6, 6, Click::Switch, Confirm::None, false},
        {"switch to a lower level, confirmed", 9, 4, Click::Switch, Confirm::Yes, false},
        {"switch to a lower level, declined", 9, 4, Click::Switch, Confirm::No, std::nullopt},
        {"closed", 9, 4, Click::Close, Confirm::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server::ProfileComparatorResult result;
        result.Level = {c.current, c.remote};
        // The magic levels stay 2 against 7 in all cases, so whether the question comes up can
        // only follow from the game levels.
        result.MagicLevel = {2, 7};
        auto controller = std::make_shared<chooseprogress::ChooseProgressPopupController>(popups_);
        platform::task::Task<bool> answer = controller->Show(result);
        chooseprogress::ChooseProgressProvider* view = controller->Popup();
        ASSERT_NE(view, nullptr);
        FinishAnimations();
        // Levels count from zero in the result and are shown one higher: a current level of 4
        // reads "Here 5".
        EXPECT_EQ(view->CurrentGameLevel()->LocalizedValue(), "Here " + std::to_string(c.current + 1));
        EXPECT_EQ(view->RemoteGameLevel()->LocalizedValue(), "Server " + std::to_string(c.remote + 1));

        switch (c.click) {
            case Click::Keep:
                ASSERT_TRUE(view->KeepButton()->Press());
                break;
            case Click::Switch:
                ASSERT_TRUE(view->SwitchButton()->Press());
                break;
            case Click::Close:
                ASSERT_TRUE(view->CloseButton()->Press());
                break;
        }
        FinishAnimations();
        auto* confirmation = Open<commonpopups::ConfirmationPopupProvider>();
        // Works in both directions: a missing question fails, and so does one that was not called
        // for.
        EXPECT_EQ(confirmation != nullptr, c.confirm != Confirm::None);
        if (confirmation != nullptr) {
            // The right button confirms and the left one declines.
            commonpopups::ConfirmButton* button =
                c.confirm == Confirm::Yes ? confirmation->Right() : confirmation->Left();
            ASSERT_TRUE(button->Button()->Press());
            FinishAnimations();
        }

        EXPECT_EQ(answer.IsCompleted(), c.answer.has_value());
        // The result is read only from a finished task. The second half of the condition matters
        // when the expectation above has failed: the loop then goes on without reading a result
        // that is not there.
        if (c.answer.has_value() && answer.IsCompleted()) {
            EXPECT_EQ(answer.GetResult(), *c.answer);
            EXPECT_FALSE(popups_.IsAnyPopupOpen());
        } else {
            EXPECT_TRUE(popups_.IsPopupOpenedOfType<chooseprogress::ChooseProgressProvider>());
            // The declined switch ends here with its popup still open; closing it by hand gives
            // the next case an empty screen.
            popups_.CloseAllPopups();
            FinishAnimations();
        }
        // Whatever a path took from blocker_ must be given back, also when the popups are closed
        // from outside; a remainder would carry over into the next case.
        EXPECT_EQ(blocker_.Count(), 0);
    }
}

// The sign-in popup over a stand-in for the account layer's sign-in.
class SignInPopupTest : public AccountPopupsTest {
protected:
    // Builds a controller whose sign-in is finished by the test: the callback notes the type and
    // returns a task that stays open until the test sets a result on answer. That leaves time to
    // look at the state while the sign-in is running.
    std::shared_ptr<signin::SignInPopupController> Controller(bool appleAvailable) {
        signin::SignInPopupController::Options options;
        options.IsAppleSignInAvailable = appleAvailable;
        options.BuildVersion = "3.1.4";
        return std::make_shared<signin::SignInPopupController>(
            popups_,
            [this](AuthorizationType type) {
                types.push_back(type);
                // Read inside the callback, which shows that the sender was blocked before the
                // sign-in began and not at some moment after it.
                blockedDuringSignIn = sender.IsBlockQueuedTransactions();
                // A completion source gives one result, so each sign-in gets a fresh one and the
                // previous one is dropped.
                answer.emplace();
                return answer->Task();
            },
            sender, options);
    }
    // The peer's refusal of the removal kind, as the client turns it into an exception.
    static std::exception_ptr Refusal(const std::string& exception,
                                      std::map<std::string, std::string> params) {
        server::Error error;
        error.Exception = exception;
        error.Text = "refused";
        error.Params = std::move(params);
        return std::make_exception_ptr(server::InternalServerErrorException(error));
    }

    server::TransactionSender sender;
    std::vector<AuthorizationType> types;
    bool blockedDuringSignIn = false;
    std::optional<platform::task::TaskCompletionSource<server::LoginData>> answer;
};

// Apple's button is offered exactly where the platform has Sign in with Apple; Google's always.
TEST_F(SignInPopupTest, EachButtonSignsInWithItsProviderAndAppleShowsOnlyWhereAvailable) {
    struct Case {
        bool appleAvailable;
        AuthorizationType type;
    };
    // Facebook and Google run with Apple unavailable, so the same three cases also cover both
    // states of Apple's container.
    for (const Case& c : {Case{true, AuthorizationType::AppleSignIn},
                          Case{false, AuthorizationType::Facebook}, Case{false, AuthorizationType::Google}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        types.clear();
        auto controller = Controller(c.appleAvailable);
        auto shown = controller->Show();
        ASSERT_TRUE(shown.IsCompleted());
        signin::SignInPopupProvider* view = controller->Popup();
        ASSERT_NE(view, nullptr);
        FinishAnimations();
        EXPECT_EQ(view->AppleContainer()->ActiveSelf(), c.appleAvailable);
        EXPECT_TRUE(view->GoogleContainer()->ActiveSelf());
        EXPECT_EQ(view->BuildVersion()->LocalizedValue(), "Version 3.1.4");

        platform::ui::Button* button = c.type == AuthorizationType::AppleSignIn ? view->AppleButton()
                                       : c.type == AuthorizationType::Google    ? view->GoogleButton()
                                                                                : view->FacebookButton();
        ASSERT_TRUE(button->Press());
        // A second press while the sign-in runs starts nothing.
        button->Press();
        EXPECT_EQ(types, std::vector<AuthorizationType>{c.type});
        EXPECT_TRUE(blockedDuringSignIn);
        EXPECT_TRUE(popups_.IsPopupOpenedOfType<commonpopups::LoadingPopupProvider>());

        // Nothing is waited for in real time here: the result lets the controller go on, and
        // FinishAnimations carries both popups through their closing.
        answer->TrySetResult(server::LoginData{true, false, nullptr, true});
        FinishAnimations();
        EXPECT_FALSE(sender.IsBlockQueuedTransactions());
        EXPECT_FALSE(popups_.IsAnyPopupOpen()) << "a success closes both popups and shows nothing";
        EXPECT_EQ(blocker_.Count(), 0);
    }
}

TEST_F(SignInPopupTest, AnUnsuccessfulSignInShowsWhatHappened) {
    struct Case {
        const char* name;
        server::LoginData result;
        std::string info;  // empty: no info popup
        // Covers the sign-in popup too: when progress is being reloaded both popups stay, and in
        // the other cases both close.
        bool loadingStays;
    };
    // This is 10920 seconds, or 3 hours and 2 minutes, while the expected message says "3h": it
    // drops the minutes here, unlike the countdown of the cancel popup, which shows two units.
    const std::int64_t threeHours = 3 * 3600 + 120;
    const auto failure = [](std::exception_ptr exception) {
        server::LoginData data;
        data.Exception = std::move(exception);
        return data;
    };
    server::LoginData reloading;
    reloading.Success = true;
    reloading.ReloadingProgress = true;
    reloading.Stored = true;
    // Added one by one: g++ 12's optimiser wrongly warns that the exception pointers of a braced
    // table may be destroyed uninitialised.
    std::vector<Case> cases;
    cases.push_back({"reloading progress", reloading, "", true});
    // The removal time travels as text among the refusal's parameters and counts in the same
    // seconds as the game clock.
    cases.push_back({"removal pending with its time",
                     failure(Refusal("App/GDPRException",
                                     {{"removeTime", std::to_string(AccountPopupsNow + threeHours)}})),
                     "Removed in 3h|Removal", false});
    cases.push_back({"removal pending without its time", failure(Refusal("App/GDPRException", {})),
                     "Removed in|Removal", false});
    // Text that is not a number is treated like an absent time: the message still names the
    // removal but ends after "Removed in".
    cases.push_back({"removal pending with a broken time",
                     failure(Refusal("App/GDPRException", {{"removeTime", "soon"}})), "Removed in|Removal",
                     false});
    cases.push_back(
        {"another server refusal", failure(Refusal("App/ValidatorException", {})), "Failed|Account", false});
    // A cancelled sign-in is not passed over in silence; it gets the same general message as a
    // failed one.
    cases.push_back({"cancelled", server::LoginData::CancelledResult(), "Failed|Account", false});
    cases.push_back({"network failure",
                     failure(std::make_exception_ptr(std::runtime_error("connection refused"))),
                     "Failed|Account", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = Controller(false);
        auto shown = controller->Show();
        ASSERT_NE(controller->Popup(), nullptr);
        FinishAnimations();
        ASSERT_TRUE(controller->Popup()->GoogleButton()->Press());
        answer->TrySetResult(c.result);
        FinishAnimations();

        // The sender is released in all cases, also in the one where the loading popup stays up.
        EXPECT_FALSE(sender.IsBlockQueuedTransactions());
        EXPECT_EQ(popups_.IsPopupOpenedOfType<commonpopups::LoadingPopupProvider>(), c.loadingStays);
        EXPECT_EQ(popups_.IsPopupOpenedOfType<signin::SignInPopupProvider>(), c.loadingStays);
        EXPECT_EQ(InfoText(), c.info);
        // Each case leaves something open, either an info popup or the two that wait for the
        // reload, and the next case needs an empty screen.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

// The removal popups against the game server's loopback peer, over a data directory of their own.
class RemoveProgressPopupsTest : public AccountPopupsTest {
protected:
    RemoveProgressPopupsTest() {
        root_ = directory_.Path() / "data";
        fs::create_directories(root_);
        // Both static settings point into the temporary directory before a service loads or saves
        // anything.
        platform::device::DataDirectory::SetDirectory(root_);
        userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
        // The authorization service is constructed with the sender, and the sender needs the
        // authorization service in turn. Handing it over here, after both exist, closes that
        // circle.
        sender.Initialize(context, authorization_);
        // The token and the authorized state put the fixture where a finished sign-in would,
        // without running one.
        context.AuthToken = "SECRET-SESSION";
        authorization_.UpdateAuthorizationState(true);
        ticker_.Initialize();
    }
    ~RemoveProgressPopupsTest() override {
        // The ticker stops and the static directories are given up while directory_ still exists;
        // members are destroyed only after this body.
        ticker_.Dispose();
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
        platform::device::DataDirectory::SetDirectory({});
    }

    // A removal pending until that time, as an earlier run stored it.
    void PendingUntil(std::int64_t deleteTime) {
        // Writes the file that service_ loads in Initialize, so the pending state comes from
        // storage, as after a restart, and not from a request made in the same run.
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
            root_ / "resetProgress.json",
            "{\"deleteTime\": " + std::to_string(deleteTime) + ", \"tokenOnRequest\": \"\"}"));
        // Loading is asynchronous, so frames have to run until its task is through. A test may
        // call this again with another time: the same service then takes up the newly written
        // file.
        auto loaded = service_.Initialize();
        RunUntil([&loaded] { return loaded.IsCompleted(); });
        ASSERT_EQ(service_.GetUserRemoveProgressState(), server::UserRemoveProgressState::Requested);
    }
    std::shared_ptr<removeprogress::CancelRemoveProgressPopupController> CancelController() {
        return std::make_shared<removeprogress::CancelRemoveProgressPopupController>(
            service_, popups_, ticker_, blackout_, notifications_, helpDesk_);
    }
    // Runs the frames of whole seconds of game time, moving the game clock on with them.
    void PassSeconds(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            // The clock moves before the frames run, so the tick that falls into them already sees
            // the new second.
            ++now_;
            // A frame over the second, so that each passes with exactly one tick of the ticker.
            RunFrames(61);
        }
    }
    // Needs an open popup, as Popup() is read through directly; the tests assert that it is there
    // beforehand.
    std::string Countdown(const removeprogress::CancelRemoveProgressPopupController& controller) const {
        return controller.Popup()->Description()->LocalizedValue();
    }
    bool Quit() const { return platform::engine::Application::IsQuitRequested(); }

    // Declared first and therefore destroyed last, after the services that keep their files in it.
    // The members below stand in the order in which they depend on each other.
    platform::device::test_support::TemporaryDirectory directory_;
    fs::path root_;
    LoopbackGameServer peer;
    server::testing::SwitchableReachability reachability;
    platform::http::CurlHttpClient http;
    server::ClientController client{http, 1500};
    // The peer must exist before this member, because its address goes into the settings here.
    server::TobrinsServer server{client, reachability,
                                 server::TobrinsServerSettings{peer.BaseUri(), "1.2.3"}};
    server::ServerContext context;
    server::TransactionSender sender;
    AccountTestAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    server::testing::SessionTestRecords records_;
    server::testing::SessionTestPlayer player_;
    // The same records object fills two of the parameters and so serves as both of the sources the
    // provider asks for.
    server::SessionClientDataProvider sessions_{records_, records_, player_};
    server::testing::SessionTestProxy<userdata::AuthorizationData> authorizationRecord_;
    server::testing::SessionTestProxy<userdata::FirstEnterData> firstEnter_;
    AccountTestAppleRecords apple_;
    server::AuthorizationService authorization_{
        {authorizationRecord_, firstEnter_, apple_},           sender, server, context, sessions_,
        [] { return server::GameServerSecrets{"salt", 3, 5}; }};
    server::RemoveProgressService service_{context, sender,         server,
                                           saver_,  authorization_, [] { return true; }};
    tobrins::common::SecondTickerService ticker_;
    UIBlackoutService blackout_{roots_};
    AccountTestNotifications notifications_;
    testsupport::RecordingHelpDesk desk_;
    config::FirebaseRemoteConfigContainer remoteConfig_;
    testsupport::MemoryGdpr gdpr_;
    analytics::HelpDeskService helpDesk_{desk_, remoteConfig_, gdpr_, [] { return std::string("42"); }};
};

TEST_F(RemoveProgressPopupsTest, AnAcceptedRequestStopsNotificationsAndQuitsARefusedOneStaysOpen) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        bool accepted;
    };
    // The refused case has to come first. The accepted one ends with a quit request that nothing
    // in this test takes back, and with that set the wait in the refused case would end at once.
    const Case cases[] = {
        {"refused", LoopbackGameServer::Status(503), false},
        {"accepted",
         LoopbackGameServer::Json("{\"time\": " + std::to_string(AccountPopupsNow + 7 * 86400) + "}"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifications_.calls.clear();
        auto controller = std::make_shared<removeprogress::RequestRemoveProgressPopupController>(
            service_, popups_, blackout_, notifications_);
        auto shown = controller->Show();
        ASSERT_NE(controller->Popup(), nullptr);
        FinishAnimations();
        // Queued before the press, because the request may go out as soon as the button reacts.
        peer.ReplyNext(c.reply);
        ASSERT_TRUE(controller->Popup()->RequestButton()->Press());
        // No frame has run since the press, so the cover has to come up within the press itself.
        EXPECT_EQ(blackout_.Count(), 1) << "input is covered while the request is out";
        // Waits for either outcome, a quit or an info popup, so that the wrong one fails an
        // expectation below instead of running into the timeout.
        RunUntil([&] { return Quit() || !InfoText().empty(); });

        // The peer keeps its requests over both cases: one after the refusal, two after the
        // acceptance.
        EXPECT_EQ(peer.Received(server::Endpoints::AskForRemove).size(), c.accepted ? 2u : 1u);
        EXPECT_EQ(blackout_.Count(), 0);
        EXPECT_EQ(Quit(), c.accepted);
        if (c.accepted) {
            // Compared as a whole list, so an extra call or another order fails as well.
            EXPECT_EQ(notifications_.calls, (std::vector<std::string>{"Dispose", "CancelAll"}));
        } else {
            EXPECT_EQ(InfoText(), "Failed|Removal");
            EXPECT_TRUE(notifications_.calls.empty());
            EXPECT_NE(controller->Popup(), nullptr) << "the player may try again";
        }
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

TEST_F(RemoveProgressPopupsTest, AbortClosesTheRequestPopupWithoutSendingAnything) {
    auto controller = std::make_shared<removeprogress::RequestRemoveProgressPopupController>(
        service_, popups_, blackout_, notifications_);
    auto shown = controller->Show();
    ASSERT_NE(controller->Popup(), nullptr);
    FinishAnimations();
    ASSERT_TRUE(controller->Popup()->AbortButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    // Checked at the peer, so it speaks of what arrived there and not of what the controller
    // reports.
    EXPECT_TRUE(peer.Received(server::Endpoints::AskForRemove).empty());
    EXPECT_FALSE(Quit());
}

// The task returned by Show is what the start of the game waits on. It stays open through the
// countdown and a refused cancel, and completes once the server has accepted one.
TEST_F(RemoveProgressPopupsTest, TheCancelPopupCountsDownInWordsAndHoldsTheStartUntilACancelSucceeds) {
    struct Case {
        std::int64_t left;
        const char* shown;
    };
    // One second passes before the text is read. 91 becomes 90, shown as 1m 30s; 26 hours and one
    // second becomes 93600 seconds, shown as 1d 2h.
    for (const Case& c : {Case{91, "Removed in 1m 30s"}, Case{26 * 3600 + 1, "Removed in 1d 2h"}}) {
        SCOPED_TRACE(c.shown);
        notifications_.calls.clear();
        // The peer remembers its requests for the whole test, so the second case counts from what
        // the first one left.
        const std::size_t cancelsBefore = peer.Received(server::Endpoints::CancelRemove).size();
        // Measured from now_ and not from the start value, because the previous case has moved the
        // clock on.
        PendingUntil(now_ + c.left);
        auto controller = CancelController();
        auto held = controller->Show();
        ASSERT_NE(controller->Popup(), nullptr);
        // The start is still held at this point, so the popup has to lie above the loading screen
        // to be reachable.
        EXPECT_EQ(controller->Popup()->Owner().Parent(), roots_.PopupRootOverLoading());
        // Notifications stop as soon as the popup is shown, before a button is pressed.
        EXPECT_EQ(notifications_.calls, (std::vector<std::string>{"Dispose", "CancelAll"}));
        PassSeconds(1);
        EXPECT_EQ(Countdown(*controller), c.shown);

        // A refused cancel says so and keeps the popup and the start's wait.
        peer.ReplyNext(LoopbackGameServer::ServerError("ValidatorException", "no"));
        ASSERT_TRUE(controller->Popup()->CancelRequestButton()->Press());
        RunUntil([&] { return !InfoText().empty(); });
        EXPECT_EQ(InfoText(), "Failed|Removal");
        EXPECT_FALSE(held.IsCompleted());
        // Closes the message alone; the cancel popup must remain for the second attempt.
        popups_.CloseAllOfType<commonpopups::InfoPopupProvider>();
        FinishAnimations();

        peer.ReplyNext(LoopbackGameServer::Json("{}"));
        ASSERT_TRUE(controller->Popup()->CancelRequestButton()->Press());
        RunUntil([&held] { return held.IsCompleted(); });
        FinishAnimations();
        // The refused and the accepted cancel both reach the server.
        EXPECT_EQ(peer.Received(server::Endpoints::CancelRemove).size(), cancelsBefore + 2);
        // Initialize follows only after the accepted cancel: with the removal withdrawn,
        // notifications are taken up again.
        EXPECT_EQ(notifications_.calls, (std::vector<std::string>{"Dispose", "CancelAll", "Initialize"}));
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
        EXPECT_EQ(blackout_.Count(), 0);
        EXPECT_EQ(service_.GetUserRemoveProgressState(), server::UserRemoveProgressState::NotRequested);
        // Past the old deletion time nothing quits: the removal is withdrawn.
        now_ += c.left;
        // One second of the countdown had passed before the jump, so the clock already stands one
        // second beyond the old time. Two more ticks give a countdown that was still running the
        // chance to quit.
        PassSeconds(2);
        EXPECT_FALSE(Quit());
    }
}

TEST_F(RemoveProgressPopupsTest, TheDeletionTimeQuitsTheGameButNotWhileTheFeedbackFormIsOpen) {
    PendingUntil(now_ + 3);
    auto controller = CancelController();
    auto held = controller->Show();
    ASSERT_NE(controller->Popup(), nullptr);

    // The support button opens the feedback form while the desk is off; the desk's FAQ once on.
    ASSERT_TRUE(controller->Popup()->FeedbackButton()->Press());
    EXPECT_EQ(desk_.Faqs(), 0);
    // Switched on while the popup is open: the button has to look at the desk's state at each
    // press and not once when the popup is shown.
    helpDesk_.SetIsEnabled(true);
    ASSERT_TRUE(controller->Popup()->FeedbackButton()->Press());
    EXPECT_EQ(desk_.Faqs(), 1);

    // Shown directly, so that the test holds the form and can close it later.
    auto feedback = popups_.ShowPopupOfType<AccountTestFeedbackView>();
    ASSERT_TRUE(feedback.IsCompleted());
    AccountTestFeedbackView* form = feedback.GetResult();
    ASSERT_NE(form, nullptr);
    // Three seconds were left, so after five the deletion time is two seconds past. The open form
    // only holds the quit back: the first second after it closes brings it.
    PassSeconds(5);
    EXPECT_FALSE(Quit()) << "the player is still writing to support";
    form->Close();
    PassSeconds(1);
    EXPECT_TRUE(Quit());
    // Reaching the deletion time ends the game but does not let the start go on.
    EXPECT_FALSE(held.IsCompleted());
}

}  // namespace
}  // namespace tobrins::ui::popup
