/*
 * Runs the shared popup controllers against one real PopupController and checks when the task from
 * each show completes and whether the popup is gone afterwards. The PopupController asks for a
 * view's template by type name through a callback, so emptying the fixture's table leaves it with
 * nothing to open. A test shows a popup, ends it through its view, its token or the controller,
 * looks at the task, and then lets the closing animation run out before asking whether input is
 * free. The popup roots and the input blocker are shared by the controllers within a test, so a
 * block left behind by one popup shows up in the count.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/commonpopups/BasicPopupController.h"
#include "ui/popup/commonpopups/BasicPopupProvider.h"
#include "ui/popup/commonpopups/ConfirmButton.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/commonpopups/LoadingPopupController.h"
#include "ui/popup/commonpopups/LoadingPopupProvider.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"

namespace tobrins::ui::popup::commonpopups {
namespace {

class CommonPopupsTest : public testsupport::UiFrameworkTest {
protected:
    CommonPopupsTest() {
        startup::PopupViewTemplates::Register(templates_);
        Table<BasicPopupProvider>();
        Table<InfoPopupProvider>();
        Table<LoadingPopupProvider>();
        Table<NoInternetPopupProvider>();
        Table<ConfirmationPopupProvider>();
    }
    // The body runs before factory_, popups_ and the base fixture's roots and blocker are
    // destroyed, so Dispose still finds everything the controller was built from.
    ~CommonPopupsTest() override { popups_.Dispose(); }

    // Every popup is gone and input is free once the animations are over.
    void ExpectAllClosed() {
        FinishAnimations();
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
        EXPECT_EQ(blocker_.Count(), 0);
    }

    // Declared ahead of popups_, whose initialiser takes it; members are built in the order of
    // their declaration.
    PopupControllerFactory factory_;
    // The callback looks the template up again at each request, which is what lets a test change
    // table_ after the controller has been built.
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

TEST_F(CommonPopupsTest, TheBasicPopupWaitsForItsOkButton) {
    BasicPopupController controller(popups_);
    auto shown = controller.Show();
    // No frame has run yet: the view must exist as soon as Show returns.
    ASSERT_NE(controller.Popup(), nullptr);
    FinishAnimations();
    // The end of the opening animation must not complete the task, only the button may.
    EXPECT_FALSE(shown.IsCompleted());
    ASSERT_TRUE(controller.Popup()->OkButton()->Press());
    // The task completes within the press itself, while the closing animation has yet to run.
    EXPECT_TRUE(shown.IsCompleted());
    ExpectAllClosed();
}

// The description keeps its template's parameters unless the caller gives some.
TEST_F(CommonPopupsTest, TheInfoPopupIsFilledAtOnceAndClosedByThePlayer) {
    InfoPopupController controller(popups_);
    auto shown = controller.Show("Question", "AuthorizationPopup_OkButton");
    // Here the task stands for the filling of the popup, not for its closing as with the basic
    // popup; the closing is reported by CloseStream instead.
    ASSERT_TRUE(shown.IsCompleted());
    InfoPopupProvider* popup = controller.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Owner().Parent(), roots_.PopupRootOverLoading());
    // The first argument of Show is the token of the description and the second that of the
    // header, so "Question" reads "Sure?" below and the button token gives the heading "OK".
    EXPECT_EQ(popup->Description()->LocalizedValue(), "Sure?");
    EXPECT_EQ(popup->Header()->LocalizedValue(), "OK");
    popup->Description()->SetParams({tobrins::common::LocaleArgument(std::string("kept"))});
    // With nullopt the token changes but the parameter set just above stays, so "WithParam"
    // renders as "Value kept". The second call passes arguments, which replace it.
    popup->SetTokens("WithParam", "Question", std::nullopt);
    EXPECT_EQ(popup->Description()->LocalizedValue(), "Value kept");
    popup->SetTokens("WithParam", "Question",
                     tobrins::common::LocaleArguments{tobrins::common::LocaleArgument(std::string("given"))});
    EXPECT_EQ(popup->Description()->LocalizedValue(), "Value given");

    bool closed = false;
    auto watch =
        controller.CloseStream().Subscribe([&closed](const platform::reactive::Unit&) { closed = true; });
    ASSERT_TRUE(popup->CloseButton()->Press());
    EXPECT_TRUE(closed);
    ExpectAllClosed();
}

// However often Close comes, and however early, the loading popup closes once and never stays.
TEST_F(CommonPopupsTest, TheLoadingPopupClosesOnceWhenEverItsCloseComes) {
    // Each run plays one order of calls on a new controller. No frame passes between the calls, so
    // a Close that follows Show arrives before the opening animation has played.
    struct Case {
        const char* name;
        std::function<void(LoadingPopupController&)> run;
    };
    const Case cases[] = {
        {"close after the show",
         [](LoadingPopupController& c) {
             c.Show();
             c.Close();
         }},
        {"close before the show",
         [](LoadingPopupController& c) {
             // With nothing open yet this Close has to be remembered. The Show after it still
             // counts as one popup that opens and hides, since the loop expects one hide here as
             // well.
             c.Close();
             c.Show();
         }},
        {"close twice",
         [](LoadingPopupController& c) {
             c.Show();
             c.Close();
             c.Close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int hides = 0;
        auto watch = popups_.PopupHideStream().Subscribe([&hides](std::type_index) { ++hides; });
        // A new controller for each case, so that a Close remembered by one cannot reach the next.
        LoadingPopupController controller(popups_);
        c.run(controller);
        ExpectAllClosed();
        EXPECT_EQ(hides, 1);
        // hides ends with this pass while popups_ lives on, so the subscription must go first or
        // the next hide would write to a dead variable.
        watch.Dispose();
    }
}

TEST_F(CommonPopupsTest, TheNoInternetPopupEndsAtItsCloseButton) {
    NoInternetPopupController controller(popups_);
    auto shown = controller.ShowAndAwaitClose();
    ASSERT_NE(controller.Popup(), nullptr);
    EXPECT_FALSE(shown.IsCompleted());
    // Pressed without finishing the animations, so the close button has to work while the popup is
    // still opening.
    ASSERT_TRUE(controller.Popup()->CloseButton()->Press());
    EXPECT_TRUE(shown.IsCompleted());
    ExpectAllClosed();

    // Show gives no task to wait on here. The popup is left open on purpose and is cleared away by
    // the fixture's Dispose.
    NoInternetPopupController fireAndForget(popups_);
    fireAndForget.Show();
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<NoInternetPopupProvider>());
}

// Every way the question can end gives an answer, and the popup is gone after it.
TEST_F(CommonPopupsTest, TheConfirmationAnswersHoweverItsPopupCloses) {
    using End = std::function<void(ConfirmationPopupProvider&, PopupController&,
                                   platform::task::CancellationTokenSource&)>;
    // mode names the button that answers true. end receives the view, the popup controller and the
    // token source, and each case uses just one of them to finish the question.
    struct Case {
        const char* name;
        ConfirmButtonMode mode;
        End end;
        bool answer;
    };
    // Only a press on the button named by the mode gives true: the same left press answers false
    // with Right and true with Left. Every ending without an answer button counts as a no.
    const Case cases[] = {
        {"right answers true with Right", ConfirmButtonMode::Right,
         [](auto& view, auto&, auto&) { view.Right()->Button()->Press(); }, true},
        {"left answers false with Right", ConfirmButtonMode::Right,
         [](auto& view, auto&, auto&) { view.Left()->Button()->Press(); }, false},
        {"left answers true with Left", ConfirmButtonMode::Left,
         [](auto& view, auto&, auto&) { view.Left()->Button()->Press(); }, true},
        {"a cancelled token", ConfirmButtonMode::Left, [](auto&, auto&, auto& source) { source.Cancel(); },
         false},
        {"the template's close button", ConfirmButtonMode::Left,
         [](auto& view, auto&, auto&) { view.CloseButton()->Press(); }, false},
        {"closing every popup", ConfirmButtonMode::Left,
         [](auto&, auto& popups, auto&) { popups.CloseAllPopups(); }, false},
        {"the view destroyed with its scene", ConfirmButtonMode::Left,
         [](auto& view, auto&, auto&) { platform::engine::Destroy(view.Owner()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::task::CancellationTokenSource source;
        ConfirmationPopupController controller(popups_);
        auto answer = controller.Show(c.mode, "Question", "AuthorizationPopup_Confirmation", source.Token());
        ConfirmationPopupProvider* view = nullptr;
        ASSERT_TRUE(popups_.TryGetPopupOfType(view));
        EXPECT_EQ(view->Owner().Parent(), roots_.PopupRootOverResources());
        // The buttons carry their answers before anything is pressed: in Left mode the left one
        // holds true and the right one false.
        EXPECT_EQ(view->Left()->Value(), c.mode == ConfirmButtonMode::Left);
        EXPECT_EQ(view->Right()->Value(), c.mode == ConfirmButtonMode::Right);
        FinishAnimations();
        // The view may be destroyed by this call, so nothing below touches it.
        c.end(*view, popups_, source);
        // One frame is allowed for endings that are noticed only when the next frame runs.
        RunFrames(1);
        // Asserted rather than expected, so that GetResult is read only from a completed task.
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.GetResult(), c.answer);
        ExpectAllClosed();
    }
}

TEST_F(CommonPopupsTest, TheAnswerButtonsShowWhatTheyAnswer) {
    ConfirmationPopupController controller(popups_);
    auto answer = controller.Show(ConfirmButtonMode::Right, "Question", "Question");
    ConfirmationPopupProvider* view = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(view));
    const auto label = [](ConfirmButton& button) {
        return button.Owner().FindChild("Label")->GetComponent<tobrins::common::UILocale>()->LocalizedValue();
    };
    // Right is the confirming side here, so its label is the positive one and the left button gets
    // the refusal.
    EXPECT_EQ(label(*view->Right()), "OK");
    EXPECT_EQ(label(*view->Left()), "No");
}

TEST_F(CommonPopupsTest, AConfirmationKeyTakesItsSuffixOnlyWhenTheTableKnowsIt) {
    // The suffix is appended first and the result looked up: "Question_gift7" is a known key and
    // is used, "Question_gift8" is not, so the plain key comes back. The default description falls
    // back in the same way.
    EXPECT_EQ(ConfirmationPopupController::GetLocalizationToken("Question", "_gift7"), "Question_gift7");
    EXPECT_EQ(ConfirmationPopupController::GetLocalizationToken("Question", "_gift8"), "Question");
    EXPECT_EQ(ConfirmationPopupController::GetLocalizationToken(
                  ConfirmationPopupController::DefaultDescription, "_promo"),
              ConfirmationPopupController::DefaultDescription);
}

TEST_F(CommonPopupsTest, ACommonPopupWithoutATemplateEndsAtOnce) {
    // Leaves the callback without a template for any type, so both shows below fail to open a
    // view.
    table_.clear();
    ConfirmationPopupController confirmation(popups_);
    auto answer = confirmation.Show(ConfirmButtonMode::Left, "Question", "Question");
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.GetResult());
    BasicPopupController basic(popups_);
    EXPECT_TRUE(basic.Show().IsCompleted());
    // Checked without running animations: a show that fails must not leave input blocked, not even
    // for a frame.
    EXPECT_EQ(blocker_.Count(), 0);
}

}  // namespace
}  // namespace tobrins::ui::popup::commonpopups
