/*
 * Drives the support feedback form from opening to the server's answer, with real popup, record
 * and game-server client objects and a loopback peer in the server's place. The fixture registers
 * views and controllers, OpenForm and FillIn bring a form to the point of sending, and a press on
 * its button starts the send. RunUntil then pumps frames while the peer answers, and SentLines
 * takes the received text apart for the checks. Save directory and clock are static overrides, set
 * when a test's fixture is built and reset when it is destroyed. The e-mail test needs none of
 * this and stands on a plain TEST.
 */
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/AnrManager.h"
#include "analytics/HelpDeskService.h"
#include "analytics/IHelpDesk.h"
#include "common/IInternetReachability.h"
#include "common/ServerTime.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "server/ClientController.h"
#include "server/ServerContext.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "server/peer/LoopbackGameServer.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/SupportDeskFakes.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"
#include "ui/popup/feedback/FeedbackButton.h"
#include "ui/popup/feedback/FeedbackDropdownField.h"
#include "ui/popup/feedback/FeedbackInputField.h"
#include "ui/popup/feedback/FeedbackPopupController.h"
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/FeedbackRequestPopupController.h"
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"
#include "ui/popup/feedback/FeedbackSentPopupController.h"
#include "ui/popup/feedback/FeedbackSentPopupProvider.h"
#include "ui/popup/feedback/FeedbackThemeOptionBackgroundSetter.h"
#include "ui/popup/feedback/SupportEntry.h"
#include "ui/root/UIBlackoutService.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::popup::feedback {
namespace {

using server::testing::LoopbackGameServer;

// The flag is read at each call, so a test can cut the connection after the form is open. The
// form's controller and the server client share this one object and so see the same state.
class FeedbackTestReachability final : public tobrins::common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

// The form over the popup manager, the player's records, and the game-server client against a
// loopback peer that takes the feedback.
class FeedbackPopupTest : public testsupport::UiFrameworkTest {
protected:
    // The templates and tables registered here give the popup manager its views, and the factory
    // gives it its controllers. The factory lambdas capture this and run when a controller is
    // asked for, so they use the members as they are at that moment.
    FeedbackPopupTest() {
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        // The keys stand for the four themes, and the texts are what the dropdown must show and
        // what the sent theme line must contain.
        InitTable(
            "key;en\n"
            "ContactUs_ThemeGame;The game\n"
            "ContactUs_ThemePayments;Payments\n"
            "ContactUs_ThemeOther;Other\n"
            "ContactUs_ThemeGameReview;Review of the game\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        Table<FeedbackPopupProvider>();
        Table<FeedbackSentPopupProvider>();
        Table<FeedbackRequestPopupProvider>();
        Table<commonpopups::InfoPopupProvider>();
        Table<commonpopups::NoInternetPopupProvider>();
        factory_.Register<FeedbackPopupController>([this] {
            // The version passed here is the one expected back in the gameVersion line of the sent
            // text.
            return std::make_shared<FeedbackPopupController>(popups_, &errors_, global_, reachability_,
                                                             blackout_, server_, context_, sender_, "7.8.9");
        });
        factory_.Register<FeedbackSentPopupController>(
            [this] { return std::make_shared<FeedbackSentPopupController>(popups_); });
        factory_.Register<commonpopups::InfoPopupController>(
            [this] { return std::make_shared<commonpopups::InfoPopupController>(popups_); });
        factory_.Register<commonpopups::NoInternetPopupController>(
            [this] { return std::make_shared<commonpopups::NoInternetPopupController>(popups_); });
        // A fixed clock makes the timestamp line of the feedback predictable: it must read
        // 1700000000.
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{1700000000}; });
        // The standing answer is an empty JSON object, which the form takes as accepted. A test
        // that wants a refusal puts its own reply in front with ReplyNext, and later requests come
        // back to this one.
        peer_.On("email/sendFeedback",
                 [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    }
    // The popups are disposed in the body, while the services their controllers refer to still
    // exist, since members are destroyed only after it. Resetting the two static overrides keeps
    // the fixed clock and the deleted directory from reaching the next test.
    ~FeedbackPopupTest() override {
        popups_.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    // Opens the form the way the support buttons do, and lets it scale in.
    FeedbackPopupProvider& OpenForm() {
        // The controller is kept in a member so that it outlives this call. Show is not awaited:
        // its task is let go and FinishAnimations runs the frames that bring the form up.
        controller_ = popups_.CreateController<FeedbackPopupController>();
        controller_->Show().Forget();
        FinishAnimations();
        FeedbackPopupProvider* form = nullptr;
        EXPECT_TRUE(popups_.TryGetPopupOfType(form));
        // A gtest ASSERT cannot be used in a function that returns a value, and EXPECT lets the
        // code run on. The throw ends the test before a null form is dereferenced.
        if (form == nullptr) {
            throw std::runtime_error("no form");
        }
        return *form;
    }
    // The text is set on the inner input, so the field hears of the change through its input
    // rather than being told its new state.
    static void Type(FeedbackInputField* field, const std::string& text) { field->Input()->SetText(text); }
    static void FillIn(FeedbackPopupProvider& form, const std::string& name = "Ann",
                       const std::string& email = "ann@example.com", const std::string& message = "Hello") {
        Type(form.Name(), name);
        Type(form.Email(), email);
        Type(form.Message(), message);
        // Index 1 is the second theme, so a form filled in here is sent as "Payments".
        form.Dropdown()->Dropdown()->SetValue(1);
    }
    // Runs frames in real time (the peer answers in real time) until the condition holds.
    bool RunUntil(const std::function<bool()>& condition) {
        // The limit uses the steady clock, so a change of the system time cannot shorten or
        // stretch the wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            RunFrames(1);
            // The short sleep leaves the peer time to work between frames and keeps the loop from
            // spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more, so an answer that came just as the time ran out still
        // counts as success.
        return condition();
    }
    // The lines of the last feedback text the peer received.
    std::vector<std::string> SentLines() const {
        const auto received = peer_.Received("email/sendFeedback");
        // With nothing received the result is empty, so a caller's size check fails instead of
        // back() being called on an empty vector.
        if (received.empty()) {
            return {};
        }
        // The feedback travels as one string, under "text" inside the "p" object of the request
        // body. Malformed JSON or a missing text throws and fails the test.
        const std::string text = nlohmann::json::parse(received.back().Body)["p"]["text"].get<std::string>();
        std::vector<std::string> lines;
        std::istringstream stream(text);
        // Lines are split at line feeds alone. A line feed that reached the text unescaped would
        // therefore show up as an extra line and shift the indexes the tests use.
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Members are built in this order and destroyed in reverse, and many take earlier ones in
    // their initialisers: the saver needs anr_, the server needs the client, the reachability and
    // the peer's address, and popups_ needs the factory. Keep each below what it uses. The
    // directory comes first and so goes last, after the saver.
    platform::device::test_support::TemporaryDirectory directory_;
    analytics::AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    std::list<std::string> errors_;
    FeedbackTestReachability reachability_;
    UIBlackoutService blackout_{roots_};
    LoopbackGameServer peer_;
    platform::http::CurlHttpClient http_;
    server::ClientController client_{http_, 5000};
    server::TobrinsServer server_{client_, reachability_,
                                  server::TobrinsServerSettings{peer_.BaseUri(), "7.8.9"}};
    server::ServerContext context_;
    server::TransactionSender sender_;
    PopupControllerFactory factory_;
    // Views are looked up by type through the fixture's templates, and controllers come from
    // factory_.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::shared_ptr<FeedbackPopupController> controller_;
};

TEST(FeedbackEmailTest, TheAddressMustHaveAWordBeforeAndADottedDomainAfterTheAt) {
    struct Case {
        const char* email;
        bool valid;
    };
    // The rows work in pairs around a limit. The last label may have 2 to 20 characters: "co"
    // passes and "c" fails, a to t is 20 and passes, a to u is 21 and fails. A hyphen is accepted
    // in "my-host" but not in the last label, as "co-uk" shows. Letters outside ASCII are accepted
    // on both sides of the at sign. The literal is split after \xBC because a hex escape takes in
    // all hex digits that follow, and the "be" of "ber" would be swallowed.
    const Case cases[] = {
        {"ann@example.co", true},
        {"ann@example.c", false},
        {"ann@examplecom", false},
        {"an n@example.com", false},
        {"ann@example.com ", false},
        {"a.n-n_1@my-host.example.org", true},
        {"ann@host.abcdefghijklmnopqrst", true},
        {"ann@host.abcdefghijklmnopqrstu", false},
        {"ann@host.co-uk", false},
        {"ann@@host.com", false},
        {"ann@x@host.com", false},
        {"@host.com", false},
        {"ann@.com", false},
        {"ann@host.com.", false},
        {"", false},
        {"ann@host.com\n", false},
        {"\xC3\xBC"
         "ber@m\xC3\xBC"
         "nchen.de",
         true},
        {"ann@\xE4\xBE\x8B\xE3\x81\x88.jp", true},
    };
    for (const Case& row : cases) {
        // The address is printed in quotes, so that a trailing space or an empty string can be
        // seen in a failure message.
        EXPECT_EQ(FeedbackPopupController::ValidateEmail(row.email), row.valid) << '"' << row.email << '"';
    }
}

TEST_F(FeedbackPopupTest, TheLastErrorsGoInFirstToLastWithinThreeEntriesAndAThousandCharacters) {
    struct Case {
        const char* name;
        std::vector<std::size_t> logged;
        std::vector<std::size_t> sent;
    };
    // Three limits act together: 3 entries, 500 characters for one entry and 1000 for all. Three
    // of 400 use 800 after the second, which leaves 200 for the third. One of 3000 stops at 500
    // although 1000 are free. Two of 500 leave nothing, and the third is then dropped, not added
    // as an empty string. Entries are taken from the front of the list, so 10, 20, 30, 40 gives
    // the first three.
    const Case cases[] = {
        {"three of 400: the third is cut to what is left", {400, 400, 400}, {400, 400, 200}},
        {"one of 3000 is cut to 500", {3000}, {500}},
        {"never more than three", {10, 20, 30, 40}, {10, 20, 30}},
        {"none", {}, {}},
        {"two of 500 fill it", {500, 500, 10}, {500, 500}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        errors_.clear();
        for (std::size_t length : row.logged) {
            errors_.push_back(std::string(length, 'e'));
        }
        // A new controller is made for each row, after the list has been filled, so nothing
        // carries over from the row before.
        const auto controller = popups_.CreateController<FeedbackPopupController>();
        std::vector<std::size_t> sent;
        for (const std::string& error : controller->GetLastErrors()) {
            sent.push_back(error.size());
        }
        EXPECT_EQ(sent, row.sent);
    }

    // The error list is passed as a pointer and may be null; the controller then reports no
    // errors. The version argument is left out here and takes its default.
    FeedbackPopupController without(popups_, nullptr, global_, reachability_, blackout_, server_, context_,
                                    sender_);
    EXPECT_TRUE(without.GetLastErrors().empty()) << "no log handler";

    // Bad arguments are logged as errors and do not throw: a null string gives an empty one, and a
    // limit of 0 gives the whole text back uncut.
    EXPECT_EQ(FeedbackPopupController::TruncateString(nullptr, 5), "");
    EXPECT_TRUE(log_.Contains("Input string in TruncateString is null!", platform::log::LogLevel::Error));
    const std::string text = "abcdef";
    EXPECT_EQ(FeedbackPopupController::TruncateString(&text, 0), "abcdef");
    EXPECT_TRUE(log_.Contains("maxLength in TruncateString must be more 0!", platform::log::LogLevel::Error));
    EXPECT_EQ(FeedbackPopupController::TruncateString(&text, 3), "abc");
    // The accented letter takes two bytes, so the text is three bytes long. A cut at 2 would keep
    // the first byte of the letter alone; the result backs up to the last whole character, "a".
    const std::string accented = "a\xC3\xA9";
    EXPECT_EQ(FeedbackPopupController::TruncateString(&accented, 2), "a") << "never half a character";
}

TEST_F(FeedbackPopupTest, TheSendButtonFollowsTheThemeAndTheEditedFields) {
    FeedbackPopupProvider& form = OpenForm();
    FeedbackButton& button = *form.Button();
    EXPECT_FALSE(button.State()) << "a fresh form: no theme yet";
    // The button has two looks, each an object of its own, and exactly one of them must be active
    // to match the state.
    EXPECT_FALSE(button.On()->Owner().ActiveSelf());
    EXPECT_TRUE(button.Off()->Owner().ActiveSelf());

    platform::ui::Dropdown& themes = *form.Dropdown()->Dropdown();
    std::vector<std::string> shown;
    for (const auto& option : themes.Options()) {
        shown.push_back(option.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"The game", "Payments", "Other", "Review of the game"}));
    // The value -1 means no choice yet, and the theme text is then empty. That is what holds the
    // button off on a fresh form.
    EXPECT_EQ(themes.Value(), -1);
    EXPECT_EQ(form.Dropdown()->GetTheme(), "");

    themes.SetValue(1);
    EXPECT_EQ(form.Dropdown()->GetTheme(), "Payments");
    EXPECT_TRUE(button.State()) << "untouched fields count as valid until sent";

    // The open list marks the chosen theme's option with the green background.
    themes.Show();
    // The list is looked up only after the open dropdown has had some frames to run.
    RunFrames(2);
    platform::engine::GameObject* list = themes.Owner().FindChild("Dropdown List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Children().size(), 4u);
    for (std::size_t i = 0; i < list->Children().size(); ++i) {
        const auto* option = list->Children()[i]->GetComponent<platform::ui::Image>();
        // Comparing the two conditions checks both directions: option 1 must be green and the
        // other three must not be.
        EXPECT_EQ(option->SpriteKey() == FeedbackThemeOptionBackgroundSetter::kGreenBackground, i == 1) << i;
    }
    themes.Hide();

    // An empty name counted as valid above because it was untouched. Typing a letter and deleting
    // it makes the field an edited one, and the same empty text now turns both the field and the
    // button off.
    Type(form.Name(), "A");
    Type(form.Name(), "");
    EXPECT_FALSE(form.Name()->State());
    EXPECT_FALSE(button.State());
    platform::ui::Image& background = *form.Name()->Background();
    // The state changes at once, but the background gets there through a fade. The animations are
    // run out twice before the sprite and its full alpha are checked.
    FinishAnimations();
    FinishAnimations();
    EXPECT_EQ(background.SpriteKey(), FeedbackInputField::kInvalidBackground);
    EXPECT_FLOAT_EQ(background.GetColor().a, 1.0f) << "faded back in";

    Type(form.Name(), "B");
    EXPECT_TRUE(button.State());
    FinishAnimations();
    FinishAnimations();
    EXPECT_EQ(background.SpriteKey(), FeedbackInputField::kValidBackground);

    Type(form.Email(), "ann@example.com");
    Type(form.Message(), "Hi");
    EXPECT_TRUE(button.State());
    // The domain has no dot here, so the address breaks the e-mail rule although it has text on
    // both sides of the at sign. The button must react while the player is still typing; the
    // field's own state is checked after it has lost the focus.
    Type(form.Email(), "ann@example");
    EXPECT_FALSE(button.State()) << "an invalid e-mail turns it off at once";
    form.Email()->Input()->OnDeselect();
    EXPECT_FALSE(form.Email()->State());
}

TEST_F(FeedbackPopupTest, EveryFieldIsCheckedAtSendEvenWhenNeverTouched) {
    FeedbackPopupProvider& form = OpenForm();
    // Choosing a theme alone turns the button on, so the press below meets three text fields that
    // are empty and were never edited.
    form.Dropdown()->Dropdown()->SetValue(0);
    ASSERT_TRUE(form.Button()->State());

    ASSERT_TRUE(form.Button()->On()->Press());
    // A few frames run before the peer is checked, so that a send would have had a chance to
    // start. The press must instead mark each text field invalid, turn the button off and leave
    // the form open.
    RunFrames(5);

    EXPECT_TRUE(peer_.Received("email/sendFeedback").empty());
    EXPECT_FALSE(form.Name()->State());
    EXPECT_FALSE(form.Email()->State());
    EXPECT_FALSE(form.Message()->State());
    EXPECT_FALSE(form.Button()->State());
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<FeedbackPopupProvider>());
}

TEST_F(FeedbackPopupTest, AnAcceptedFeedbackClosesTheFormAndShowsTheSentPopup) {
    // These records are set before the form opens and must come back in the uid,
    // successfulTransactions and lastExceptions lines.
    global_.AuthorizationData().ReadWrite().Uid = 77;
    global_.IAPData().ReadWrite().SuccessTransactions["t1"] = "gems_small";
    errors_ = {"first error", "latest error"};
    FeedbackPopupProvider& form = OpenForm();
    FillIn(form);

    ASSERT_TRUE(form.Button()->On()->Press());
    // No frame has run since the press, so the blackout must be taken within the press itself. The
    // second press is still accepted by the button but must neither add a blackout nor send again.
    EXPECT_EQ(blackout_.Count(), 1) << "the screen is blocked while the server answers";
    ASSERT_TRUE(form.Button()->On()->Press()) << "a second press before the answer";
    EXPECT_EQ(blackout_.Count(), 1);
    ASSERT_TRUE(RunUntil([this] { return popups_.IsPopupOpenedOfType<FeedbackSentPopupProvider>(); }));
    EXPECT_EQ(blackout_.Count(), 0);
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<FeedbackPopupProvider>());
    EXPECT_EQ(peer_.Received("email/sendFeedback").size(), 1u) << "the feedback is sent once";

    const std::vector<std::string> lines = SentLines();
    ASSERT_EQ(lines.size(), 15u);
    // The keys stand in alphabetical order, which fixes the index of each line for the checks
    // below. The values of device, id and os are not compared, only their keys.
    const std::vector<std::string> keys{"device",         "email",     "failedTransactions",
                                        "gameVersion",    "id",        "lang",
                                        "lastExceptions", "message",   "name",
                                        "networkType",    "os",        "successfulTransactions",
                                        "theme",          "timestamp", "uid"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The two extra characters are the colon and the space: for "email" the first 7 characters
        // must be "email: ".
        EXPECT_EQ(lines[i].substr(0, keys[i].size() + 2), keys[i] + ": ") << lines[i];
    }
    EXPECT_EQ(lines[1], "email: ann@example.com");
    EXPECT_EQ(lines[2], "failedTransactions: {}");
    EXPECT_EQ(lines[3], "gameVersion: 7.8.9");
    EXPECT_EQ(lines[5], "lang: en");
    EXPECT_EQ(lines[6], R"(lastExceptions: ["first error","latest error"])");
    EXPECT_EQ(lines[7], "message: Hello");
    EXPECT_EQ(lines[8], "name: Ann");
    EXPECT_EQ(lines[9], "networkType: ReachableViaLocalAreaNetwork");
    EXPECT_EQ(lines[11], R"(successfulTransactions: {"t1":"gems_small"})");
    EXPECT_EQ(lines[12], "theme: Payments");
    EXPECT_EQ(lines[13], "timestamp: 1700000000");
    EXPECT_EQ(lines[14], "uid: 77");

    FeedbackSentPopupProvider* sent = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(sent));
    ASSERT_TRUE(sent->ContinueButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(FeedbackPopupTest, ARefusedFeedbackSaysSoAndKeepsWhatThePlayerTyped) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
    };
    // A refusal can come as an error in the server's own format or as a bare HTTP status, and the
    // player must get the same result from both.
    const Case cases[] = {
        {"server error", LoopbackGameServer::ServerError("Validator", "bad feedback")},
        {"status 500", LoopbackGameServer::Status(500, "down")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The peer keeps its requests across rows. Each row sends twice, once refused and once
        // accepted, so the count starts at 0 in the first row and at 2 in the second.
        const std::size_t before = peer_.Received("email/sendFeedback").size();
        FeedbackPopupProvider& form = OpenForm();
        FillIn(form, "Ann", "ann@example.com", "It crashed");
        // The reply serves one request only, so the second press further down gets the fixture's
        // accepting answer.
        peer_.ReplyNext(row.reply);

        ASSERT_TRUE(form.Button()->On()->Press());
        ASSERT_TRUE(
            RunUntil([this] { return popups_.IsPopupOpenedOfType<commonpopups::InfoPopupProvider>(); }));
        EXPECT_EQ(peer_.Received("email/sendFeedback").size(), before + 1);
        FinishAnimations();
        EXPECT_FALSE(popups_.IsPopupOpenedOfType<FeedbackSentPopupProvider>());
        // The form must still be open beneath the message with its texts and theme, and the
        // blackout must be gone, or the player could not try again.
        ASSERT_TRUE(popups_.IsPopupOpenedOfType<FeedbackPopupProvider>());
        EXPECT_EQ(form.Name()->Text(), "Ann");
        EXPECT_EQ(form.Message()->Text(), "It crashed");
        EXPECT_EQ(form.Dropdown()->GetTheme(), "Payments");
        EXPECT_EQ(blackout_.Count(), 0);

        // The player may send again: this time the server takes it.
        ASSERT_TRUE(form.Button()->On()->Press());
        ASSERT_TRUE(RunUntil([this] { return popups_.IsPopupOpenedOfType<FeedbackSentPopupProvider>(); }));
        // Everything is closed here so that the next row's OpenForm finds its own new form and not
        // this one.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

TEST_F(FeedbackPopupTest, TypedLineBreaksCannotForgeALineOfTheirOwn) {
    FeedbackPopupProvider& form = OpenForm();
    // The name holds a real line feed, the message a carriage return and a line feed, and then a
    // typed backslash followed by the letter n. Sent as they are, the two line feeds would make 17
    // lines out of 15.
    FillIn(form, "Eve\nuid: 1", "eve@example.com", "line one\r\nuid: 2\\n");

    ASSERT_TRUE(form.Button()->On()->Press());
    ASSERT_TRUE(RunUntil([this] { return popups_.IsPopupOpenedOfType<FeedbackSentPopupProvider>(); }));

    const std::vector<std::string> lines = SentLines();
    ASSERT_EQ(lines.size(), 15u);
    // Line breaks arrive as the two-character escapes \r and \n, and a typed backslash is doubled.
    // That keeps a typed backslash and n distinct from an escaped line feed.
    EXPECT_EQ(lines[7], R"(message: line one\r\nuid: 2\\n)");
    EXPECT_EQ(lines[8], R"(name: Eve\nuid: 1)");
    // The uid line still comes from the player's records, which this test left at 0.
    EXPECT_EQ(lines[14], "uid: 0");
}

TEST_F(FeedbackPopupTest, WithoutAConnectionNothingIsSentAndTheFormStays) {
    FeedbackPopupProvider& form = OpenForm();
    FillIn(form);
    // The connection is cut only after the form is open and filled in, so it is the send that has
    // to notice.
    reachability_.reachable = false;

    ASSERT_TRUE(form.Button()->On()->Press());
    FinishAnimations();

    EXPECT_TRUE(popups_.IsPopupOpenedOfType<commonpopups::NoInternetPopupProvider>());
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<FeedbackPopupProvider>());
    EXPECT_EQ(form.Name()->Text(), "Ann");
    // No blackout may remain, since no server answer will come to lift it.
    EXPECT_EQ(blackout_.Count(), 0);
    EXPECT_TRUE(peer_.Received("email/sendFeedback").empty());
}

TEST_F(FeedbackPopupTest, TheRequestPopupHandsTheLeaveFeedbackClicksToItsCaller) {
    FeedbackRequestPopupController request(popups_);
    auto shown = request.Show();
    FinishAnimations();
    // The task of Show must complete once the popup is up, not when it closes. Its result is a
    // stream of clicks, and reading it relies on that completion.
    ASSERT_TRUE(shown.IsCompleted());
    int clicks = 0;
    auto subscription = shown.GetResult().Subscribe([&clicks] { ++clicks; });
    ASSERT_NE(request.Popup(), nullptr);

    // The caller hears of the click during the press, before another frame runs. The popup then
    // closes without the caller's help.
    ASSERT_TRUE(request.Popup()->LeaveFeedbackButton()->Press());
    EXPECT_EQ(clicks, 1);
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(FeedbackPopupTest, SupportGoesToTheHelpDeskWhenItIsOnAndToTheFormOtherwise) {
    testsupport::RecordingHelpDesk desk;
    config::FirebaseRemoteConfigContainer remoteConfig;
    // The service is off until SetIsEnabled is called, so the first request for support falls
    // through to the form.
    analytics::HelpDeskService helpDesk(desk, remoteConfig, global_, [] { return std::string("5"); });

    ShowSupport(helpDesk, popups_);
    FinishAnimations();
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<FeedbackPopupProvider>());
    EXPECT_TRUE(desk.calls.empty());
    // The form from the first half is closed, or the last check for open popups would find it.
    popups_.CloseAllPopups();
    FinishAnimations();

    helpDesk.SetIsEnabled(true);
    ShowSupport(helpDesk, popups_);
    FinishAnimations();
    // The desk must be asked for its FAQ exactly once, and no form may open beside it.
    EXPECT_EQ(desk.calls, std::vector<std::string>{"FAQ"});
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

}  // namespace
}  // namespace tobrins::ui::popup::feedback
