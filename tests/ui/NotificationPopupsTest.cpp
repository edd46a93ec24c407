/*
 * Takes three popups through a full life each: a controller shows the popup, the test presses a
 * button on the live view, and a subscription on the result of Show tells what the caller hears.
 * Answers holds that path for the two popups whose stream carries a bool, and the tests feed it
 * one button per row. The tracking popup's stream carries no value, so its test walks the same
 * path by hand and counts. All controllers work on the fixture's one popups_, so a popup has to be
 * gone before the next row starts.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/idfa/IDFAPopupController.h"
#include "ui/popup/idfa/IdfaPopupProvider.h"
#include "ui/popup/notifications/NotificationsInstructionsController.h"
#include "ui/popup/notifications/NotificationsInstructionsProvider.h"
#include "ui/popup/notifications/NotificationsPermissionController.h"
#include "ui/popup/notifications/NotificationsPermissionProvider.h"

namespace tobrins::ui::popup::notifications {
namespace {

class NotificationPopupsTest : public testsupport::UiFrameworkTest {
protected:
    NotificationPopupsTest() {
        startup::PopupViewTemplates::Register(templates_);
        Table<NotificationsPermissionProvider>();
        Table<NotificationsInstructionsProvider>();
        Table<idfa::IdfaPopupProvider>();
    }
    // Disposed in the destructor body, while factory_ and the inherited roots_ and blocker_ that
    // popups_ was built from still exist.
    ~NotificationPopupsTest() override { popups_.Dispose(); }

    // Opens a popup through its controller, presses one button, then the same button again while
    // the popup scales out: the answers its stream gave.
    template <typename Controller, typename View>
    std::vector<bool> Answers(const std::function<platform::ui::Button*(View&)>& button) {
        Controller controller(popups_);
        auto shown = controller.Show();
        RunFrames(1);
        EXPECT_TRUE(shown.IsCompleted());
        std::vector<bool> answers;
        // Declared after answers and so destroyed before it: the callback writes through a
        // reference to that vector.
        auto subscription =
            shown.GetResult().Subscribe([&answers](const bool& value) { answers.push_back(value); });
        View* view = controller.Popup();
        EXPECT_NE(view, nullptr);
        // EXPECT_NE does not leave the function, and ASSERT_NE cannot be used in one that returns
        // a value. The empty vector returned here also fails the caller's comparison.
        if (view == nullptr) {
            return answers;
        }
        platform::ui::Button* pressed = button(*view);
        EXPECT_TRUE(pressed->Press());
        // Two frames leave the closing animation unfinished, so the button can still be pressed a
        // second time.
        RunFrames(2);
        EXPECT_FALSE(pressed->Press()) << "a second tap while it scales out reports nothing";
        FinishAnimations();
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
        return answers;
    }

    // Passed to the constructor of popups_, so it has to stay declared before it.
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

TEST_F(NotificationPopupsTest, ThePermissionPopupAnswersOnceWithItsFirstButton) {
    using View = NotificationsPermissionProvider;
    struct Case {
        const char* name;
        std::function<platform::ui::Button*(View&)> button;
        bool answer;
    };
    const Case cases[] = {
        {"yes", [](View& view) { return view.YesButton(); }, true},
        {"no", [](View& view) { return view.NoButton(); }, false},
        {"close", [](View& view) { return view.CloseButton(); }, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The inner parentheses keep the comma between the template arguments from splitting the
        // macro's arguments. The expected vector has one element, so {true, true} from a second
        // answer fails just as an empty one does.
        EXPECT_EQ((Answers<NotificationsPermissionController, View>(row.button)),
                  std::vector<bool>{row.answer});
    }
}

TEST_F(NotificationPopupsTest, TheInstructionsPopupAnswersOnceAndShowsTheInstructions) {
    using View = NotificationsInstructionsProvider;
    struct Case {
        const char* name;
        std::function<platform::ui::Button*(View&)> button;
        bool answer;
    };
    const Case cases[] = {
        {"ok", [](View& view) { return view.OkButton(); }, true},
        {"close", [](View& view) { return view.CloseButton(); }, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The text is checked inside the button picker because that is where the test gets the
        // live view; by the time Answers returns, the popup has closed.
        EXPECT_EQ((Answers<NotificationsInstructionsController, View>([&row](View& view) {
                      EXPECT_EQ(view.InstructionsText()->Token, "NotificationPopupAndroid_Description");
                      return row.button(view);
                  })),
                  std::vector<bool>{row.answer});
    }
}

TEST_F(NotificationPopupsTest, TheTrackingPopupTellsItsCallerWhenItCloses) {
    idfa::IDFAPopupController controller(popups_);
    auto shown = controller.Show();
    RunFrames(1);
    ASSERT_TRUE(shown.IsCompleted());
    int closes = 0;
    auto subscription = shown.GetResult().Subscribe([&closes] { ++closes; });
    ASSERT_NE(controller.Popup(), nullptr);
    EXPECT_EQ(closes, 0);

    ASSERT_TRUE(controller.Popup()->CloseButton()->Press());
    // Counted before FinishAnimations: the caller is told at the press, not when the popup has
    // finished closing.
    EXPECT_EQ(closes, 1);
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

}  // namespace
}  // namespace tobrins::ui::popup::notifications
