/*
 * Drives a ResourceInStoneVisual, the view of one adventure cell, through its states and reads the
 * outcome back from its parts. The fixture fills a small resource provider and template registry,
 * MakeCell instantiates and initializes a view under a shared world object, and Wait steps frames
 * until a timed effect has run. Most tests then call SetState, with or without animation, and
 * compare dirt, bubble, tap target, outline, lock, icon and stone with what the state calls for.
 * The rest follow the timed routines that open a lock or finish a claim, up to a view destroyed in
 * the middle of both.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureResourceProvider.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/animation/Animator.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/WidgetsFixture.h"
#include "ui/adventure/AdventureCell.h"
#include "ui/adventure/AdventureLockElement.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "ui/adventure/ResourceInStoneVisual.h"

namespace tobrins::ui::adventure {
namespace {

using platform::engine::GameObject;
using tobrins::adventure::AdventureEntityState;
using tobrins::common::AdventureVisualTypes;
using tobrins::common::EntityType;

// The adventure's templates over the widget sprites, with one region (Maya) in the content asset.
class AdventureCellVisualsTest : public testsupport::WidgetsTest {
protected:
    // The seeded random source is made current before any template is registered or view made, so
    // whatever draws from it repeats from run to run.
    AdventureCellVisualsTest() {
        platform::device::RandomSource::SetCurrent(&random_);
        auto registry = std::make_shared<platform::engine::ViewTemplateRegistry>();
        AdventureViewTemplates::Register(*registry, sprites_);
        auto provider = std::make_shared<tobrins::adventure::AdventureResourceProvider>();
        // Maya is the only region given a container. A view made for another region finds no cell
        // visual, and its Cell() stays null.
        provider->VisualContainers.resize(1);
        provider->VisualContainers[0].VisualType = AdventureVisualTypes::Maya;
        provider->VisualContainers[0].Cells = {
            AdventureViewTemplates::CellKey(AdventureVisualTypes::Maya, 1),
            AdventureViewTemplates::CellKey(AdventureVisualTypes::Maya, 2)};
        provider->VisualContainers[0].Dirt = AdventureViewTemplates::DirtKey(AdventureVisualTypes::Maya);
        provider->CommonSpriteContainer[EntityType::AdventureGem] = "adventure.icon.gem";
        provider->AdventureLockElement = std::string(AdventureLockElement::TemplateKey);
        // Views receive this bundle through Initialize, so a test that wants other content must
        // replace a member before it calls MakeCell.
        resources_ = {provider, registry, sprites_};
        world_ = &scenes_->PersistentScene().CreateGameObject("World");
    }
    // The body runs before the members are destroyed, so the static pointer is cleared while
    // random_ still exists and never dangles.
    ~AdventureCellVisualsTest() override { platform::device::RandomSource::SetCurrent(nullptr); }

    // Each call adds a new view at grid position {2, 5}, so several views of one test stand in the
    // same place and are told apart by their references. A reference must not be used once the
    // view's GameObject has been destroyed.
    ResourceInStoneVisual& MakeCell(AdventureEntityState state, bool premium,
                                    AdventureVisualTypes region = AdventureVisualTypes::Maya) {
        auto* view = resources_.Templates->InstantiateAs<ResourceInStoneVisual>(
            ResourceInStoneVisual::TemplateKey, *world_);
        view->Initialize(resources_, region, EntityType::AdventureGem, 1, {2, 5}, "2_5", state, premium);
        return *view;
    }
    // Takes a frame as 1/60 second, drops the fraction and adds two frames so that a delay ending
    // right on the boundary has passed: 0.5 seconds gives 30 + 2 = 32 frames.
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds * 60.0) + 2); }

    platform::device::RandomSource random_{7};
    AdventureVisualResources resources_;
    GameObject* world_ = nullptr;
};

// What a cell view shows, read from its parts.
struct CellParts {
    // ReadParts and the state table fill these fields by position. All are bool, so a swapped pair
    // would still compile and compare the wrong parts.
    bool dirt;
    bool bubble;
    bool tapTarget;
    bool outline;
    bool lock;
    bool icon;
    bool open;
};

// Dirt, lock and cell can be null, and a null part counts as not shown. Bubble, collider, and
// reward icon are dereferenced directly, so the view must have them.
CellParts ReadParts(const ResourceInStoneVisual& view) {
    const GameObject* dirt = view.Dirt();
    const AdventureLockElement* lock = view.Lock();
    const AdventureCell* cell = view.Cell();
    return {dirt != nullptr && dirt->ActiveSelf(),
            view.Bubble()->ActiveSelf(),
            view.Collider()->Enabled(),
            cell != nullptr && cell->OutlineGradient() >= 0.0f,
            lock != nullptr && lock->Owner().ActiveSelf(),
            view.RewardIcon()->Owner().ActiveSelf(),
            cell != nullptr && cell->IsOpenShown()};
}

struct StateCase {
    AdventureEntityState state;
    // Expected straight after SetState, with no frame in between. An animated excavation has
    // checks of its own instead.
    CellParts shown;
};

// Each state from a locked premium cell, with and without animation: the parts the table names.
// The reward icon and premium glow of an excavated cell wait for the smoke when animated.
TEST_F(AdventureCellVisualsTest, EveryStateShowsItsParts) {
    // The columns follow CellParts: dirt, bubble, tap target, outline, lock, icon, open. The
    // PremiumLocked row, for example, wants only the tap target, lock and icon, so that cell still
    // answers a press while its dirt, bubble and outline are gone.
    const std::vector<StateCase> cases{
        {AdventureEntityState::Locked, {true, false, false, false, false, true, false}},
        {AdventureEntityState::Unlocked, {true, true, true, true, false, true, false}},
        {AdventureEntityState::PremiumLocked, {false, false, true, false, true, true, false}},
        {AdventureEntityState::PremiumUnlocked, {true, false, true, true, false, true, false}},
        {AdventureEntityState::Excavated, {false, false, false, false, false, false, true}},
        {AdventureEntityState::Claimed, {false, false, false, false, false, false, true}},
    };
    for (const bool animated : {false, true}) {
        for (const StateCase& entry : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "state " << static_cast<int>(entry.state) << " animated " << animated);
            // A new cell for each case keeps a part switched on by one state from being counted
            // for the next.
            ResourceInStoneVisual& view = MakeCell(AdventureEntityState::Locked, true);
            RunFrames(1);
            view.SetState(entry.state, animated);
            // The order matters here: the icon and smoke are read before the wait, and the icon
            // and rays again after it. The table's open stone for Excavated holds only for the
            // change without animation.
            if (animated && entry.state == AdventureEntityState::Excavated) {
                EXPECT_TRUE(ReadParts(view).icon) << "the icon stays while the smoke plays";
                EXPECT_TRUE(view.SmokeParticles()->IsPlaying());
                EXPECT_FALSE(ReadParts(view).open) << "an animated excavation leaves the stone to its claim";
                Wait(ResourceInStoneVisual::ExcavatedIconDelaySec);
                EXPECT_FALSE(ReadParts(view).icon);
                EXPECT_FALSE(view.RayParticles()->Owner().ActiveSelf());
                continue;
            }
            const CellParts shown = ReadParts(view);
            EXPECT_EQ(shown.dirt, entry.shown.dirt);
            EXPECT_EQ(shown.bubble, entry.shown.bubble);
            EXPECT_EQ(shown.tapTarget, entry.shown.tapTarget);
            EXPECT_EQ(shown.outline, entry.shown.outline);
            EXPECT_EQ(shown.lock, entry.shown.lock);
            EXPECT_EQ(shown.icon, entry.shown.icon);
            EXPECT_EQ(shown.open, entry.shown.open);
            // Among the cases that get this far, only the animated change to PremiumLocked plays
            // smoke; the animated excavation has already left through continue.
            EXPECT_EQ(view.SmokeParticles()->IsPlaying(),
                      animated && entry.state == AdventureEntityState::PremiumLocked);
            platform::engine::Destroy(view.Owner());
            RunFrames(1);
        }
    }
}

// Colours and gradient are compared with the cell's own fields, so retuning those values does not
// break the test.
TEST_F(AdventureCellVisualsTest, OutlineTakesTheReadyOrThePremiumColour) {
    ResourceInStoneVisual& view = MakeCell(AdventureEntityState::Unlocked, true);
    AdventureCell* cell = view.Cell();
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->OutlineGradient(), cell->gradientValue);
    EXPECT_EQ(cell->OutlineColor(), cell->readyColor);
    EXPECT_TRUE(cell->Outline()->Enabled());
    view.SetState(AdventureEntityState::PremiumUnlocked, true);
    EXPECT_EQ(cell->OutlineColor(), cell->premiumColor);
    // Off is checked twice, once as the gradient value and once as the disabled outline component.
    view.SetState(AdventureEntityState::Locked, true);
    EXPECT_FLOAT_EQ(cell->OutlineGradient(), AdventureCell::OutlineOff);
    EXPECT_FALSE(cell->Outline()->Enabled());
}

// A repeated state plays neither the smoke nor the rise again.
TEST_F(AdventureCellVisualsTest, ARepeatedStateReplaysNothing) {
    ResourceInStoneVisual& view = MakeCell(AdventureEntityState::Locked, false);
    RunFrames(1);
    // The height is read before the first change, as the base from which the rise is measured.
    const float restY = view.GeneralRoot()->GetTransform().Position().y;
    view.SetState(AdventureEntityState::Unlocked, true);
    Wait(view.generalRootMoveDuration);
    const float raisedY = view.GeneralRoot()->GetTransform().Position().y;
    EXPECT_NEAR(raisedY, restY + view.MoveToTop.y, 1e-4f);
    // A second rise added to the current height would end at restY + 2 * MoveToTop.y, so staying
    // at raisedY shows that the repeat moved nothing.
    view.SetState(AdventureEntityState::Unlocked, true);
    Wait(view.generalRootMoveDuration);
    EXPECT_NEAR(view.GeneralRoot()->GetTransform().Position().y, raisedY, 1e-4f);

    view.SetState(AdventureEntityState::PremiumLocked, true);
    ASSERT_TRUE(view.SmokeParticles()->IsPlaying());
    // The smoke has to end by itself first. Smoke found playing after the repeat could then come
    // only from a restart.
    Wait(1.0);
    ASSERT_FALSE(view.SmokeParticles()->IsPlaying());
    view.SetState(AdventureEntityState::PremiumLocked, true);
    EXPECT_FALSE(view.SmokeParticles()->IsPlaying());
}

// The state goes in through Initialize, and no frame runs before the checks, so the view must
// reach its final look within that call, without smoke or a gradual rise.
TEST_F(AdventureCellVisualsTest, AViewMadeInItsStateShowsItAtOnce) {
    for (const AdventureEntityState state :
         {AdventureEntityState::Excavated, AdventureEntityState::Claimed}) {
        ResourceInStoneVisual& view = MakeCell(state, true);
        EXPECT_TRUE(view.Cell()->IsOpenShown());
        EXPECT_TRUE(view.Cell()->Animator()->GetBool(AdventureCell::OpenParameter));
        EXPECT_FALSE(view.SmokeParticles()->IsPlaying());
        EXPECT_FALSE(view.RewardIcon()->Owner().ActiveSelf());
        EXPECT_FALSE(view.RayParticles()->Owner().ActiveSelf());
    }
    for (const AdventureEntityState state :
         {AdventureEntityState::Unlocked, AdventureEntityState::PremiumUnlocked}) {
        ResourceInStoneVisual& view = MakeCell(state, false);
        // There is no earlier resting height to read here, so the raised root is measured from
        // InitialPosition.
        EXPECT_NEAR(view.GeneralRoot()->GetTransform().Position().y,
                    view.InitialPosition().y + view.MoveToTop.y, 1e-4f);
    }
}

TEST_F(AdventureCellVisualsTest, TheViewStandsOnItsCellWithItsIcon) {
    ResourceInStoneVisual& view = MakeCell(AdventureEntityState::Locked, false);
    // A view stands at the centre of its grid cell, half a unit past each index: 2 + 0.5 = 2.5 and
    // 5 + 0.5 = 5.5.
    EXPECT_FLOAT_EQ(view.InitialPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(view.InitialPosition().y, 5.5f);
    EXPECT_FLOAT_EQ(view.Owner().GetTransform().Position().x, 2.5f);
    EXPECT_EQ(view.RewardIcon()->SpriteKey(), "adventure.icon.gem");
    EXPECT_EQ(view.ZoneIndex(), 1);
    EXPECT_EQ(view.LocalId(), "2_5");
    EXPECT_NE(view.Cell(), nullptr);

    // Under a parent turned 90 degrees about x, local and world axes differ. Local positions are
    // compared, so both the placement and the rise must follow the parent's axes rather than the
    // world's.
    GameObject& ground = world_->CreateChild("Ground");
    ground.GetTransform().localRotation = {90.0f, 0.0f, 0.0f};
    auto* lying = resources_.Templates->InstantiateAs<ResourceInStoneVisual>(
        ResourceInStoneVisual::TemplateKey, ground);
    lying->Initialize(resources_, AdventureVisualTypes::Maya, EntityType::AdventureGem, 1, {2, 5}, "2_5",
                      AdventureEntityState::Unlocked, false);
    EXPECT_EQ(lying->GetTransform().localPosition, (platform::engine::Vector3{2.5f, 5.5f, 0.0f}));
    EXPECT_EQ(lying->GeneralRoot()->GetTransform().localPosition, lying->MoveToTop);
}

TEST_F(AdventureCellVisualsTest, AMissingRegionOrIconIsLoggedAndTheViewGoesOn) {
    // The provider is copied, emptied of icons and swapped in before MakeCell, because the view is
    // given its resources at Initialize.
    auto provider = std::make_shared<tobrins::adventure::AdventureResourceProvider>(*resources_.Provider);
    provider->CommonSpriteContainer.clear();
    resources_.Provider = provider;
    ResourceInStoneVisual& view =
        MakeCell(AdventureEntityState::Unlocked, false, AdventureVisualTypes::Japan);
    EXPECT_TRUE(log_.Contains("Visual not found: Japan"));
    EXPECT_TRUE(
        log_.Contains("Adventure> Cannot find sprite for entity of type AdventureGem. Check settings in "
                      "the AdventureResourceProvider."));
    EXPECT_EQ(view.Cell(), nullptr);
    // With no cell visual, a state change must still handle the remaining parts, such as switching
    // off the tap target.
    view.SetState(AdventureEntityState::Claimed, true);
    EXPECT_FALSE(view.Collider()->Enabled());
}

TEST_F(AdventureCellVisualsTest, AStateOutsideTheListIsRefused) {
    ResourceInStoneVisual& view = MakeCell(AdventureEntityState::Locked, false);
    // The refusal reaches the caller as an exception, unlike missing content, which is only
    // logged.
    EXPECT_THROW(view.SetState(static_cast<AdventureEntityState>(42), false), std::invalid_argument);
}

// A premium cell whose pass is bought while it cannot be reached yet shows its lock, which opens
// and goes 1.2 seconds later; a plain cell never shows the glow nor plays a lock.
TEST_F(AdventureCellVisualsTest, ABoughtPassOpensTheLockOfAPremiumCell) {
    ResourceInStoneVisual& premium = MakeCell(AdventureEntityState::Locked, true);
    RunFrames(1);
    EXPECT_TRUE(premium.RayParticles()->Owner().ActiveSelf());
    EXPECT_TRUE(premium.DotsParticles()->IsPlaying());
    premium.AnimatePremiumLock().Forget();
    // No frame has run since the call, so the lock must be created and shown before the routine
    // first waits.
    ASSERT_NE(premium.Lock(), nullptr);
    EXPECT_TRUE(premium.Lock()->Owner().ActiveSelf());
    EXPECT_EQ(premium.Lock()->GetTransform().localPosition, ResourceInStoneVisual::LockLocalPosition);
    // Stops short of the delay: 0.1 seconds is six frames and Wait adds two, which leaves at least
    // four before the lock may open.
    Wait(ResourceInStoneVisual::LockDelaySec - 0.1);
    EXPECT_FALSE(premium.Lock()->LockAnimator()->GetCurrentAnimatorStateInfo(0).IsName(
        AdventureLockElement::OpenState));
    Wait(0.2);
    EXPECT_DOUBLE_EQ(premium.Lock()->LockAnimator()->Speed(), AdventureLockElement::OpenSpeed);
    // The open clip runs at OpenSpeed, so it lasts its length divided by that speed; a one-second
    // clip at speed 2 would take half a second.
    Wait(AdventureLockElement::OpenClipSeconds / AdventureLockElement::OpenSpeed + 0.1);
    EXPECT_FALSE(premium.Lock()->Owner().ActiveSelf());

    ResourceInStoneVisual& plain = MakeCell(AdventureEntityState::Locked, false);
    RunFrames(1);
    EXPECT_FALSE(plain.RayParticles()->Owner().ActiveSelf());
    EXPECT_FALSE(plain.DotsParticles()->Owner().ActiveSelf());
    plain.AnimatePremiumLock().Forget();
    // The lock is made on demand, so for a plain cell the pointer itself stays null rather than
    // pointing to a hidden lock.
    EXPECT_EQ(plain.Lock(), nullptr);

    ResourceInStoneVisual& waiting = MakeCell(AdventureEntityState::PremiumLocked, true);
    waiting.AnimatePremiumLock().Forget();
    // Runs a full second past the delay, so a lock that was going to open would have started by
    // now.
    Wait(ResourceInStoneVisual::LockDelaySec + 1.0);
    EXPECT_TRUE(waiting.Lock()->Owner().ActiveSelf()) << "a cell still waiting for its pass keeps its lock";
}

TEST_F(AdventureCellVisualsTest, FinishingAClaimLowersTheCellAndShakesTheStone) {
    ResourceInStoneVisual& view = MakeCell(AdventureEntityState::Unlocked, false);
    RunFrames(1);
    view.SetState(AdventureEntityState::Claimed, true);
    view.FinishClaimingEntityWithDelay().Forget();
    RunFrames(3);
    EXPECT_FALSE(view.Cell()->Animator()->IsTriggerSet(AdventureCell::UnlockTrigger));
    // Covers the delay before the finish and then the root's move back down, one after the other.
    Wait(ResourceInStoneVisual::FinishClaimDelaySec + view.generalRootMoveDuration);
    // The rise of the Unlocked state is taken back in full, from InitialPosition().y + MoveToTop.y
    // to InitialPosition().y.
    EXPECT_NEAR(view.GeneralRoot()->GetTransform().Position().y, view.InitialPosition().y, 1e-4f);
    EXPECT_TRUE(view.Cell()->IsOpenShown());
}

// A view destroyed while it waits ends its waits: nothing runs on the destroyed view.
TEST_F(AdventureCellVisualsTest, ADestroyedViewEndsItsWaits) {
    ResourceInStoneVisual& view = MakeCell(AdventureEntityState::Locked, true);
    RunFrames(1);
    view.SetState(AdventureEntityState::Excavated, true);
    // The two tasks are kept instead of forgotten, so their completion can be read after the view
    // is gone.
    auto claim = view.FinishClaimingEntityWithDelay();
    auto lock = view.AnimatePremiumLock();
    platform::engine::Destroy(view.Owner());
    Wait(ResourceInStoneVisual::LockDelaySec + 0.5);
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_TRUE(lock.IsCompleted());
    // Completion alone would not tell a quiet end from a failed one, so the log must hold no
    // exception either.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace tobrins::ui::adventure
