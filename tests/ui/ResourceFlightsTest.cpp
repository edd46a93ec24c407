/*
 * Sends collected resources through a real sender, window controller and world-view spawner, then
 * checks which icons and amount labels leave, when, and where they land. The fixture holds the
 * shared state: a field, a HUD with three placed targets, a piggy bank driven by flags, and the
 * emitter settings that a test may change before it sends. A typical test opens the resource bar,
 * puts an entity on the field, sends it, and takes a snapshot with Flying() before any frame runs.
 * FlyAll() then steps the frames and stores the last drawn point of each flight, which LandedAt()
 * compares with a counter. Sending before the snapshot and flying before the landing check are
 * both required, since finished emitters are left out of a snapshot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EmittersFixture.h"
#include "common/BigIntExtensions.h"
#include "field/AnySprites.h"
#include "field/Coin.h"
#include "field/Cone.h"
#include "field/Crystal.h"
#include "field/Field.h"
#include "field/Gem.h"
#include "field/Key.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/ISceneObjectProvider.h"
#include "field/view/WorldViewContext.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/log/LogLevel.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/common/IconAndTextEmitter.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ProxyTarget.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/gamehud/IGameHudInterface.h"
#include "ui/window/gamehud/PiggyBankHudView.h"
#include "ui/window/gamehud/PiggyBankHudViewProxy.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"
#include "ui/window/resourceview/MainResourcesWindowProvider.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"

namespace tobrins::ui::common {
namespace {

using window::resourceview::ResourceEmitterSender;

using platform::engine::GameObject;
using Vector3 = platform::engine::Vector3;

// The piggy bank as the sender sees it: whether it is unlocked and full, and its after-bought
// stream, raised by the test.
class TestPiggyBank final : public meta::piggybank::PiggyBankService {
public:
    bool MechanicsUnlocked() const override { return unlocked; }
    bool IsFilled() const override { return filled; }
    // Raises the stream during the call, so a test can look at the piggy bank's view on the very
    // next line without running a frame.
    void Break() { NotifyAfterBought(); }

    // Both flags start false, so a test that does not touch them has no piggy bank gems mixed into
    // its flight counts.
    bool unlocked = false;
    bool filled = false;
};

// The HUD's flight targets at fixed points of the canvas; no button is ever clicked here.
class TestHud final : public window::gamehud::IGameHudInterface {
public:
    Clicks ShopClicked() const override { return never_; }
    Clicks CardsClicked() const override { return never_; }
    Clicks BuyWorkerClicked() const override { return never_; }
    Clicks MailClicked() const override { return never_; }
    Clicks BackToGameClicked() const override { return never_; }
    Clicks SettingsClicked() const override { return never_; }
    Clicks MagicLevelClicked() const override { return never_; }
    Clicks WheelClicked() const override { return never_; }
    Clicks MiniGameClicked() const override { return never_; }
    Clicks ChainPromotionClicked() const override { return never_; }
    Clicks DelayedRewardsClicked() const override { return never_; }
    Clicks OfferwallClicked() const override { return never_; }
    Clicks AdventureClicked() const override { return never_; }
    Clicks DailyTasksClicked() const override { return never_; }
    Clicks RubyPromotionClicked() const override { return never_; }
    Clicks PiggyBankClicked() const override { return never_; }
    Clicks DoubleIncomeClicked() const override { return never_; }
    Clicks EventClicked() const override { return never_; }
    Clicks ExitEventClicked() const override { return never_; }
    Clicks ConesClicked() const override { return never_; }
    Clicks JettonsShopClicked() const override { return never_; }
    platform::reactive::Observable<std::string> PromotionClicked() const override { return promotion_; }
    Clicks GoBackClicked() const override { return never_; }
    platform::reactive::Observable<LockedClick> LockedClicked() const override { return locked_; }
    IEmitterTarget& PiggyBankEmitterTarget() override { return piggyBank; }
    IEmitterTarget& CrystalsEmitterTarget() override { return crystals; }
    // The only target here that can be absent: clearing conesOpen makes it null, which is how a
    // test takes the cones bar away. The other targets are returned by reference and are there
    // throughout.
    IEmitterTarget* ConesEmitterTarget() const override { return conesOpen ? &cones : nullptr; }
    IEmitterTarget& EventEmitterTarget() override { return event; }
    window::gamehud::PiggyBankHudViewProxy& PiggyBankHudViewProxy() override { return piggyBankView; }
    void SetGoBackButtonVisible(bool) override {}

    ProxyTarget piggyBank;
    ProxyTarget crystals;
    // Mutable because ConesEmitterTarget() is const yet hands out a pointer through which the
    // target can be changed.
    mutable ProxyTarget cones;
    ProxyTarget event;
    window::gamehud::PiggyBankHudViewProxy piggyBankView;
    bool conesOpen = true;

private:
    // Shared by the click streams that carry no value. Nothing raises it, so a subscriber gets a
    // valid stream that stays silent.
    platform::reactive::Subject<platform::reactive::Unit> never_;
    platform::reactive::Subject<std::string> promotion_;
    platform::reactive::Subject<LockedClick> locked_;
};

// One flight as the test watched it: the kind, what it showed and where it got to.
struct WatchedFlight {
    // A plain pointer that does not keep the emitter alive. Lock life and check the object before
    // following it once frames have run.
    Emitter* emitter = nullptr;
    // A pool that is full destroys what comes back to it.
    std::weak_ptr<GameObject> life;
    bool withText = false;
    std::string sprite;
    std::string text;
    // Copied when the snapshot is taken, so it remains readable after the emitter has gone back to
    // its pool or been destroyed.
    float delay = 0.0f;
    Vector3 last;
};

// Wires the sender to real windows and world views, and gives the tests helpers to place resources
// and follow their flights. A test can set emitter counts and delays through settings_, but must
// do so before it sends.
class ResourceFlightsTest : public testsupport::EmittersTest {
protected:
    ResourceFlightsTest() {
        // The sprite source is set through a static call and so outlives the fixture unless it is
        // cleared. The lambda holds its own shared pointer to the sprites, and the destructor puts
        // null back so that the next test does not inherit them.
        ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        startup::WindowViewTemplates::Register(templates_);
        // Maps the abstract provider's view type to the template of the main resources window, so
        // that asking for the abstract type opens that concrete window.
        table_[std::string(window::resourceview::AbstractResourceWindowProvider::ViewType)] =
            std::string(window::resourceview::MainResourcesWindowProvider::TemplateKey);
        worldTemplates_->ResourceView.Key = "Resource";
        worldTemplates_->ResourceView.SpritePattern = "resource.{}";
        worldTemplates_->Cone.Key = "Cone";
        worldTemplates_->Cone.Sprite = "cone";
        // The cells used by the tests go no higher than 4 in either direction, so each lies inside
        // this grid.
        field_.SetGridSize({11, 16});
        worldViews_.Initialize();
        windows_.Initialize();
        StartController();
        sender_.Initialize();
        // The three HUD targets stand far apart compared with the 12-unit tolerance of LandedAt().
        // The nearest pair, the piggy bank and the cones, differ by 400 and 300, a distance of
        // 500, so one landing cannot count for two targets.
        hud_.piggyBank.SetEmitterTargetTransform(&CounterAt({900.0f, 1500.0f, 0.0f}));
        hud_.crystals.SetEmitterTargetTransform(&CounterAt({100.0f, 1800.0f, 0.0f}));
        hud_.cones.SetEmitterTargetTransform(&CounterAt({500.0f, 1200.0f, 0.0f}));
    }
    // Takes things down in the reverse of the order they were initialized: the sender goes first
    // because it works with both the windows and the world views.
    ~ResourceFlightsTest() override {
        sender_.Dispose();
        windows_.Dispose();
        worldViews_.Dispose();
        ImageExtensions::SetSpriteSource(nullptr);
    }

    // Opens the bar and leaves it in bar_. It returns void because the ASSERT macros leave a
    // function without a value. Call it before using bar_, which is null until then.
    void OpenResourceBar() {
        auto opening = windows_.ShowWindowOfType<window::resourceview::AbstractResourceWindowProvider>(
            window::WindowSource::Unknown);
        // The task of the opening window is checked only after its animations have been run to
        // their end.
        FinishAnimations();
        ASSERT_TRUE(opening.IsCompleted());
        ASSERT_TRUE(windows_.TryGetOpenedWindowOfType(bar_));
    }

    // Creates a resource of type T that occupies the single given cell and adds it to the field.
    // The caller gets shared ownership, and removes the resource itself if the same cell is to be
    // used again.
    template <typename T>
    std::shared_ptr<T> Put(tobrins::common::Int2 cell, int amount, bool fromBarrel = false) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        entity->SetValue(amount);
        // Decided at compile time: a type without this setter still compiles here, and its
        // fromBarrel argument has no effect.
        if constexpr (requires { entity->SetIsBarrelSource(true); }) {
            entity->SetIsBarrelSource(fromBarrel);
        }
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. A
        // refused entity is recorded as a failure and is still returned.
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }

    // The emitters that are out of their pools now, as a sender has just taken them.
    std::vector<WatchedFlight> Flying() const {
        std::vector<WatchedFlight> flights;
        for (GameObject* child : roots_.EmitterRoot()->Children()) {
            // Emitters waiting in a pool stay under the same root but are inactive, so this skips
            // them.
            if (!child->ActiveSelf()) {
                continue;
            }
            WatchedFlight flight;
            // The kind with a label is looked for first, and the plain icon only if it is absent,
            // so one object gives at most one flight. The sprite, text and delay are copied now
            // because the emitter may be reused or destroyed later.
            if (auto* withText = child->GetComponent<IconAndTextEmitter>()) {
                flight.emitter = withText;
                flight.withText = true;
                flight.sprite = withText->Icon().SpriteKey();
                flight.text = withText->Text().GetText();
                flight.delay = withText->Delay();
            } else if (auto* icon = child->GetComponent<IconEmitter>()) {
                flight.emitter = icon;
                flight.sprite = icon->Image().SpriteKey();
                flight.delay = icon->Delay();
            }
            // Drops children that are neither kind of emitter, as well as emitters that are still
            // active but have already arrived.
            if (flight.emitter != nullptr && !flight.emitter->IsFinished()) {
                flight.life = child->Weak();
                flights.push_back(flight);
            }
        }
        return flights;
    }

    // Runs the frames until every watched flight is over; each keeps the last point it was drawn at.
    void FlyAll(std::vector<WatchedFlight>& flights) {
        // The limit turns a flight that never ends into a test failure instead of an endless loop.
        // An empty list returns in the first round without running a frame.
        for (int frame = 0; frame < 900; ++frame) {
            bool flying = false;
            for (WatchedFlight& flight : flights) {
                const auto object = flight.life.lock();
                // The order of these checks matters: the emitter pointer may be followed only
                // after the weak pointer has locked and the object is known not to be destroyed.
                if (object != nullptr && !object->IsDestroyed() && !flight.emitter->IsFinished()) {
                    // Read before the frame is run, so the stored point is the last one seen while
                    // the flight was still going, not the exact target. That gap is why LandedAt()
                    // allows a distance.
                    flight.last = Drawn(*flight.emitter);
                    flying = true;
                }
            }
            if (!flying) {
                return;
            }
            RunFrames(1);
        }
        ADD_FAILURE() << "the flights did not end";
    }

    // How many of the flights ended next to the point (within a frame's move).
    static int LandedAt(const std::vector<WatchedFlight>& flights, Vector3 point, bool withText) {
        int landed = 0;
        for (const WatchedFlight& flight : flights) {
            // Icons and labels are counted separately, and z is ignored. For a target at (900,
            // 1500), a flight last seen at (895, 1492) is about 9.4 away and counts; one at (890,
            // 1492) is about 12.8 away and does not.
            if (flight.withText == withText &&
                std::hypot(flight.last.x - point.x, flight.last.y - point.y) < 12.0f) {
                ++landed;
            }
        }
        return landed;
    }

    // Returns the canvas point of a counter in the resource bar. A null counter is recorded as a
    // failure and gives a default point, so the test goes on without following the null pointer.
    Vector3 CounterPoint(IEmitterTarget* counter) {
        EXPECT_NE(counter, nullptr);
        if (counter == nullptr) {
            return {};
        }
        // The target works out its position from the camera and the canvas, so it is refreshed
        // here before it is read.
        counter->UpdateEmitterTargetWorldPosition(controller_->WorldCamera(), controller_->Canvas());
        return counter->EmitterTargetScreenPosition();
    }

    std::shared_ptr<field::testing::AnySprites> sprites_ = std::make_shared<field::testing::AnySprites>(0.0f);
    field::Field field_;
    std::shared_ptr<field::view::EntityWorldViewProvider> worldTemplates_ =
        std::make_shared<field::view::EntityWorldViewProvider>();
    // The provider and the context are handed over as functions. The constructor body fills in the
    // templates after this member has been built, and the spawner sees those values because the
    // shared pointer leads to the same object.
    field::view::EntityWorldViewSpawner worldViews_{[this] { return worldTemplates_; },
                                                    [this] {
                                                        field::view::WorldViewContext context;
                                                        context.Sprites = sprites_;
                                                        context.RootScene = &scenes_->PersistentScene();
                                                        return context;
                                                    },
                                                    field_, [] { return false; }};
    window::WindowControllerFactory factory_;
    // Must come after factory_, which it is given; members are built in the order they are
    // declared.
    window::WindowController windows_{roots_, blocker_,
                                      [this](std::string_view type) { return TemplateOf(type); }, factory_};
    // Does not own the window provider; OpenResourceBar() sets it.
    window::resourceview::AbstractResourceWindowProvider* bar_ = nullptr;
    TestPiggyBank piggyBank_;
    TestHud hud_;
    // Declared last because it is given the world views, the piggy bank, the HUD and the windows.
    // It is therefore built after them and destroyed before them.
    ResourceEmitterSender sender_{*controller_, worldViews_, piggyBank_, hud_, windows_};
};

// Each collected resource sends its icons and one amount label to its own counter; a resource
// that did not come out of a barrel also sends gems to the piggy bank while the bank is unlocked;
// a cone never does.
TEST_F(ResourceFlightsTest, CollectedResourcesFlyToTheirCounters) {
    OpenResourceBar();
    enum class Kind { Coin, Gem, Cone, Crystal };
    struct Case {
        const char* name;
        Kind kind;
        bool fromBarrel;
        bool unlocked;
        const char* sprite;
        int piggyBankGems;
    };
    // The two coin rows differ only in the barrel flag, so that flag alone explains 3 gems against
    // 0. The gem row is not from a barrel, which leaves the locked bank as the cause of its 0. The
    // cone row meets both conditions and still expects none.
    const Case cases[] = {
        {"coin from the field", Kind::Coin, false, true, "coin_icon", 3},
        {"coin from a barrel", Kind::Coin, true, true, "coin_icon", 0},
        {"gem while the bank is locked", Kind::Gem, false, false, "gem_icon", 0},
        {"cone", Kind::Cone, false, true, "cone_icon", 0},
        {"crystal", Kind::Crystal, false, true, "crystal_icon", 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Set before the resource is sent, because the flights are already counted right after the
        // send.
        piggyBank_.unlocked = test.unlocked;
        std::shared_ptr<field::Resource> resource;
        Vector3 counter;
        // Coins and gems land on counters of the resource bar, while cones and crystals land on
        // targets of the HUD. The expected point is taken before the send.
        switch (test.kind) {
            case Kind::Coin:
                resource = Put<field::Coin>({2, 3}, 1500, test.fromBarrel);
                counter = CounterPoint(bar_->CoinsView());
                break;
            case Kind::Gem:
                resource = Put<field::Gem>({2, 3}, 1500, test.fromBarrel);
                counter = CounterPoint(bar_->GemsView());
                break;
            case Kind::Cone:
                resource = Put<field::Cone>({2, 3}, 1500);
                counter = hud_.cones.EmitterTargetScreenPosition();
                break;
            case Kind::Crystal:
                resource = Put<field::Crystal>({2, 3}, 1500);
                counter = hud_.crystals.EmitterTargetScreenPosition();
                break;
        }
        sender_.Send(*resource);
        std::vector<WatchedFlight> flights = Flying();
        // Three icons and one label go to the resource's own counter, and the piggy bank gems come
        // on top: 4 + 3 = 7 for the coin from the field, 4 + 0 = 4 for the one from a barrel.
        ASSERT_EQ(flights.size(), static_cast<std::size_t>(4 + test.piggyBankGems));
        for (const WatchedFlight& flight : flights) {
            if (flight.withText) {
                EXPECT_EQ(flight.text, tobrins::common::BigIntExtensions::ToReadable(1500));
                EXPECT_EQ(flight.sprite, test.sprite);
            }
        }
        FlyAll(flights);
        // The counter must receive exactly the icons and the label, and the piggy bank exactly its
        // gems. Together these account for each flight in the snapshot, so a stray one would leave
        // a count short.
        EXPECT_EQ(LandedAt(flights, counter, false), 3);
        EXPECT_EQ(LandedAt(flights, counter, true), 1);
        EXPECT_EQ(LandedAt(flights, hud_.piggyBank.EmitterTargetScreenPosition(), false), test.piggyBankGems);
        // Frees cell (2, 3), which the next case uses again.
        field_.RemoveFromField(resource, 0);
    }
    // Checked once after the loop, so an error logged in any of the cases fails the test.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

// In each group the first icon and the first amount label leave at once; the others wait a
// random fraction of the delay.
TEST_F(ResourceFlightsTest, TheFirstOfEachKindLeavesAtOnce) {
    // Five icons and two labels make the 7 flights expected below. The piggy bank keeps its
    // default locked state, so it adds no icons that would disturb the delays.
    settings_->IconsEmitterSettings.HasRandomDelay = true;
    settings_->IconsEmitterSettings.Delay = 1.0f;
    settings_->IconsEmitterSettings.Count = 5;
    settings_->IconAndTextEmitterSettings.Count = 2;
    OpenResourceBar();
    const auto coin = Put<field::Coin>({4, 4}, 20);
    sender_.Send(*coin);
    std::vector<WatchedFlight> flights = Flying();
    ASSERT_EQ(flights.size(), 7U);
    // Grouped by whether the flight has a label, because each group has its own flight that leaves
    // at once.
    std::map<bool, std::vector<float>> delays;
    for (const WatchedFlight& flight : flights) {
        delays[flight.withText].push_back(flight.delay);
    }
    for (auto& [withText, kind] : delays) {
        SCOPED_TRACE(withText);
        // Sorting puts the undelayed flight first whatever order the emitters were found in. With
        // the rest strictly above zero, exactly one flight per group leaves at once: 1 of 5 icons
        // and 1 of 2 labels.
        std::sort(kind.begin(), kind.end());
        EXPECT_EQ(kind.front(), 0.0f);
        for (std::size_t index = 1; index < kind.size(); ++index) {
            EXPECT_GT(kind[index], 0.0f);
            EXPECT_LE(kind[index], 1.0f);
        }
    }
}

// A flight from a canvas point has four times the icons and no amount label.
TEST_F(ResourceFlightsTest, AFlightFromACanvasPointHasFourTimesTheIcons) {
    OpenResourceBar();
    // This gem is never put on the field and has no world view. The flight can still start,
    // because the canvas point is passed in.
    field::Gem gem;
    gem.SetValue(7);
    const Vector3 slot{300.0f, 700.0f, 0.0f};
    sender_.Send(gem, slot);
    std::vector<WatchedFlight> flights = Flying();
    // Four times the usual 3 icons. The bank is locked, so none of the 12 belongs to it.
    ASSERT_EQ(flights.size(), 12U);
    for (const WatchedFlight& flight : flights) {
        EXPECT_FALSE(flight.withText);
        EXPECT_EQ(flight.sprite, "gem_icon");
        // Holds only because no frame has run yet: the flights have not moved from their starting
        // point.
        EXPECT_EQ(flight.emitter->GetTransform().Position(), slot);
    }
    FlyAll(flights);
    EXPECT_EQ(LandedAt(flights, CounterPoint(bar_->GemsView()), false), 12);
}

// Nothing flies where there is nowhere to land, and the collecting goes on: no resource bar, a
// resource the bar has no counter for, the cones bar missing, a resource without a world view.
TEST_F(ResourceFlightsTest, AFlightWithoutATargetIsSkipped) {
    // Unlocked so that the coin has a second destination, which shows that the missing bar stops
    // only the flights meant for the bar.
    piggyBank_.unlocked = true;
    // This send has to come before the bar is opened, since it covers the case without one.
    const auto coin = Put<field::Coin>({1, 1}, 5);
    EXPECT_NO_THROW(sender_.Send(*coin));
    EXPECT_TRUE(log_.Contains("No resource bar is open"));
    OpenResourceBar();
    const auto key = Put<field::Key>({1, 2}, 1);
    EXPECT_NO_THROW(sender_.Send(*key));
    EXPECT_TRUE(log_.Contains("Unsupported resource", platform::log::LogLevel::Error));
    // From here the HUD returns a null cones target.
    hud_.conesOpen = false;
    const auto cone = Put<field::Cone>({1, 3}, 1);
    EXPECT_NO_THROW(sender_.Send(*cone));
    // Never put on the field, so there is no world view for its flight to start from.
    field::Coin offField;
    EXPECT_NO_THROW(sender_.Send(offField));
    // Only the piggy bank gems of the coin flew: a target that fails stops its resource's flights.
    EXPECT_EQ(Flying().size(), 3U);
}

// The piggy bank's button hears of the gems flying to it: the first arrival tells whether the
// bank is full at that moment, the last arrival is announced; with one icon only the last
// arrival's action is left, with none neither runs.
TEST_F(ResourceFlightsTest, ThePiggyBankButtonHearsOfItsGems) {
    OpenResourceBar();
    auto& view = window::gamehud::PiggyBankHudView::Build(*roots_.ResourceRoot(), "PiggyBank");
    // The sender knows only the proxy, so the view has to be placed in it before the first send.
    hud_.piggyBankView.SetValue(&view);
    int lastArrivals = 0;
    // Kept in a variable so that the subscription lasts through all the cases. It is declared
    // after the counter it captures and so ends before the counter does.
    auto subscription = hud_.piggyBankView.LastGemFlyEnded().Subscribe(
        [&](const platform::reactive::Unit&) { ++lastArrivals; });
    piggyBank_.unlocked = true;
    struct Case {
        std::int32_t icons;
        bool filledAtArrival;
        bool bubbleShown;
        int lastArrivals;
    };
    // With 3 icons the first and last arrivals are different gems, so both actions can run. With 1
    // icon the bubble stays hidden even though the bank is full, yet the last arrival is still
    // announced. With 0 icons nothing is announced.
    const Case cases[] = {{3, true, true, 1}, {3, false, false, 1}, {1, true, false, 1}, {0, true, false, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.icons << " icons, full " << test.filledAtArrival);
        settings_->IconsEmitterSettings.Count = test.icons;
        // The bank is not full when the gems leave, so a sender that read the flag at departure
        // would fail the first case.
        piggyBank_.filled = false;
        lastArrivals = 0;
        // Hidden again before each send; otherwise the bubble shown by the first case would still
        // be visible in the second, which expects none.
        view.Owner().FindChild("Bubble")->SetActive(false);
        const auto coin = Put<field::Coin>({3, 3}, 10);
        sender_.Send(*coin);
        // Full by the time the first gem lands, not when it left.
        piggyBank_.filled = test.filledAtArrival;
        std::vector<WatchedFlight> flights = Flying();
        FlyAll(flights);
        EXPECT_EQ(view.Owner().FindChild("Bubble")->ActiveSelf(), test.bubbleShown);
        EXPECT_EQ(lastArrivals, test.lastArrivals);
        field_.RemoveFromField(coin, 0);
    }
}

// A bought piggy bank breaks, and half a second later four times the icons fly from its button to
// the gem counter, over four times the delay; a button gone meanwhile sends nothing.
TEST_F(ResourceFlightsTest, ABrokenPiggyBankSendsItsGemsToTheGemCounter) {
    // The flights of a broken bank spread over four times this delay, so 0.25 gives a range of up
    // to 1.0.
    settings_->IconsEmitterSettings.HasRandomDelay = true;
    settings_->IconsEmitterSettings.Delay = 0.25f;
    OpenResourceBar();
    // Remembered now as the point where the gems must start.
    const Vector3 button = hud_.piggyBank.EmitterTargetScreenPosition();
    auto& view = window::gamehud::PiggyBankHudView::Build(*roots_.ResourceRoot(), "PiggyBank");
    hud_.piggyBankView.SetValue(&view);
    piggyBank_.Break();
    EXPECT_TRUE(view.IsAnimationBreakingInProgress());
    // The two steps bracket the half second at about 60 frames a second: nothing may fly after 28
    // frames, and everything must be out after 32.
    RunFrames(28);
    EXPECT_TRUE(Flying().empty());
    RunFrames(4);
    std::vector<WatchedFlight> flights = Flying();
    ASSERT_EQ(flights.size(), 12U);
    float longest = 0.0f;
    for (const WatchedFlight& flight : flights) {
        EXPECT_FALSE(flight.withText);
        EXPECT_EQ(flight.sprite, "gem_icon");
        EXPECT_EQ(flight.emitter->GetTransform().Position(), button);
        EXPECT_LE(flight.delay, 1.0f);
        longest = std::max(longest, flight.delay);
    }
    // A delay above 0.25 can occur only if the range was really widened; the upper bound of 1.0
    // alone would also pass with the plain delay.
    EXPECT_GT(longest, 0.25f);
    FlyAll(flights);
    EXPECT_EQ(LandedAt(flights, CounterPoint(bar_->GemsView()), false), 12);

    // The earlier 12 flights have ended, so whatever flies from here on would belong to this
    // second break.
    piggyBank_.Break();
    RunFrames(10);
    // Removes the button 10 frames into the wait. The 40 frames after it bring the total to 50,
    // well past the half second at which the gems would have left. The view reference must not be
    // used after this line.
    platform::engine::Destroy(view.Owner());
    RunFrames(40);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace tobrins::ui::common
