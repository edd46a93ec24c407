#include "ui/popup/PopupController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/ICloseConfirmation.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui::popup {
namespace {

using platform::engine::GameObject;

// Three stand-in views, one per layer, named as the real popups of those layers are.
template <const char* Name>
class ManagerTestPopup : public BasePopupProvider {
public:
    // One name serves as view type and as template key. Each name also makes a C++ type of its
    // own, which is what lookups and announcements by type tell apart.
    static constexpr std::string_view ViewType = Name;
    static constexpr std::string_view TemplateKey = Name;
    static void Build(GameObject& root) {
        BuildFrame(root, 0.3f);
        root.AddComponent<ManagerTestPopup>();
    }
};
// Named arrays, because a string literal cannot be a template argument. The layer is chosen from
// these texts, so a changed name can move a popup to another root.
constexpr char kUnder[] = "BasicPopupProvider";
constexpr char kOver[] = "ConfirmationPopupProvider";
constexpr char kOverLoading[] = "InfoPopupProvider";
// The manager opens this name without scaling it in, though the view is built like the others.
constexpr char kUnanimated[] = "VudovoravEndPopup";
using UnderPopup = ManagerTestPopup<kUnder>;
using OverPopup = ManagerTestPopup<kOver>;
using OverLoadingPopup = ManagerTestPopup<kOverLoading>;
using UnanimatedPopup = ManagerTestPopup<kUnanimated>;

// A confirmation whose answer the test gives.
class ManagerTestConfirmation final : public ICloseConfirmation {
public:
    // Answers at once with a finished task and ignores the token; a test may change the answer
    // between two presses.
    platform::task::Task<bool> Confirm(platform::task::CancellationToken) override {
        ++asked;
        return platform::task::Task<bool>::FromResult(answer);
    }
    bool answer = false;
    int asked = 0;
};

class PopupControllerTest : public testsupport::UiFrameworkTest {
protected:
    // The subscriptions start before a popup can be shown, so the tests miss no announcement.
    PopupControllerTest() {
        Register<UnderPopup>();
        Register<OverPopup>();
        Register<OverLoadingPopup>();
        Register<UnanimatedPopup>();
        hides_ =
            popups_.PopupHideStream().Subscribe([this](std::type_index type) { hidden_.push_back(type); });
        shows_ =
            popups_.PopupShowStream().Subscribe([this](std::type_index type) { shown_.push_back(type); });
    }
    // Runs even when a test has already disposed the manager, so a second Dispose has to be
    // harmless. The vectors still exist here to take the hides it announces.
    ~PopupControllerTest() override { popups_.Dispose(); }

