/*
 * Exercises the widgets of the adventure map one at a time: zone borders, fog, the excavation
 * progress bar and the strip of bonus rewards. Views come out of a template registry that the
 * fixture fills, are placed under a world object or on the canvas, and are then driven through
 * their public calls. What a view does over time is checked by running frames and reading it
 * again, so the order of waits and expectations matters. The bonus strip has its own fixture on
 * top of the first, which feeds it reward targets keyed by compass count and collects the clicks
 * it reports.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Constants.h"
#include "config/ChestsConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/animation/Animator.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/WidgetsFixture.h"
#include "ui/adventure/AdventureBonusRewardItemVisual.h"
#include "ui/adventure/AdventureBonusRewardsVisual.h"
#include "ui/adventure/AdventureFog.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "ui/adventure/AdventureZoneProgressBarVisual.h"
#include "ui/adventure/AdventureZoneVisual.h"
#include "ui/common/SlicedFilledImage.h"

namespace tobrins::ui::adventure {
namespace {

using config::ContentConfig;
using config::UniversalRewardType;
using platform::engine::GameObject;
using tobrins::adventure::AdventureEntityState;
using tobrins::common::AdventureVisualTypes;

class AdventureMapVisualsTest : public testsupport::WidgetsTest {
protected:
    AdventureMapVisualsTest() {
        InitTable("key;en\nSimpleText;{0}\nAdventureZone1;The Maya jungle\n", "en");
        // Make looks views up by key in this registry, so the templates have to be registered
        // before a test or a derived fixture's initialiser asks for one.
        AdventureViewTemplates::Register(registry_, sprites_);
        world_ = &scenes_->PersistentScene().CreateGameObject("World");
        // The map key and the Id must both equal the RewardQueryId of a chest reward, which is how
        // the strip gets from a reward to the golden chest's icon.
        chests_["Golden_chest_main"].Id = "Golden_chest_main";
        chests_["Golden_chest_main"].Type = tobrins::common::ChestVisualType::Golden;
    }

    template <typename T>
    T& Make(std::string_view key, GameObject& parent) {
        T* view = registry_.InstantiateAs<T>(key, parent);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Counts 60 frames to the second and adds two, so that a timer ending exactly on the last
    // frame has run out: Wait(0.3) runs 18 + 2 = 20 frames.
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds * 60.0) + 2); }

    static ContentConfig Reward(UniversalRewardType type) {
        ContentConfig content;
        content.RewardType = type;
        return content;
    }

    platform::engine::ViewTemplateRegistry registry_;
    GameObject* world_ = nullptr;
    config::ChestsConfig chests_;
};

// The first region belongs to the upper border and the second to the lower one. The zone stands in
// the middle of its grid cell, so {3, 10} gives 3.5 and 10.5.
TEST_F(AdventureMapVisualsTest, ABorderTakesTheRegionsOnEitherSide) {
    auto& zone = Make<AdventureZoneVisual>(AdventureZoneVisual::TemplateKey, *world_);
    zone.Initialize({3, 10}, AdventureVisualTypes::Vikings, AdventureVisualTypes::Maya);
    EXPECT_FLOAT_EQ(zone.GetTransform().Position().x, 3.5f);
    EXPECT_FLOAT_EQ(zone.GetTransform().Position().y, 10.5f);
    EXPECT_FLOAT_EQ(zone.WorldPositionWithUiOffset().y, 10.5f + zone._uiOffset.y);
    // The border map holds an object per region, and choosing a region means switching its object
    // on and the others off.
    for (const auto& [region, border] : zone.UpBorder()) {
        EXPECT_EQ(border->ActiveSelf(), region == AdventureVisualTypes::Vikings);
    }
    for (const auto& [region, border] : zone.DownBorder()) {
        EXPECT_EQ(border->ActiveSelf(), region == AdventureVisualTypes::Maya);
    }
    EXPECT_EQ(zone.UpBorder()
                  .at(AdventureVisualTypes::Vikings)
                  ->GetComponent<platform::world::SpriteRenderer>()
                  ->SpriteKey(),
              "adventure.border.vikings.up");

    // A region the border map lacks leaves the border as it was.
    AdventureZoneVisual::Borders partial{
        {AdventureVisualTypes::Maya, zone.UpBorder().at(AdventureVisualTypes::Maya)}};
    // Greece is missing from this one-entry map, so the call must log the region's name and switch
    // nothing.
    AdventureZoneVisual::SetBorder(partial, AdventureVisualTypes::Greece);
    EXPECT_TRUE(log_.Contains("Greece"));
    // Maya's upper picture was already off because Initialize chose Vikings for that side; had the
    // call touched the map, one of these two flags would have changed.
    EXPECT_FALSE(zone.UpBorder().at(AdventureVisualTypes::Maya)->ActiveSelf());
    EXPECT_TRUE(zone.UpBorder().at(AdventureVisualTypes::Vikings)->ActiveSelf());
}

// On the field the map's container lies on the ground: the views stand in its plane, and the
// interface's anchor above a gate is a world point up the map.
TEST_F(AdventureMapVisualsTest, ViewsStandInTheirContainersPlane) {
    GameObject& ground = world_->CreateChild("Ground");
    // A quarter turn about x lays the container's y axis along the world's z axis, so up the map
    // becomes a distance in z.
    ground.GetTransform().localRotation = {90.0f, 0.0f, 0.0f};
    auto& zone = Make<AdventureZoneVisual>(AdventureZoneVisual::TemplateKey, ground);
    zone.Initialize({3, 10}, AdventureVisualTypes::Vikings, AdventureVisualTypes::Maya);
    // The position is set in the container's space. A view placed by world position would miss
    // these numbers under a turned parent.
    EXPECT_EQ(zone.GetTransform().localPosition, (platform::engine::Vector3{3.5f, 10.5f, 0.0f}));
    const platform::engine::Vector3 anchor = zone.WorldPositionWithUiOffset();
    EXPECT_NEAR(anchor.x, 3.5f, 1e-4f);
    EXPECT_NEAR(anchor.y, 0.0f, 1e-4f);
    // The absolute value leaves open towards which side of z the turn points; what counts is the
    // distance, 10.5 plus the offset.
    EXPECT_NEAR(std::abs(anchor.z), 10.5f + zone._uiOffset.y, 1e-4f);

    auto& fog = Make<AdventureFog>(AdventureFog::TemplateKey, ground);
    // The x is set by hand beforehand, since the fog takes its y from the gates and must leave x
    // alone: row 9 gives a lower edge of 8.
    fog.GetTransform().localPosition.x = 5.5f;
    fog.SetSizeAndPosition({5, 9}, {5, 20});
    EXPECT_EQ(fog.GetTransform().localPosition, (platform::engine::Vector3{5.5f, 8.0f, 0.0f}));
}

// One row of the progress table: the cells excavated, the cells needed, and the label and bar they
// must give. The label shows the raw numbers while the bar stops at full, so 12 of 10 reads
// "12/10" with a fill of 1. With nothing needed the bar is full, which also avoids a division by
// zero.
struct BarCase {
    std::uint64_t count;
    std::uint64_t needed;
    std::string text;
    float fill;
};

TEST_F(AdventureMapVisualsTest, AProgressBarCountsTheExcavatedCells) {
    auto& bar = Make<AdventureZoneProgressBarVisual>(AdventureZoneProgressBarVisual::TemplateKey, *canvas_);
    // The needed count comes before the excavated one in this call, the reverse of the order in
    // the label.
    bar.Initialize(40.0f, -300.0f, AdventureEntityState::Locked, 10, 0, "AdventureZone1");
    EXPECT_EQ(bar.Title()->LocalizedValue(), "The Maya jungle");
    EXPECT_EQ(bar.RectTransform().AnchoredPosition().x, 40.0f);
    for (const BarCase& entry : std::vector<BarCase>{{0, 10, "0/10", 0.0f},
                                                     {4, 10, "4/10", 0.4f},
                                                     {10, 10, "10/10", 1.0f},
                                                     {12, 10, "12/10", 1.0f},
                                                     {3, 0, "3/0", 1.0f},
                                                     {0, 0, "0/0", 1.0f}}) {
        SCOPED_TRACE(entry.text);
        bar.Initialize(0.0f, 0.0f, AdventureEntityState::Locked, entry.needed, entry.count, "AdventureZone1");
        EXPECT_EQ(bar.UnlockText()->LocalizedValue(), entry.text);
        EXPECT_FLOAT_EQ(bar.ProgressBar()->FillAmount(), entry.fill);
    }
    // An update passes the excavated count alone; the needed count stays that of the last
    // Initialize, here the 0 of the final row.
    bar.UpdateExcavatedObjects(5);
    EXPECT_EQ(bar.UnlockText()->LocalizedValue(), "5/0");
}

TEST_F(AdventureMapVisualsTest, AProgressBarGoesTwoSecondsAfterItsZoneOpens) {
    auto& bar = Make<AdventureZoneProgressBarVisual>(AdventureZoneProgressBarVisual::TemplateKey, *canvas_);
    bar.Initialize(0.0f, 0.0f, AdventureEntityState::Locked, 10, 3, "AdventureZone1");
    RunFrames(1);
    EXPECT_TRUE(bar.Animator()->GetCurrentAnimatorStateInfo(0).IsName(
        AdventureZoneProgressBarVisual::NormalAnimation));
    // A zone that can be bought is still closed, so this state must not start the bar's departure.
    bar.SetState(AdventureEntityState::PremiumLocked);
    EXPECT_TRUE(bar.Owner().ActiveSelf());
    bar.SetState(AdventureEntityState::Unlocked);
    RunFrames(1);
    EXPECT_TRUE(bar.Animator()->GetCurrentAnimatorStateInfo(0).IsName(
        AdventureZoneProgressBarVisual::CloseAnimation));
    // With the two seconds of the test's name this is 1.8 * 60 + 2 = 110 frames, which together
    // with the frame above stays short of 120. The next wait adds 20 and passes it.
    Wait(AdventureZoneProgressBarVisual::DeactivateSeconds - 0.2);
    EXPECT_TRUE(bar.Owner().ActiveSelf());
    Wait(0.3);
    EXPECT_FALSE(bar.Owner().ActiveSelf());
}

TEST_F(AdventureMapVisualsTest, TheFogCoversFromAGateUpToTheLast) {
    auto& fog = Make<AdventureFog>(AdventureFog::TemplateKey, *world_);
    // The fog begins one row below the first gate and ends at the centre of the last gate's cell,
    // which makes the height last - first + 1.5: 30 - 10 + 1.5 = 21.5. With the same gate twice
    // 1.5 remains.
    EXPECT_FLOAT_EQ(AdventureFog::CalculateHeight({2, 10}, {2, 30}), 21.5f);
    EXPECT_FLOAT_EQ(AdventureFog::CalculateHeight({2, 10}, {2, 10}), 1.5f);
    // An x of 4 differs from the gates' column 2, so a fog that took its x from a gate would be
    // noticed.
    fog.SetPosition({4.0f, 0.0f, 0.0f});
    const float width = fog.Width();
    fog.SetSizeAndPosition({2, 10}, {2, 30});
    EXPECT_FLOAT_EQ(fog.GetTransform().Position().x, 4.0f) << "the fog keeps its x";
    EXPECT_FLOAT_EQ(fog.GetTransform().Position().y, 9.0f);
    EXPECT_NEAR(fog.Height(), 21.5f, 1e-4f);
    EXPECT_FLOAT_EQ(fog.Width(), width) << "and its width";
    // The picture reaches from the lower edge up to the last gate's centre.
    const float top = fog.Sprite()->Owner().GetTransform().Position().y + fog.Height() / 2.0f;
    // The sprite is centred on its own object, hence half the height on top of its position: 9 +
    // 21.5 = 30.5.
    EXPECT_NEAR(top, 30.5f, 1e-4f);

    // Moving the first gate from row 10 to row 20 lifts the lower edge to 19 and shortens the fog
    // to 11.5. The top stays at 19 + 11.5 = 30.5, so the fog retreats from below.
    fog.MoveFog({2, 20}, {2, 30});
    EXPECT_TRUE(fog.IsMoving());
    Wait(fog._animationDuration);
    EXPECT_FALSE(fog.IsMoving());
    EXPECT_FLOAT_EQ(fog.GetTransform().Position().y, 19.0f);
    EXPECT_NEAR(fog.Height(), 11.5f, 1e-4f);
}

// Clearing fades the alpha, then deactivates the object and puts the old colour back. Without that
// last step a fog shown again would be active but invisible.
TEST_F(AdventureMapVisualsTest, AClearedFogCanBeShownAgainInItsColour) {
    auto& fog = Make<AdventureFog>(AdventureFog::TemplateKey, *world_);
    const platform::ui::Color colour = fog.Sprite()->Color();
    fog.ClearFog();
    Wait(fog._animationDuration / 2.0);
    EXPECT_LT(fog.Sprite()->Color().a, colour.a);
    Wait(fog._animationDuration / 2.0);
    EXPECT_FALSE(fog.Owner().ActiveSelf());
    EXPECT_EQ(fog.Sprite()->Color(), colour);
    fog.SetState(true);
    EXPECT_TRUE(fog.Owner().ActiveSelf());
    EXPECT_EQ(fog.Sprite()->Color().a, colour.a);
}

class AdventureBonusStripTest : public AdventureMapVisualsTest {
protected:
    // The strip can be made in the initialiser list because the base constructor has already
    // registered the templates and the canvas exists. The subscription is tied to the strip's
    // lifetime.
    AdventureBonusStripTest()
        : strip_(Make<AdventureBonusRewardsVisual>(AdventureBonusRewardsVisual::TemplateKey, *canvas_)) {
        strip_.Initialize(sprites_, &chests_);
        strip_.OnRewardClickStream()
            .Subscribe([this](std::int32_t key) { clicked_.push_back(key); })
            .AddTo(strip_);
        // The key of a target is the number of compasses that earns it, so these rewards are
        // reached at 3, 6 and 9.
        targets_[3] = Reward(UniversalRewardType::Gem);
        ContentConfig chest = Reward(UniversalRewardType::Chest);
        chest.RewardQueryId = "Golden_chest_main";
        targets_[6] = chest;
        ContentConfig card = Reward(UniversalRewardType::RandomCard);
        card.CardRarity = tobrins::common::RarityType::Rare;
        targets_[9] = card;
    }

    std::vector<AdventureBonusRewardState> States() const {
        std::vector<AdventureBonusRewardState> states;
        for (const AdventureBonusRewardItemVisual* item : strip_.BonusRewards()) {
            states.push_back(item->State());
        }
        return states;
    }

    AdventureBonusRewardsVisual& strip_;
    AdventureBonusRewardsVisual::Targets targets_;
    std::vector<std::int32_t> clicked_;
};

TEST_F(AdventureBonusStripTest, ItemsFollowTheCollectedCompasses) {
    using State = AdventureBonusRewardState;
    // The last argument holds the keys already claimed. With 4 compasses the reward at 3 is
    // reached and unclaimed, while 6 and 9 are still ahead; the bar shows 4 of 9.
    strip_.UpdateRewardsState(targets_, 4, {});
    ASSERT_EQ(strip_.BonusRewards().size(), 3u);
    EXPECT_EQ(States(), (std::vector<State>{State::ReadyToCollect, State::Normal, State::Normal}));
    EXPECT_FLOAT_EQ(strip_.ProgressBar()->FillAmount(), 4.0f / 9.0f);
    EXPECT_EQ(
        strip_.BonusRewards()[1]->RewardImage()->SpriteKey(),
        tobrins::common::Constants::IconNames::SmallChestIconKey(tobrins::common::ChestVisualType::Golden));

    // All three are reached now, but 3 and 9 are claimed, which leaves the one at 6 as the single
    // reward to press.
    strip_.UpdateRewardsState(targets_, 9, {3, 9});
    EXPECT_EQ(States(), (std::vector<State>{State::Collected, State::ReadyToCollect, State::Collected}));
    const AdventureBonusRewardItemVisual& last = *strip_.BonusRewards()[2];
    // The animator is read after a frame, once it has had the chance to enter the state it was
    // told to play.
    RunFrames(1);
    EXPECT_TRUE(last.Animator()->GetCurrentAnimatorStateInfo(0).IsName(
        AdventureBonusRewardItemVisual::CollectStateAnimationName));
    EXPECT_FALSE(last.Button()->Interactable());
    EXPECT_TRUE(strip_.BonusRewards()[1]->Button()->Interactable());
    // The frames tell the states apart.
    const auto frameOf = [this](std::size_t index) {
        return strip_.BonusRewards()[index]
            ->Button()
            ->Owner()
            .GetComponent<platform::ui::Image>()
            ->SpriteKey();
    };
    EXPECT_EQ(frameOf(0), AdventureBonusRewardItemVisual::CollectedFrameSprite);
    EXPECT_EQ(frameOf(1), AdventureBonusRewardItemVisual::ActiveFrameSprite);
    EXPECT_FLOAT_EQ(strip_.ProgressBar()->FillAmount(), 1.0f);
}

// With 6 compasses and 3 already claimed, the rewards at 3 and 9 are not pressable, so the stream
// must carry exactly one value: the key 6.
TEST_F(AdventureBonusStripTest, APressOnAReadyRewardReportsItsCompasses) {
    strip_.UpdateRewardsState(targets_, 6, {3});
    RunFrames(1);
    for (AdventureBonusRewardItemVisual* item : strip_.BonusRewards()) {
        if (item->Button()->Interactable()) {
            item->Button()->Press();
        }
    }
    EXPECT_EQ(clicked_, (std::vector<std::int32_t>{6}));
}

TEST_F(AdventureBonusStripTest, TheStripKeepsOneItemPerTargetAndHidesWithoutAny) {
    strip_.UpdateRewardsState(targets_, 0, {});
    AdventureBonusRewardsVisual::Targets page;
    page[12] = Reward(UniversalRewardType::Elixir);
    // Going from three targets to one must also remove the surplus objects, which is why the
    // children are counted after a frame below.
    strip_.UpdateRewardsState(page, 10, {});
    ASSERT_EQ(strip_.BonusRewards().size(), 1u);
    EXPECT_EQ(strip_.BonusRewards()[0]->Key(), 12);
    // The bar of a page starts three compasses before its first reward: from 9 to 12, a count of
    // 10 has covered one of three.
    EXPECT_FLOAT_EQ(strip_.ProgressFill({12}, 10), 1.0f / 3.0f);
    RunFrames(1);
    EXPECT_EQ(strip_.Owner().FindChild("Rewards")->Children().size(), 1u);

    // Without targets the strip drops its items and hides; the next non-empty update has to switch
    // it on again.
    strip_.UpdateRewardsState({}, 10, {});
    EXPECT_FALSE(strip_.Owner().ActiveSelf());
    EXPECT_TRUE(strip_.BonusRewards().empty());
    strip_.UpdateRewardsState(page, 10, {});
    EXPECT_TRUE(strip_.Owner().ActiveSelf());
}

// A type without an icon costs the item its picture but not its place in the strip, and the log
// names the type.
TEST_F(AdventureBonusStripTest, ARewardWithoutAPictureIsLogged) {
    AdventureBonusRewardsVisual::Targets page;
    page[3] = Reward(UniversalRewardType::None);
    strip_.UpdateRewardsState(page, 0, {});
    EXPECT_TRUE(log_.Contains("Sprite for Reward Type: None not found!"));
    EXPECT_FALSE(strip_.BonusRewards()[0]->RewardImage()->GetSprite().has_value());
}

// The bar spans three compasses per key and starts three below the first key, clamped to between 0
// and 1. For 12, 15 and 18 it runs from 9 to 18, so 9 gives 0 and 13 gives 4/9. An empty list
// gives 0 instead of dividing by a zero span.
TEST(AdventureBonusStripFill, SpansThreeCompassesPerReward) {
    struct FillCase {
        std::vector<std::int32_t> keys;
        std::int64_t collected;
        float fill;
    };
    for (const FillCase& entry : std::vector<FillCase>{{{3, 6, 9}, 0, 0.0f},
                                                       {{3, 6, 9}, 4, 4.0f / 9.0f},
                                                       {{3, 6, 9}, 20, 1.0f},
                                                       {{12, 15, 18}, 9, 0.0f},
                                                       {{12, 15, 18}, 13, 4.0f / 9.0f},
                                                       {{}, 5, 0.0f}}) {
        EXPECT_FLOAT_EQ(AdventureBonusRewardsVisual::ProgressFill(entry.keys, entry.collected), entry.fill);
    }
}

}  // namespace
}  // namespace tobrins::ui::adventure
