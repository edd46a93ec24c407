/*
 * Builds the interface's root objects in an engine scene and checks the tree they form, then the
 * two counted covers in it: the input blocker and the blackout. A cover test puts a service on top
 * of the provider, raises and lowers the cover through that service, and reads the effect back
 * from the provider's roots. Service and test share no state except those scene objects and the
 * blocker's stream. Register and Unregister are meant to pair up, and surplus Unregister calls are
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "field/view/WorldUIRoot.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRaycaster.h"
#include "tutorial/view/TutorialView.h"
#include "ui/root/UIBlackoutRoot.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/root/UIBlockerRoot.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui {
namespace {

using platform::engine::GameObject;

class UIRootsTest : public platform::engine::testing::EngineTest {
protected:
    // The base class is constructed first, so scenes is ready when this initializer runs. Each
    // test gets a fixture of its own, so no count or active flag carries over from another test.
    UIProvider& provider_ = UIProvider::Build(scenes->PersistentScene().CreateGameObject("UIProvider"));
};

TEST_F(UIRootsTest, TheProviderHoldsEveryRootUnderItsCanvas) {
    ASSERT_NE(provider_.Canvas(), nullptr);
    const std::vector<GameObject*> roots{provider_.PopupRoots(),
                                         provider_.WindowRoot(),
                                         provider_.TutorialWorldRoot(),
                                         provider_.ResourceRoot(),
                                         provider_.BottomPanelRoot(),
                                         provider_.EmitterRoot(),
                                         provider_.LoadingRoot(),
                                         provider_.InputEventsListener(),
                                         &provider_.TutorialView()->Owner(),
                                         provider_.PauseRoot(),
                                         &provider_.WorldUIRoot()->Owner(),
                                         &provider_.UIBlockerRoot()->Owner(),
                                         &provider_.UIBlackoutRoot()->Owner()};
    for (GameObject* root : roots) {
        // A null root has to end the test, since the next line dereferences it. A wrong parent
        // only records a failure, so one run names every misplaced root.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Parent(), &provider_.Owner()) << root->Name();
    }
    ASSERT_NE(provider_.WorldUIRoot()->StaticRoot(), nullptr);
    ASSERT_NE(provider_.WorldUIRoot()->DynamicRoot(), nullptr);
    // Nothing covers the game until someone raises a cover.
    EXPECT_FALSE(provider_.UIBlockerRoot()->Root()->ActiveSelf());
    EXPECT_FALSE(provider_.UIBlackoutRoot()->Root()->ActiveSelf());
}

// Every Register and Unregister says whether the blocker is up, also when nothing changed; extra
// lowerings leave it at zero.
TEST_F(UIRootsTest, TheBlockerCountsItsCallersAndPublishesEveryChange) {
    UIBlockerService blocker(provider_);
    std::vector<bool> published;
    auto subscription =
        blocker.UpdateStream().Subscribe([&published](bool value) { published.push_back(value); });
    GameObject& root = *provider_.UIBlockerRoot()->Root();

    blocker.Register();
    blocker.Register();
    blocker.Unregister();
    // The count went 1, 2, 1, never back to zero, so all three calls publish true although only
    // the first one switched the root on.
    EXPECT_EQ(published, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(blocker.IsBlocked());
    EXPECT_TRUE(root.ActiveSelf());

    // The first of these calls takes the count from 1 to 0 and the second finds it at 0 already.
    // Both publish false.
    blocker.Unregister();
    blocker.Unregister();
    EXPECT_EQ(published, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(blocker.IsBlocked());
    EXPECT_EQ(blocker.Count(), 0);
    EXPECT_FALSE(root.ActiveSelf());

    // Had the extra lowering taken the count to -1, this raise would only bring it back to 0 and
    // the screen would stay open to touches.
    blocker.Register();
    EXPECT_TRUE(blocker.IsBlocked()) << "one raise after the extra lowerings blocks again";
}

// While up, the blocker takes the touches the screens under it would have got.
TEST_F(UIRootsTest, TheRaisedBlockerCatchesTouchesOverTheWholeScreen) {
    UIBlockerService blocker(provider_);
    const platform::ui::Vector2 corner{5.0f, 5.0f};
    // The empty result before the raise shows that nothing else lies under this point, so the hit
    // below can only come from the blocker. A point near the screen's edge also fails a blocker
    // that covers just the middle.
    EXPECT_TRUE(platform::ui::UiRaycaster::RaycastAll(corner).empty());
    blocker.Register();
    const auto hits = platform::ui::UiRaycaster::RaycastAll(corner);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, provider_.UIBlockerRoot()->Root());
}

TEST_F(UIRootsTest, TheBlackoutHidesTheLevelViewWhenItsLastCallerLowersIt) {
    UIBlackoutService blackout(provider_);
    UIBlackoutRoot& cover = *provider_.UIBlackoutRoot();
    blackout.Register();
    // The level view is asked for between two raises, at a count of 1, and belongs to the cover as
    // a whole, not to the caller that asked. It therefore survives the first Unregister, from 2 to
    // 1, and goes with the second.
    blackout.SetAsLevel(true);
    blackout.Register();
    EXPECT_TRUE(cover.Root()->ActiveSelf());
    EXPECT_TRUE(cover.LevelHolder()->ActiveSelf());

    blackout.Unregister();
    EXPECT_TRUE(cover.LevelHolder()->ActiveSelf()) << "still one caller";
    blackout.Unregister();
    blackout.Unregister();
    EXPECT_FALSE(cover.Root()->ActiveSelf());
    EXPECT_FALSE(cover.LevelHolder()->ActiveSelf());

    // The request for the level view ended with the last lowering. A caller that wants it again
    // must call SetAsLevel after raising the cover anew.
    blackout.Register();
    EXPECT_TRUE(cover.Root()->ActiveSelf());
    EXPECT_FALSE(cover.LevelHolder()->ActiveSelf());

    blackout.ShowWaitingImage();
    EXPECT_TRUE(cover.WaitingImage()->ActiveSelf());
    blackout.HideWaitingImage();
    EXPECT_FALSE(cover.WaitingImage()->ActiveSelf());
}

TEST_F(UIRootsTest, PaintingTheBlackoutOpaqueHandsBackWhatRestoresItsColour) {
    UIBlackoutService blackout(provider_);
    platform::ui::Image& image = *provider_.UIBlackoutRoot()->Image();
    image.SetColor(platform::ui::Color{0.1f, 0.2f, 0.3f, 0.5f});

    // Only the alpha changes, from 0.5 to 1.0, while red, green and blue stay as they were. The
    // count stays at 0, so painting is no raise and its caller owes no Unregister, only a call to
    // the returned function.
    const auto restore = blackout.PaintOpaqueBlack();
    EXPECT_EQ(image.GetColor(), (platform::ui::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(blackout.Count(), 0);
    restore();
    EXPECT_EQ(image.GetColor(), (platform::ui::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    // The returned function keeps the colour read at painting time, so a second call brings back
    // alpha 0.5 even after another colour was set in between.
    image.SetColor(platform::ui::Color{0.0f, 0.0f, 0.0f, 0.9f});
    restore();
    EXPECT_EQ(image.GetColor(), (platform::ui::Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

}  // namespace
}  // namespace tobrins::ui