    template <typename View>
    void Register() {
        // A show needs both steps: the builder under its key, and the table entry that leads from
        // the view type to that key.
        templates_.Register(std::string(View::TemplateKey), &View::Build);
        Table<View>();
    }
    template <typename View>
    View* Show() {
        // The task has to be done without a frame having run. Its result is null when nothing
        // could be opened.
        auto shown = popups_.ShowPopupOfType<View>();
        EXPECT_TRUE(shown.IsCompleted());
        return shown.GetResult();
    }
    static float ScaleOf(const BasePopupProvider& popup) {
        return popup.ContentRoot()->GetTransform().localScale.x;
    }

    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::vector<std::type_index> shown_;
    std::vector<std::type_index> hidden_;
    // Declared below the vectors their callbacks write to, so the subscriptions are destroyed
    // before them.
    platform::reactive::Disposable hides_;
    platform::reactive::Disposable shows_;
};

// A popup blocks input while it scales in, stays listed while it scales out, and is destroyed and
// announced as the type asked for once it is gone; the blocker ends at zero.
TEST_F(PopupControllerTest, APopupScalesInAndOutWithTheBlockerCountedBackToZero) {
    UnderPopup* popup = Show<UnderPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(blocker_.Count(), 1);
    EXPECT_EQ(ScaleOf(*popup), 0.0f);
    EXPECT_EQ(shown_, std::vector<std::type_index>{typeid(UnderPopup)});
    FinishAnimations();
    EXPECT_EQ(blocker_.Count(), 0);
    EXPECT_EQ(ScaleOf(*popup), 1.0f);

    // After the closing only this weak pointer may be looked at, since popup then points at
    // something already destroyed.
    std::weak_ptr<GameObject> object = popup->Owner().Weak();
    popup->Close();
    EXPECT_TRUE(popups_.IsAnyPopupOpen()) << "listed while it scales out";
    EXPECT_TRUE(hidden_.empty());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    EXPECT_EQ(hidden_, std::vector<std::type_index>{typeid(UnderPopup)});
    // Something may still hold the object for a while, so one that is destroyed but not yet freed
    // counts as gone too.
    EXPECT_TRUE(object.expired() || object.lock()->IsDestroyed());
    EXPECT_EQ(blocker_.Count(), 0);
}

TEST_F(PopupControllerTest, EachPopupOpensOnTheLayerOfItsType) {
    struct Case {
        const char* name;
        // A plain function pointer filled by captureless lambdas: the view type is a template
        // argument and cannot itself be stored as a value in the table.
        BasePopupProvider* (*show)(PopupController&);
        GameObject* (UIProvider::*root)() const;
        PopupRootType layer;
    };
    const Case cases[] = {
        {"under the resources",
         [](PopupController& p) -> BasePopupProvider* { return p.ShowPopupOfType<UnderPopup>().GetResult(); },
         &UIProvider::PopupRootUnderResources, PopupRootType::UnderResource},
        {"over the resources",
         [](PopupController& p) -> BasePopupProvider* { return p.ShowPopupOfType<OverPopup>().GetResult(); },
         &UIProvider::PopupRootOverResources, PopupRootType::OverResource},
        {"over the loading screen",
         [](PopupController& p) -> BasePopupProvider* {
             return p.ShowPopupOfType<OverLoadingPopup>().GetResult();
         },
         &UIProvider::PopupRootOverLoading, PopupRootType::OverLoading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BasePopupProvider* popup = c.show(popups_);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Owner().Parent(), (roots_.*c.root)());
        // Closed before the next case, because an open popup can be moved to another root by one
        // that opens over it.
        popup->Close();
        FinishAnimations();
    }
    EXPECT_EQ(PopupController::GetRootType(kOver), PopupRootType::OverResource);
    EXPECT_EQ(PopupController::GetRootType(kOverLoading), PopupRootType::OverLoading);
    // A name with no layer of its own falls back to the one under the resources.
    EXPECT_EQ(PopupController::GetRootType("AnyOtherPopup"), PopupRootType::UnderResource);
}

// A popup of a lower layer opening over one of the upper layer takes that one below the resource
// bar with it; closing it gives the upper one its place back.
TEST_F(PopupControllerTest, APopupOverTheResourcesGoesUnderThemWhileALowerPopupIsOnTop) {
    // The order of the two shows matters: the upper popup has to be open already when the lower
    // one comes.
    OverPopup* over = Show<OverPopup>();
    UnderPopup* under = Show<UnderPopup>();
    ASSERT_NE(over, nullptr);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(over->Owner().Parent(), roots_.PopupRootUnderResources());
    under->Close();
    FinishAnimations();
    EXPECT_EQ(over->Owner().Parent(), roots_.PopupRootOverResources());
}

TEST_F(PopupControllerTest, PopupsOfOneTypeStackAndAreFoundAndClosedTogether) {
    UnderPopup* first = Show<UnderPopup>();
    UnderPopup* second = Show<UnderPopup>();
    Show<OverPopup>();
    UnderPopup* found = nullptr;
    EXPECT_TRUE(popups_.TryGetPopupOfType(found));
    // The lookup gives the oldest popup of the type, not the newest.
    EXPECT_EQ(found, first);
    // Asking for the base type matches as well, so the check accepts derived views and not just
    // the exact type.
    EXPECT_TRUE(popups_.IsPopupOpenedOfType<BasePopupProvider>());
    EXPECT_NE(popups_.LastOpenedPopup(), second);
    popups_.CloseAllOfType<UnderPopup>();
    FinishAnimations();
    EXPECT_EQ(popups_.OpenedPopups(), std::vector<std::type_index>{typeid(OverPopup)});
}

// Nothing opens without a template: the type is named in the log, the blocker is lowered again and
// no show is announced.
TEST_F(PopupControllerTest, APopupWithoutATemplateIsLoggedAndLeavesTheBlockerDown) {
    // Two ways to fail: here the view type leads to no template, below it leads to a builder that
    // throws. Both have to end in a null result, without the exception reaching the caller.
    table_.erase(std::string(kUnder));
    EXPECT_EQ(Show<UnderPopup>(), nullptr);
    templates_.Register("Broken", [](GameObject&) { throw std::runtime_error("broken template"); });
    table_[std::string(kOver)] = "Broken";
    EXPECT_EQ(Show<OverPopup>(), nullptr);
    EXPECT_TRUE(log_.Contains(kUnder, platform::log::LogLevel::Error));
    EXPECT_TRUE(log_.Contains(kOver, platform::log::LogLevel::Error));
    EXPECT_EQ(blocker_.Count(), 0);
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    EXPECT_TRUE(shown_.empty());
}

TEST_F(PopupControllerTest, AnUnanimatedPopupFreesInputAtOnceAndStillScalesOut) {
    UnanimatedPopup* popup = Show<UnanimatedPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(blocker_.Count(), 0);
    EXPECT_EQ(ScaleOf(*popup), 1.0f);
    popup->Close();
    // Only the opening skips its animation, so a few frames into the closing the scale has to be
    // below 1.
    RunFrames(3);
    EXPECT_LT(ScaleOf(*popup), 1.0f);
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

// CloseAll and AwaitAllPopupsClose wait for the last closing animation; a dispose in the middle of
// an opening gives the input back and removes everything at once.
TEST_F(PopupControllerTest, ClosingEverythingWaitsForTheAnimationsAndDisposingEndsThemAtOnce) {
    Show<UnderPopup>();
    Show<OverPopup>();
    // Both openings are played out first, so the tasks below wait for closing animations alone.
    FinishAnimations();
    auto closed = popups_.CloseAll();
    auto allClosed = popups_.AwaitAllPopupsClose();
    RunFrames(3);
    EXPECT_FALSE(closed.IsCompleted());
    EXPECT_FALSE(allClosed.IsCompleted());
    FinishAnimations();
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_TRUE(allClosed.IsCompleted());

    Show<UnderPopup>();
    Show<OverLoadingPopup>();
    // One count for each popup that is still scaling in; Dispose has to give back both.
    EXPECT_EQ(blocker_.Count(), 2);
    popups_.Dispose();
    EXPECT_EQ(blocker_.Count(), 0);
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    // Two hides from CloseAll and two from Dispose, which announces the popups it removes although
    // it plays no closing for them.
    EXPECT_EQ(hidden_.size(), 4u);
    // A show after the dispose leaves nothing open.
    EXPECT_EQ(Show<UnderPopup>(), nullptr);
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    EXPECT_EQ(blocker_.Count(), 0);
}

TEST_F(PopupControllerTest, TheCloseButtonAsksTheConfirmationFirst) {
    UnderPopup* popup = Show<UnderPopup>();
    FinishAnimations();
    auto confirmation = std::make_shared<ManagerTestConfirmation>();
    popup->SetCloseConfirmation(confirmation);
    ASSERT_TRUE(popup->CloseButton()->Press());
    EXPECT_EQ(confirmation->asked, 1);
    FinishAnimations();
    ASSERT_TRUE(popups_.IsAnyPopupOpen()) << "a false answer keeps the popup";
    // A refused close has to leave the controls usable, since the second press goes through the
    // same button.
    EXPECT_TRUE(platform::ui::CanvasGroup::AllowsInteraction(*popup->CloseButton()->Owner().Parent()));

    confirmation->answer = true;
    ASSERT_TRUE(popup->CloseButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(PopupControllerTest, APopupAskedForLaterIsFoundInTheFrameItOpens) {
    // Asked for while nothing is open, so the task has to stay pending through empty frames. One
    // frame after the show is enough to complete it; it does not wait for the opening to be played
    // out.
    auto found = popups_.TryGetPopupOfTypeAsync<OverPopup>();
    RunFrames(2);
    EXPECT_FALSE(found.IsCompleted());
    OverPopup* popup = Show<OverPopup>();
    RunFrames(1);
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_EQ(found.GetResult(), popup);
}

}  // namespace
}  // namespace tobrins::ui::popup
