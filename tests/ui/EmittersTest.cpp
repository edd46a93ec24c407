#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EmittersFixture.h"
#include "common/SpriteProviderComposite.h"
#include "field/Coin.h"
#include "field/Cone.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/GemInRock.h"
#include "field/Key.h"
#include "platform/assets/AssetLoader.h"
#include "platform/log/LogLevel.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/EmitterParameters.h"
#include "ui/common/IconAndTextEmitter.h"
#include "ui/common/ProxyTarget.h"
#include "ui/common/TextEmitter.h"

namespace tobrins::ui::common {
namespace {

using platform::engine::GameObject;
using Vector3 = platform::engine::Vector3;

float PlaneDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class EmitterFlightsTest : public testsupport::EmittersTest {
protected:
    EmitterFlightsTest() { StartController(); }

    // Runs the frames one by one until the predicate holds; the frames it took, or -1.
    template <typename Predicate>
    int FramesUntil(Predicate done, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    void Fly(Emitter& emitter, IEmitterOrigin& origin, IEmitterTarget& target) {
        emitter.SetOrigin(origin).SetTarget(target).Run(controller_->WorldCamera(), controller_->Canvas());
    }
};

// The move takes the origin-to-target distance over the speed, after the delay and the scatter;
// the icon stands on the target when its end action runs, then the emitter is reset and back in
// its pool.
TEST_F(EmitterFlightsTest, FlightsLandOnTheirTargetsInTheirTime) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 target;
        float speed;
        float delay;
        float scatterRadius;
        float scatterSeconds;
    };
    // 500 units at 600 a second: 50 frames.
    const Case cases[] = {
        {"straight", {100.0f, 100.0f, 0.0f}, {400.0f, 500.0f, 0.0f}, 600.0f, 0.0f, 0.0f, 0.0f},
        {"delayed", {100.0f, 100.0f, 0.0f}, {400.0f, 500.0f, 0.0f}, 600.0f, 0.5f, 0.0f, 0.0f},
        {"backwards", {700.0f, 900.0f, 0.0f}, {400.0f, 500.0f, 0.0f}, 1200.0f, 0.0f, 0.0f, 0.0f},
        {"scattered", {100.0f, 100.0f, 0.0f}, {400.0f, 500.0f, 0.0f}, 600.0f, 0.0f, 80.0f, 0.25f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& counter = CounterAt(test.target);
        SimpleTarget target(counter.GetTransform());
        FakeOrigin origin = OriginAt(test.origin);
        EmitterParameters parameters = settings_->IconsEmitterSettings;
        parameters.Speed = test.speed;
        parameters.Delay = test.delay;
        parameters.NeedsExplosion = test.scatterRadius > 0.0f;
        parameters.ExplosionRadius = test.scatterRadius;
        parameters.ExplodeDuration = test.scatterSeconds;

        IconEmitter& emitter = TakeIcon();
        emitter.SetIcon("coin_icon");
        emitter.ApplyParameters(parameters);
        std::vector<Vector3> arrivals;
        emitter.OnFlyEndDo([&] { arrivals.push_back(Drawn(emitter)); });
        Fly(emitter, origin, target);
        EXPECT_EQ(Drawn(emitter), (Vector3{test.origin.x, test.origin.y, 0.0f}));
        EXPECT_TRUE(emitter.Image().Enabled());
        EXPECT_TRUE(emitter.Image().Owner().ActiveSelf());

        const float moveSeconds = PlaneDistance(test.origin, test.target) / test.speed;
        const int expected =
            static_cast<int>(std::lround((test.delay + test.scatterSeconds + moveSeconds) * 60.0));
        float lastDistance = PlaneDistance(test.origin, test.target);
        int frames = 0;
        bool approached = true;
        while (!emitter.IsFinished() && frames < 600) {
            RunFrames(1);
            ++frames;
            const float distance = PlaneDistance(Drawn(emitter), test.target);
            if (test.scatterRadius == 0.0f && !emitter.IsFinished()) {
                approached = approached && distance <= lastDistance + 0.01f;
                // Nothing moves during the delay.
                if (frames < test.delay * 60.0f - 1.0f) {
                    EXPECT_EQ(Drawn(emitter), test.origin) << "frame " << frames;
                }
            }
            lastDistance = distance;
        }
        EXPECT_TRUE(approached);
        EXPECT_NEAR(frames, expected, 3);
        ASSERT_EQ(arrivals.size(), 1U);
        EXPECT_NEAR(arrivals[0].x, test.target.x, 0.5f);
        EXPECT_NEAR(arrivals[0].y, test.target.y, 0.5f);
        // Reset and given back: content at the emitter, the emitter at the origin, settings cleared.
        EXPECT_EQ(emitter.MovedContent().localPosition, Vector3::Zero());
        EXPECT_EQ(emitter.GetTransform().Position(), (Vector3{test.origin.x, test.origin.y, 0.0f}));
        EXPECT_EQ(emitter.Speed(), 0.0f);
        EXPECT_EQ(emitter.Delay(), 0.0f);
        EXPECT_FALSE(emitter.NeedsExplosion());
        EXPECT_FALSE(emitter.Image().Owner().ActiveSelf());
        EXPECT_FALSE(emitter.Owner().ActiveSelf());
        RunFrames(5);
        EXPECT_EQ(arrivals.size(), 1U);
    }
}

// A speed of zero or less is a broken setting: it is logged and the icon arrives at once.
TEST_F(EmitterFlightsTest, ASpeedOfZeroOrLessIsLoggedAndTheIconArrivesAtOnce) {
    const Vector3 end{300.0f, 200.0f, 0.0f};
    GameObject& counter = CounterAt(end);
    SimpleTarget target(counter.GetTransform());
    FakeOrigin origin = OriginAt({900.0f, 1200.0f, 0.0f});
    for (const float speed : {0.0f, -250.0f}) {
        SCOPED_TRACE(speed);
        log_.Clear();
        IconEmitter& emitter = TakeIcon();
        emitter.ApplyParameters(settings_->IconsEmitterSettings).OverrideSpeed(speed);
        bool arrived = false;
        emitter.OnFlyEndDo([&] {
            arrived = true;
            EXPECT_NEAR(Drawn(emitter).x, end.x, 0.01f);
            EXPECT_NEAR(Drawn(emitter).y, end.y, 0.01f);
        });
        Fly(emitter, origin, target);
        EXPECT_LE(FramesUntil([&] { return emitter.IsFinished(); }), 2);
        EXPECT_TRUE(arrived);
        EXPECT_TRUE(log_.Contains("has a speed of", platform::log::LogLevel::Error));
    }
}

// An end action set after Run still runs, only the last one set does, and the start action runs
// once the delay is over, before the icon moves.
TEST_F(EmitterFlightsTest, TheActionsRunAtTheStartAndTheEndOfTheMove) {
    GameObject& counter = CounterAt({500.0f, 100.0f, 0.0f});
    SimpleTarget target(counter.GetTransform());
    FakeOrigin origin = OriginAt({100.0f, 100.0f, 0.0f});
    IconEmitter& emitter = TakeIcon();
    std::vector<std::string> calls;
    emitter.ApplyParameters(settings_->IconsEmitterSettings).OverrideDelay(false, 0.5f);
    emitter.OnFlyStartDo([&] {
        calls.push_back("start");
        EXPECT_EQ(Drawn(emitter), (Vector3{100.0f, 100.0f, 0.0f}));
    });
    emitter.OnFlyEndDo([&] { calls.push_back("replaced"); });
    Fly(emitter, origin, target);
    emitter.OnFlyEndDo([&] { calls.push_back("end"); });
    RunFrames(25);
    EXPECT_TRUE(calls.empty());
    RunFrames(10);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    FramesUntil([&] { return emitter.IsFinished(); });
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
}

// Scattered icons spread around the origin first, then all meet on the target at once.
TEST_F(EmitterFlightsTest, ScatteredIconsSpreadThenMeetOnTheTarget) {
    const Vector3 start{300.0f, 300.0f, 0.0f};
    const Vector3 end{300.0f, 900.0f, 0.0f};
    GameObject& counter = CounterAt(end);
    SimpleTarget target(counter.GetTransform());
    FakeOrigin origin = OriginAt(start);
    std::vector<IconEmitter*> emitters;
    for (int index = 0; index < 4; ++index) {
        IconEmitter& emitter = TakeIcon();
        emitter.ApplyParameters(settings_->IconsEmitterSettings).OverrideExplode(true, 100.0f, 0.2f);
        Fly(emitter, origin, target);
        emitters.push_back(&emitter);
    }
    RunFrames(13);
    std::set<std::pair<int, int>> spread;
    for (IconEmitter* emitter : emitters) {
        const Vector3 point = Drawn(*emitter);
        EXPECT_LE(PlaneDistance(point, start), 100.01f);
        spread.insert({static_cast<int>(point.x), static_cast<int>(point.y)});
    }
    EXPECT_EQ(spread.size(), emitters.size());
    std::vector<Vector3> arrivals;
    for (IconEmitter* emitter : emitters) {
        emitter->OnFlyEndDo([&arrivals, emitter] { arrivals.push_back(Drawn(*emitter)); });
    }
    // The move takes the 600 units of origin to target at 600 a second, from wherever it scattered.
    RunFrames(58);
    EXPECT_TRUE(arrivals.empty());
    RunFrames(4);
    ASSERT_EQ(arrivals.size(), emitters.size());
    for (const Vector3& point : arrivals) {
        EXPECT_NEAR(point.x, end.x, 0.5f);
        EXPECT_NEAR(point.y, end.y, 0.5f);
    }
}

// Each random delay is its own fraction of the set's delay; the override replaces it.
TEST_F(EmitterFlightsTest, RandomDelaysAreIndependentFractionsOfTheDelay) {
    EmitterParameters parameters = settings_->IconsEmitterSettings;
    parameters.HasRandomDelay = true;
    parameters.Delay = 2.0f;
    std::set<float> delays;
    for (int index = 0; index < 6; ++index) {
        IconEmitter& emitter = TakeIcon();
        emitter.ApplyParameters(parameters);
        EXPECT_GE(emitter.Delay(), 0.0f);
        EXPECT_LE(emitter.Delay(), 2.0f);
        delays.insert(emitter.Delay());
    }
    EXPECT_GT(delays.size(), 1U);
    IconEmitter& fixed = TakeIcon();
    fixed.ApplyParameters(parameters).OverrideDelay(false, 0.75f);
    EXPECT_EQ(fixed.Delay(), 0.75f);
    parameters.HasRandomDelay = false;
    fixed.ApplyParameters(parameters);
    EXPECT_EQ(fixed.Delay(), 2.0f);
}

// The pools start with their default capacity of inactive emitters under the emitter root, make
// more when those are all out, and keep at most their maximum when the flights give them back.
TEST_F(EmitterFlightsTest, PoolsArePrefilledRecycledAndCapped) {
    GameObject& root = *roots_.EmitterRoot();
    {
        // Four icon emitters and two with text, as the settings ask.
        std::size_t inactive = 0;
        for (GameObject* child : root.Children()) {
            inactive += child->ActiveSelf() ? 0U : 1U;
        }
        EXPECT_EQ(root.Children().size(), 6U);
        EXPECT_EQ(inactive, 6U);
    }
    GameObject& counter = CounterAt({600.0f, 600.0f, 0.0f});
    SimpleTarget target(counter.GetTransform());
    FakeOrigin origin = OriginAt({0.0f, 0.0f, 0.0f});
    // Three of these go back to a full pool and are destroyed: watched through their objects.
    std::vector<std::pair<IconEmitter*, std::weak_ptr<GameObject>>> flying;
    for (int index = 0; index < 9; ++index) {
        IconEmitter& emitter = TakeIcon();
        EXPECT_TRUE(emitter.Owner().ActiveSelf());
        EXPECT_FALSE(emitter.IsFinished());
        emitter.ApplyParameters(settings_->IconsEmitterSettings);
        Fly(emitter, origin, target);
        flying.emplace_back(&emitter, emitter.Owner().Weak());
    }
    EXPECT_EQ(root.Children().size(), 11U);
    FramesUntil([&] {
        for (const auto& [emitter, life] : flying) {
            const auto object = life.lock();
            if (object != nullptr && !object->IsDestroyed() && !emitter->IsFinished()) {
                return false;
            }
        }
        return true;
    });
    RunFrames(2);
    // Six kept, the other three destroyed as they came back to a full pool.
    EXPECT_EQ(root.Children().size(), 8U);
    std::size_t resting = 0;
    for (GameObject* child : root.Children()) {
        if (auto* emitter = child->GetComponent<IconEmitter>(); emitter != nullptr) {
            EXPECT_FALSE(child->ActiveSelf());
            // A resting emitter still tells that it finished, until it is taken again.
            EXPECT_TRUE(emitter->IsFinished());
            ++resting;
        }
    }
    EXPECT_EQ(resting, 6U);
    IconEmitter& again = TakeIcon();
    EXPECT_FALSE(again.IsFinished());
    EXPECT_TRUE(again.Owner().ActiveSelf());
    EXPECT_FALSE(again.Image().Owner().ActiveSelf());
}

// The builder serves the two pooled kinds only.
TEST_F(EmitterFlightsTest, TheBuilderServesOnlyThePooledKinds) {
    auto* withText = controller_->Builder()->GetEmitter<IconAndTextEmitter>("IconAndTextEmitter");
    ASSERT_NE(withText, nullptr);
    withText->SetIcon("gem_icon").SetText("1.5K");
    EXPECT_EQ(withText->Text().GetText(), "1.5K");
    EXPECT_TRUE(withText->Text().Owner().ActiveSelf());
    EXPECT_EQ(controller_->Builder()->GetEmitter<TextEmitter>("BonusLevelUpEmitter"), nullptr);
    EXPECT_TRUE(log_.Contains("No pool serves", platform::log::LogLevel::Error));
}

// A destroyed emitter stops where it is and never runs its end action; a wait for it ends all the
// same, once the others are finished. An empty wait ends at its first check, one frame later.
TEST_F(EmitterFlightsTest, WaitingEndsWhenEveryEmitterIsFinishedOrGone) {
    platform::task::Task<> empty = controller_->WaitForFinish({});
    EXPECT_FALSE(empty.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(empty.IsCompleted());

    GameObject& counter = CounterAt({100.0f, 700.0f, 0.0f});
    SimpleTarget target(counter.GetTransform());
    FakeOrigin origin = OriginAt({100.0f, 100.0f, 0.0f});
    IconEmitter& kept = TakeIcon();
    IconEmitter& destroyed = TakeIcon();
    int ends = 0;
    for (IconEmitter* emitter : {&kept, &destroyed}) {
        emitter->ApplyParameters(settings_->IconsEmitterSettings);
        emitter->OnFlyEndDo([&ends] { ++ends; });
        Fly(*emitter, origin, target);
    }
    platform::task::Task<> both = controller_->WaitForFinish({&kept, &destroyed});
    RunFrames(20);
    platform::engine::Destroy(destroyed.Owner());
    RunFrames(20);
    EXPECT_FALSE(both.IsCompleted());
    FramesUntil([&] { return both.IsCompleted(); });
    EXPECT_TRUE(both.IsCompleted());
    EXPECT_EQ(ends, 1);

    // The token ends a wait that would go on.
    IconEmitter& slow = TakeIcon();
    slow.ApplyParameters(settings_->IconsEmitterSettings).OverrideSpeed(1.0f);
    Fly(slow, origin, target);
    platform::task::CancellationTokenSource cancel;
    platform::task::Task<> waiting = controller_->WaitForFinish({&slow}, cancel.Token());
    RunFrames(3);
    cancel.Cancel();
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(slow.IsFinished());
}

// A proxy target follows its view live and falls back to the canvas origin without one.
TEST_F(EmitterFlightsTest, AProxyTargetFollowsItsViewOrTheCanvasOrigin) {
    ProxyTarget proxy;
    EXPECT_EQ(proxy.EmitterTargetScreenPosition(), Vector3::Zero());
    GameObject& button = CounterAt({250.0f, 1200.0f, 0.0f});
    proxy.SetEmitterTargetTransform(&button);
    EXPECT_EQ(proxy.EmitterTargetScreenPosition(), (Vector3{250.0f, 1200.0f, 0.0f}));
    button.GetTransform().SetPosition({260.0f, 1100.0f, 0.0f});
    EXPECT_EQ(proxy.EmitterTargetScreenPosition(), (Vector3{260.0f, 1100.0f, 0.0f}));

    // A flight to a view that goes away meanwhile keeps the point it had at the start.
    FakeOrigin origin = OriginAt({100.0f, 100.0f, 0.0f});
    IconEmitter& emitter = TakeIcon();
    emitter.ApplyParameters(settings_->IconsEmitterSettings);
    Fly(emitter, origin, proxy);
    Vector3 arrival;
    emitter.OnFlyEndDo([&] { arrival = Drawn(emitter); });
    platform::engine::Destroy(button);
    RunFrames(2);
    EXPECT_EQ(proxy.EmitterTargetTransform(), nullptr);
    EXPECT_EQ(proxy.EmitterTargetScreenPosition(), Vector3::Zero());
    FramesUntil([&] { return emitter.IsFinished(); });
    EXPECT_NEAR(arrival.x, 260.0f, 0.5f);
    EXPECT_NEAR(arrival.y, 1100.0f, 0.5f);
}

TEST(EmitterSettingsTest, EachFieldResourceFliesWithItsOwnIcon) {
    EmitterSettings settings;
    settings.CoinEmitter = "coin";
    settings.ElixirEmitter = "elixir";
    settings.GemEmitter = "gem";
    settings.KeyEmitter = "key";
    settings.CrownEmitter = "crown";
    settings.ConeEmiitter = "cone";
    settings.CrystalEmitter = "crystal";
    settings.JettonEmitter = "jetton";
    struct Case {
        std::shared_ptr<field::Entity> resource;
        const char* sprite;
    };
    const Case cases[] = {
        {std::make_shared<field::Coin>(), "coin"},
        {std::make_shared<field::Elixir>(), "elixir"},
        {std::make_shared<field::Gem>(), "gem"},
        {std::make_shared<field::Key>(), "key"},
        {std::make_shared<field::Crown>(), "crown"},
        {std::make_shared<field::Cone>(), "cone"},
        {std::make_shared<field::Crystal>(), "crystal"},
        // By the exact kind: a gem still in its rock has no icon of its own.
        {std::make_shared<field::GemInRock>(), ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(settings.GetResourceSpriteEmitter(*test.resource), test.sprite) << test.sprite;
    }
}

// The pack's settings of both modes give a positive speed, the default pool sizes and an icon of
// the pack's sprites for every resource.
TEST(EmitterSettingsTest, ThePacksSettingsAreComplete) {
    const std::filesystem::path root = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
    platform::assets::AssetLoader loader(root);
    platform::assets::AssetLoader::SetCurrent(&loader);
    for (const char* mode : {"Main", "Event"}) {
        SCOPED_TRACE(mode);
        const auto settings =
            loader.ReadAsset<EmitterSettings>(std::string("EmitterSettings.") + mode + ".asset");
        ASSERT_NE(settings, nullptr);
        const auto sprites = loader.ReadAsset<tobrins::common::SpriteProviderComposite>(
            std::string("SpriteProviderComposite.") + (std::string(mode) == "Main" ? "Main" : "Desert") +
            ".asset");
        ASSERT_NE(sprites, nullptr);
        for (const EmitterParameters* parameters :
             {&settings->IconsEmitterSettings, &settings->IconAndTextEmitterSettings}) {
            EXPECT_GT(parameters->Speed, 0.0f);
            EXPECT_GT(parameters->Count, 0);
            EXPECT_EQ(parameters->DefaultCapacity, 50);
            EXPECT_EQ(parameters->MaxObjectsCount, 100);
            EXPECT_EQ(parameters->CurveX.Keys().size(), 2U);
            EXPECT_EQ(parameters->CurveY.Keys().size(), 2U);
            EXPECT_DOUBLE_EQ(parameters->CurveY.Evaluate(1.0), 1.0);
        }
        for (const std::string* sprite :
             {&settings->CoinEmitter, &settings->ElixirEmitter, &settings->GemEmitter, &settings->KeyEmitter,
              &settings->CrownEmitter, &settings->JettonEmitter, &settings->EventModeJettonEmitter,
              &settings->ConeEmiitter, &settings->CrystalEmitter}) {
            EXPECT_TRUE(sprites->HasSprite(*sprite)) << *sprite;
        }
        EXPECT_EQ(settings->IconEmitter, EmitterViewTemplates::IconEmitterKey);
        EXPECT_EQ(settings->IconAndTextEmitter, EmitterViewTemplates::IconAndTextEmitterKey);
        EXPECT_EQ(settings->BonusLevelUpEmitter, EmitterViewTemplates::BonusLevelUpEmitterKey);
    }
    platform::assets::AssetLoader::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tobrins::ui::common
