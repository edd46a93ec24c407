/*
 * Tests the piggy bank element of the game's hud on three levels: the wrapper that turns animation
 * types into animator states, the view that reacts to records and flying gems, and the proxy
 * through which callers reach the view. A record given to SetValue carries the bank's state and
 * also ties the view to the proxy and the emitter target. Gem events then move the button, bubble
 * and full-label layers independently, so the tests read the current state layer by layer.
 * Animations that take time are ended by running frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/piggybank/PiggyBankState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/world/ParticleSystem.h"
#include "ui/WidgetsFixture.h"
#include "ui/common/ProxyTarget.h"
#include "ui/window/gamehud/PiggyBankBubbleShowAnimationEndTrigger.h"
#include "ui/window/gamehud/PiggyBankHudAnimatorWrapper.h"
#include "ui/window/gamehud/PiggyBankHudView.h"
#include "ui/window/gamehud/PiggyBankHudViewProxy.h"

namespace tobrins::ui::window::gamehud {
namespace {

using meta::piggybank::PiggyBankState;
using platform::engine::GameObject;
using Type = PiggyBankHudAnimatorWrapper::AnimationType;
using Layer = PiggyBankHudAnimatorWrapper::AnimationLayer;

class PiggyBankHudTest : public testsupport::WidgetsTest {
protected:
    // The frame after Build gives the new object a chance to start before a test reads or changes
    // it.
    PiggyBankHudView& MakeView() {
        auto& view = PiggyBankHudView::Build(*canvas_, "PiggyBank");
        RunFrames(1);
        return view;
    }

    // The enumerator's value is the animator's layer index; the table test checks that the two
    // agree.
    static std::string StateOn(const PiggyBankHudView& view, Layer layer) {
        return view.Animator()->GetCurrentAnimatorStateInfo(static_cast<int>(layer)).name;
    }

    static bool CanBuyPlaying(const PiggyBankHudView& view) {
        // Starting from "not empty" keeps a view without any effects from counting as playing,
        // which a plain all-of loop would report.
        bool all = !view.CanBuyParticles().empty();
        for (const auto& effect : view.CanBuyParticles()) {
            all = all && effect.Get() != nullptr && effect.Get()->IsPlaying();
        }
        return all;
    }

    // The pointers lead to fixture members, so views made one after another share the same target
    // and proxy, and the latest record decides whom they point to.
    PiggyBankHudView::ViewData Record(PiggyBankState state) {
        PiggyBankHudView::ViewData data;
        data.Emitter = &target_;
        data.Proxy = &proxy_;
        data.State = state;
        return data;
    }

    ui::common::ProxyTarget target_;
    PiggyBankHudViewProxy proxy_;
};

TEST_F(PiggyBankHudTest, TheAnimationTableNamesTwelveStatesOnThreeLayers) {
    platform::engine::animation::Animator animator(PiggyBankHudView::DefaultAnimator(), &animators_);
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        // Any weight other than 1 would do: it makes the 1.0 read back below the wrapper
        // constructor's work and not the animator's default.
        animator.SetLayerWeight(layer, 0.25f);
    }
    PiggyBankHudAnimatorWrapper wrapper(&animator);
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        EXPECT_FLOAT_EQ(animator.GetLayerWeight(layer), 1.0f);
    }

    struct Row {
        Type type;
        const char* state;
        Layer layer;
    };
    // The state carries the enumerator's name in every row but one: ButtonNormal plays "Normal".
    const std::vector<Row> rows = {
        {Type::ButtonGetRubies, "ButtonGetRubies", Layer::Button},
        {Type::ButtonSendRubies, "ButtonSendRubies", Layer::Button},
        {Type::ButtonFull, "ButtonFull", Layer::Button},
        {Type::ButtonNormal, "Normal", Layer::Button},
        {Type::ButtonGetRubiesFull, "ButtonGetRubiesFull", Layer::Button},
        {Type::BubbleShow, "BubbleShow", Layer::Bubble},
        {Type::BubbleHide, "BubbleHide", Layer::Bubble},
        {Type::BubbleNormal, "BubbleNormal", Layer::Bubble},
        {Type::TextFullNormal, "TextFullNormal", Layer::TextFull},
        {Type::TextFullAttention, "TextFullAttention", Layer::TextFull},
        {Type::TextFullShow, "TextFullShow", Layer::TextFull},
        {Type::TextFullHide, "TextFullHide", Layer::TextFull},
    };
    // Equal sizes plus a successful lookup of each row mean the table holds these twelve types and
    // no others.
    ASSERT_EQ(wrapper.AnimationInfoByType().size(), rows.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const auto& info = wrapper.AnimationInfoByType().at(row.type);
        EXPECT_EQ(info.Name, row.state);
        EXPECT_EQ(info.NameHash, platform::engine::animation::Animator::StringToHash(row.state));
        EXPECT_EQ(info.Layout, row.layer);
        EXPECT_EQ(info.LayoutIndex, static_cast<int>(row.layer));
        wrapper.PlayAnimation(row.type, 2.0f, false);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(info.LayoutIndex).name, row.state);
        // The speed is set on the animator as a whole, so it applies to all three layers, not just
        // the one being played.
        EXPECT_DOUBLE_EQ(animator.Speed(), 2.0);
    }

    // A value outside the enum is logged with its number and does not throw.
    wrapper.PlayAnimation(static_cast<Type>(42), 1.0f, false);
    EXPECT_TRUE(log_.Contains("PiggyBankHudAnimatorWrapper> unknown AnimationType 42!"));

    wrapper.Dispose();
    wrapper.PlayAnimation(Type::ButtonFull, 1.0f, true);
    // ButtonGetRubiesFull is the last button row of the table, so layer 0 was left in it. Finding
    // it there still shows that the disposed wrapper did not play ButtonFull.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "ButtonGetRubiesFull");
}

TEST_F(PiggyBankHudTest, AnAnimatorWithoutTheBubbleTriggerIsReported) {
    // auto makes a copy, so clearing the behaviours does not touch what other views are built
    // from.
    auto controller = PiggyBankHudView::DefaultAnimator();
    for (auto& state : controller.layers[1].states) {
        state.behaviours.clear();
    }
    platform::engine::animation::Animator animator(controller, &animators_);
    PiggyBankHudAnimatorWrapper wrapper(&animator);
    // The missing trigger leaves the stream empty and logs a message; the wrapper itself is still
    // constructed.
    EXPECT_FALSE(wrapper.BubbleShowAnimationEndStream().has_value());
    EXPECT_TRUE(log_.Contains("BubbleShow animation doesn't have PiggyBankBubbleShowAnimationEndTrigger!"));
}

TEST_F(PiggyBankHudTest, ARecordShowsTheBanksState) {
    struct Case {
        PiggyBankState state;
        bool canBuy;
        bool full;
    };
    // Buying and being full are separate: CollectingButCanBuy plays the particles while the label
    // stays hidden, and Filled does both.
    for (const Case& c :
         {Case{PiggyBankState::Locked, false, false}, Case{PiggyBankState::Collecting, false, false},
          Case{PiggyBankState::CollectingButCanBuy, true, false}, Case{PiggyBankState::Filled, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new view for each state, checked to be idle first, so the results below come from this
        // record and not from the previous row.
        auto& view = MakeView();
        EXPECT_EQ(StateOn(view, Layer::Button), "Normal");
        EXPECT_FALSE(CanBuyPlaying(view));

        view.SetValue(Record(c.state));
        EXPECT_EQ(CanBuyPlaying(view), c.canBuy);
        EXPECT_EQ(view.TextFullObject()->ActiveSelf(), c.full);
        // A bank that is not full plays TextFullHide explicitly instead of leaving the layer where
        // it was.
        EXPECT_EQ(StateOn(view, Layer::TextFull), c.full ? "TextFullAttention" : "TextFullHide");
        EXPECT_EQ(proxy_.Value(), &view);
        EXPECT_EQ(target_.EmitterTargetTransform(), view.EmitterTargetObject());
        // The reference dies with the object; the frame lets the destruction finish before the
        // next view is built.
        platform::engine::Destroy(view.Owner());
        RunFrames(1);
    }
}

TEST_F(PiggyBankHudTest, AFillingGemShowsTheBubbleOnceAndKeepsItWhileItShows) {
    auto& view = MakeView();
    view.SetValue(Record(PiggyBankState::Collecting));

    view.OnGemsFlyStartDo();
    EXPECT_EQ(StateOn(view, Layer::Bubble), "BubbleHide");
    // The argument says whether this gem fills the bank. With false only the button reacts, and
    // the bubble stays hidden.
    view.OnFirstGemFlyEndDo(false);
    EXPECT_EQ(StateOn(view, Layer::Button), "ButtonGetRubies");
    EXPECT_FALSE(view.BubbleObject()->ActiveSelf());
    EXPECT_FALSE(view.BubbleShowAnimationInProgress());

    view.OnFirstGemFlyEndDo(true);
    EXPECT_EQ(StateOn(view, Layer::Button), "ButtonGetRubiesFull");
    EXPECT_EQ(StateOn(view, Layer::Bubble), "BubbleShow");
    EXPECT_TRUE(view.BubbleObject()->ActiveSelf());
    EXPECT_TRUE(view.BubbleShowAnimationInProgress());
    // The gem alone moves the view from Collecting to Filled, with the label and particles that go
    // with it; no new record is needed.
    EXPECT_EQ(view.State(), PiggyBankState::Filled);
    EXPECT_TRUE(view.TextFullObject()->ActiveSelf());
    EXPECT_TRUE(CanBuyPlaying(view));
    EXPECT_TRUE(view.GemsParticles()->IsPlaying());

    // Another gem while the bubble still shows keeps it up instead of showing it again.
    view.OnFirstGemFlyEndDo(true);
    EXPECT_EQ(StateOn(view, Layer::Bubble), "BubbleNormal");
    // The flag outlasts the BubbleShow state: the layer is already in BubbleNormal here while the
    // show still counts as in progress.
    EXPECT_TRUE(view.BubbleShowAnimationInProgress());
    view.OnGemsFlyStartDo();
    // The same call played BubbleHide at the start of this test; while the show is in progress it
    // leaves the bubble alone.
    EXPECT_EQ(StateOn(view, Layer::Bubble), "BubbleNormal");

    // A gem that does not fill the bank ends the show in progress, which is why the next filling
    // gem plays BubbleShow from the start again.
    view.OnFirstGemFlyEndDo(false);
    view.OnFirstGemFlyEndDo(true);
    EXPECT_EQ(StateOn(view, Layer::Bubble), "BubbleShow");
    // Enough frames for the show to run out by itself: its end clears the flag and puts the layer
    // into BubbleNormal.
    RunFrames(60);
    EXPECT_FALSE(view.BubbleShowAnimationInProgress());
    EXPECT_EQ(StateOn(view, Layer::Bubble), "BubbleNormal");
}

TEST_F(PiggyBankHudTest, TheBreakingAnimationHoldsTheFullLabelBackUntilItEnds) {
    auto& view = MakeView();
    view.SetValue(Record(PiggyBankState::Collecting));

    proxy_.PlayBrokePiggyBankAnimations();
    EXPECT_TRUE(view.IsAnimationBreakingInProgress());
    EXPECT_EQ(StateOn(view, Layer::Button), "ButtonGetRubies");

    // A gem that fills the bank meanwhile does not bring the label up.
    view.OnFirstGemFlyEndDo(true);
    // Even a full record is held back here, although outside the breaking animation it brings the
    // label up at once.
    view.SetValue(Record(PiggyBankState::Filled));
    EXPECT_FALSE(view.TextFullObject()->ActiveSelf());
    RunFrames(30);
    EXPECT_TRUE(view.IsAnimationBreakingInProgress());
    // With the 30 frames above this makes 70: the animation is still running after 30 and over by
    // 70.
    RunFrames(40);
    EXPECT_FALSE(view.IsAnimationBreakingInProgress());
    // The end of the animation does not make up for the record that was held back. The label
    // appears only when another Filled record arrives.
    EXPECT_FALSE(view.TextFullObject()->ActiveSelf());
    EXPECT_EQ(StateOn(view, Layer::TextFull), "TextFullHide");

    view.SetValue(Record(PiggyBankState::Filled));
    EXPECT_TRUE(view.TextFullObject()->ActiveSelf());
    EXPECT_EQ(StateOn(view, Layer::TextFull), "TextFullAttention");
}

TEST_F(PiggyBankHudTest, TheProxyDropsCallsWhileNoViewLives) {
    std::vector<int> landed;
    auto subscription = proxy_.LastGemFlyEnded().Subscribe([&] { landed.push_back(1); });
    EXPECT_TRUE(proxy_.IsDisposed());
    proxy_.OnGemsFlyStartDo();
    proxy_.OnFirstGemFlyEndDo(true);
    proxy_.PlayBrokePiggyBankAnimations();
    // The end of the last gem's flight is published by the proxy itself, so it reaches subscribers
    // even with no view, unlike the three calls before it.
    proxy_.OnLastGemFlyEndDo();
    EXPECT_EQ(landed.size(), 1u);

    auto& view = MakeView();
    view.SetValue(Record(PiggyBankState::Collecting));
    // The record connects the two: until SetValue hands the proxy over, the proxy reports itself
    // disposed.
    EXPECT_FALSE(proxy_.IsDisposed());
    proxy_.OnFirstGemFlyEndDo(true);
    EXPECT_TRUE(view.BubbleObject()->ActiveSelf());
    proxy_.PlayBrokePiggyBankAnimations();

    // Destroyed while it breaks: the wait ends with the view and nothing touches it afterwards.
    platform::engine::Destroy(view.Owner());
    // True right after Destroy, before any frame has run, so a caller in the same frame already
    // finds the proxy without a view.
    EXPECT_TRUE(proxy_.IsDisposed());
    // More than the 70 frames within which the breaking animation ends, so a wait that had
    // survived the view would have fired by now.
    RunFrames(90);
    EXPECT_TRUE(proxy_.IsDisposed());
    EXPECT_EQ(proxy_.Value(), nullptr);
    proxy_.OnFirstGemFlyEndDo(true);
    proxy_.OnLastGemFlyEndDo();
    // One landing before the view existed and one after it was destroyed; the calls that need a
    // view added nothing.
    EXPECT_EQ(landed.size(), 2u);
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
