/*
 * Runs small animated views frame by frame and reads back the scale or position of their
 * rectangles; the last test reads the texts of a popup instead. Each view is built under a root of
 * the UI fixture, gets its component, and has its public fields filled before the first frame
 * runs. The help window tests share a helper that starts the animation and follows it to its end.
 * Expected values are taken at the start, midway or after more frames than the animation needs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/ConesCurrentLevelTween.h"
#include "ui/common/ConesHelpWindowTween.h"
#include "ui/common/GenericHelpWindow.h"
#include "ui/common/MagicLevelWindowHelp.h"
#include "ui/common/ScaleOnShow.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelProvider.h"

namespace tobrins::ui::common {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;
using platform::ui::RectTransform;

class SmallViewBehavioursTest : public testsupport::UiFrameworkTest {
protected:
    // The name serves the failure messages, which print the owner's name to tell which rectangle
    // broke an expectation.
    RectTransform* Part(GameObject& view, const std::string& name) {
        return &RectTransform::Of(view.CreateChild(name));
    }
    // Reads x because its sign tells a mirrored arrow (-1) from a plain one (1).
    static float ScaleX(const RectTransform* rect) { return rect->Owner().GetTransform().localScale.x; }

    // Runs the animation to its end, checking on every frame that the rectangles grow in their
    // order: the ones already grown are always a leading part of it.
    void ExpectRevealInOrder(HelpWindowAnimation& animation, const std::vector<RectTransform*>& order) {
        // Starting must collapse the listed rectangles at once: their zero scale is checked before
        // a frame has run, and the order check below counts whatever is not zero as grown.
        animation.StartAnimation();
        for (const RectTransform* rect : order) {
            EXPECT_EQ(ScaleX(rect), 0.0f);
        }
        // The limit of 600 frames keeps an animation that never finishes from hanging the test; it
        // then fails at the expectation after the loop.
        for (int frame = 0; frame < 600 && animation.IsAnimating(); ++frame) {
            RunFrames(1);
            bool reachedAnUngrown = false;
            for (const RectTransform* rect : order) {
                // Compared with zero rather than tested for being positive, since a reverted arrow
                // grows towards -1.
                const bool grown = ScaleX(rect) != 0.0f;
                // With scales 1, 0.3, 0 the frame passes. With 1, 0, 0.3 the second rectangle sets
                // the flag and the third, already grown, fails.
                EXPECT_FALSE(grown && reachedAnUngrown)
                    << rect->Owner().Name() << " grew before the one above it";
                reachedAnUngrown = reachedAnUngrown || !grown;
            }
        }
        EXPECT_FALSE(animation.IsAnimating());
    }
};

TEST_F(SmallViewBehavioursTest, TheHelpWindowsRevealTheirPicturesInTheirOrder) {
    GameObject& view = roots_.WindowRoot()->CreateChild("MagicHelp");
    auto& help = view.AddComponent<MagicLevelWindowHelp>();
    help.object1 = Part(view, "o1");
    help.object2 = Part(view, "o2");
    help.object3 = Part(view, "o3");
    help.object4 = Part(view, "o4");
    help.arrow1 = Part(view, "a1");
    help.arrow2 = Part(view, "a2");
    help.arrowReverted1 = Part(view, "r1");
    help.AnimationDelay = 0.05;
    help.AnimationTime = 0.1;
    // The list is the expected order, not the order of the fields: an arrow stands between every
    // two pictures, and the reverted one leads from the second picture to the third.
    ExpectRevealInOrder(help, {help.object1, help.arrow1, help.object2, help.arrowReverted1, help.object3,
                               help.arrow2, help.object4});
    // The helper tells zero from not zero and no more, so the final sizes need checks of their
    // own.
    EXPECT_FLOAT_EQ(ScaleX(help.object4), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(help.arrowReverted1), -1.0f) << "the reverted arrow is mirrored";
}

TEST_F(SmallViewBehavioursTest, TheConesHelpShowsThePremiumPartOnlyWhenAskedFor) {
    for (const bool premium : {false, true}) {
        SCOPED_TRACE(premium);
        GameObject& view = roots_.WindowRoot()->CreateChild("ConesHelp");
        auto& help = view.AddComponent<ConesHelpWindowTween>();
        help.object1 = Part(view, "o1");
        help.object2 = Part(view, "o2");
        help.object3 = Part(view, "o3");
        help.object4 = Part(view, "o4");
        // The fifth picture and the second reverted arrow are assigned in both rounds, so that the
        // round without premium can check that they stay hidden.
        help.object5 = Part(view, "o5");
        help.arrow1 = Part(view, "a1");
        help.arrow2 = Part(view, "a2");
        help.arrowReverted1 = Part(view, "r1");
        help.arrowReverted2 = Part(view, "r2");
        help.AnimationTime = 0.1;
        // The choice is made after the parts are assigned and before the helper starts the
        // animation.
        help.Initialize(premium);
        std::vector<RectTransform*> order{help.object1, help.arrow1, help.object2, help.arrowReverted1,
                                          help.object3, help.arrow2, help.object4};
        if (premium) {
            order.push_back(help.arrowReverted2);
            order.push_back(help.object5);
        }
        ExpectRevealInOrder(help, order);
        // Without premium the two extra parts must end at scale 0. They are not in the order list
        // then, so the helper has not looked at them.
        EXPECT_FLOAT_EQ(ScaleX(help.object5), premium ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(ScaleX(help.arrowReverted2), premium ? -1.0f : 0.0f);
    }
}

TEST_F(SmallViewBehavioursTest, AHelpViewHiddenMidwayShowsEveryPictureWhole) {
    GameObject& view = roots_.WindowRoot()->CreateChild("Help");
    auto& help = view.AddComponent<GenericHelpWindow>();
    help.object1 = Part(view, "o1");
    help.object2 = Part(view, "o2");
    help.object3 = Part(view, "o3");
    help.arrow1 = Part(view, "a1");
    help.arrow2 = Part(view, "a2");
    help.StartDelay = 0.2;
    help.StartAnimation();
    RunFrames(20);
    // Guards the premise of the test: if the animation had already ended after 20 frames, hiding
    // the view would interrupt nothing and the checks below would prove little.
    ASSERT_TRUE(help.IsAnimating());
    // Hiding must both stop the animation and bring the parts to full scale, including those that
    // had not begun to grow.
    view.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(help.IsAnimating());
    for (const RectTransform* rect : {help.object1, help.object2, help.object3, help.arrow1, help.arrow2}) {
        EXPECT_FLOAT_EQ(ScaleX(rect), 1.0f) << rect->Owner().Name();
    }
}

TEST_F(SmallViewBehavioursTest, ScaleOnShowGrowsEachTimeItsViewIsShownAndStopsWithIt) {
    GameObject& view = roots_.WindowRoot()->CreateChild("Badge");
    RectTransform* rect = Part(view, "Icon");
    auto& scale = view.AddComponent<ScaleOnShow>();
    scale.Rect = rect;
    scale.StartScale = 0.2f;
    scale.EndScale = 1.0f;
    scale.Time = 0.2f;
    scale.Delay = 0.1f;
    RunFrames(1);
    // The first frame falls within the delay of 0.1, so the icon stands exactly at its start
    // scale.
    EXPECT_FLOAT_EQ(ScaleX(rect), 0.2f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(ScaleX(rect), 1.0f);

    view.SetActive(false);
    RunFrames(2);
    view.SetActive(true);
    RunFrames(1);
    // The bound lies between the start scale 0.2 and the end scale 1. Had showing the view not
    // restarted the animation, the icon would still be at 1.
    EXPECT_LT(ScaleX(rect), 0.5f) << "not played again on showing";
    RunFrames(60);
    EXPECT_FLOAT_EQ(ScaleX(rect), 1.0f);
}

TEST_F(SmallViewBehavioursTest, TheConesLevelMarkerMovesFromItsStartToItsEnd) {
    GameObject& view = roots_.WindowRoot()->CreateChild("Cones");
    RectTransform* rect = Part(view, "Marker");
    auto& move = view.AddComponent<ConesCurrentLevelTween>();
    move.Rect = rect;
    move.StartPosition = {0.0f, -100.0f};
    move.EndPosition = {40.0f, 60.0f};
    RunFrames(1);
    // On the way from -100 to 60, y reaches zero after 100 of 160 units, so a negative value shows
    // that the marker has not jumped to its end.
    EXPECT_LT(rect->AnchoredPosition().y, 0.0f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 60.0f);
}

TEST_F(SmallViewBehavioursTest, TheMagicLevelPopupShowsTheLevelsAndTheBonusesInWholePercent) {
    InitTable(
        "key;en\n"
        "MagicLevelUpgrade.Header;Level {0} to {1}\n"
        "MagicLevelUpgrade.Master;Master {0}\n"
        "MagicLevelUpgrade.ChestBonus;Chests {0}% to {1}%\n"
        "MagicLevelUpgrade.EventBonus;Events {0}% to {1}%\n",
        "en");
    GameObject& root = roots_.PopupRootOverResources()->CreateChild("Upgrade");
    popup::magiclevel::UpgradeMagicLevelProvider::Build(root);
    auto& popup = *root.GetComponent<popup::magiclevel::UpgradeMagicLevelProvider>();
    // The new level is 5 and the header derives the old one as 5 - 1 = 4. The event bonuses
    // follow, then the chest bonuses, the new value before the old in each pair. 0.375 and 0.125
    // are exact in binary, so times 100 they are true halves and the rounding rule decides.
    popup.SetValue({5, 0.375f, 0.125f, 0.2f, 0.1f});
    EXPECT_EQ(popup.LevelHeader()->LocalizedValue(), "Level 4 to 5");
    EXPECT_EQ(popup.LevelMaster()->LocalizedValue(), "Master 5");
    EXPECT_EQ(popup.ChestBonus()->LocalizedValue(), "Chests 10% to 20%");
    // Halves go to the even neighbour: 12.5 shows 12 and 37.5 shows 38.
    EXPECT_EQ(popup.EventBonus()->LocalizedValue(), "Events 12% to 38%");
}

}  // namespace
}  // namespace tobrins::ui::common
