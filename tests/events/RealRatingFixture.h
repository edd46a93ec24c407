/*
 * Runs a RealRatingService against a local game-server peer, with its surroundings held in plain
 * fields. Reads() wraps those fields in closures and subjects, so a test steers the service by
 * assigning a field and, where the service waits for a signal, firing the matching subject.
 * Requests pass through the sender to the peer's routes, and the answers come back as the
 * KeysAndCrowns value in the context. Game time moves only with the frames a test runs, while the
 * peer answers in real time, so the helpers here both step frames and sleep briefly.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/ServerTime.h"
#include "config/EventCrownRewardsRealRating.h"
#include "config/EventGlobalConfig.h"
#include "events/RealRatingContext.h"
#include "events/RealRatingInitialArguments.h"
#include "events/RealRatingReads.h"
#include "events/RealRatingService.h"
#include "platform/assets/TextAsset.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/KeysAndCrownsStartTransaction.h"
#include "server/peer/GameServerFixture.h"
#include "server/peer/KeysAndCrownsRoutes.h"

namespace tobrins::events::testing {

class RatingTestAuthorization final : public server::IAuthorizationStateProvider {
public:
    bool AuthorizationState() const override { return state.Value(); }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state;
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return type;
    }

    // Signed in from the start, so a test has to act only when it wants the signed-out case.
    platform::reactive::ReactiveProperty<bool> state{true};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> type{userdata::AuthorizationType::None};
};

class RatingTestStartSource final : public server::IKeysAndCrownsStartSource {
public:
    server::KeysAndCrownsStartData Read() const override {
        server::KeysAndCrownsStartData data;
        data.BalanceId = "1.0";
        // The one part of the start data a test can change; a test that moves to another event
        // sets it together with the fixture's availableEventId.
        data.EventId = eventId;
        data.EventTypeName = "Desert";
        data.RotationId = "desert_1";
        data.IsMainMode = false;
        config::EventVariantConfig variant;
        variant.LevelConfigName = "easy";
        data.Variant = variant;
        return data;
    }

    std::string eventId = "Event5";
};

// The rating client over the whole game-server stack against the loopback peer's rating routes,
// with the frame clock (seconds since start) and the server clock in the test's hands. The crown
// table's brackets are 1, 3, 10 and 50.
class RealRatingFixture : public server::testing::GameServerFixture {
protected:
    // Unix seconds. Event dates and serverNow are written relative to it, so a test reads as an
    // offset from the start of the event.
    static constexpr std::int64_t EventStart = 1700000000;

    RealRatingFixture() {
        common::ServerTime::SetCurrentUtcSource([this] { return serverNow; });
        context.AuthToken = "TOKEN";
        context.SetUserId(77);
        // The context has its token and user id by the time the sender is given it.
        sender.Initialize(context, authorization);
        // Seven days of 86400 seconds: the event ends at 1700000000 + 604800 = 1700604800.
        calendar["Event5"] = {EventStart, EventStart + 7 * 24 * 3600};
        crownTable = std::make_shared<platform::assets::TextAsset>();
        crownTable->Text =
            R"({"1": [{"type": "Gem", "amount": "100"}], "3": [{"type": "Gem", "amount": "50"}],
                              "10": [{"type": "Gem", "amount": "20"}], "50": [{"type": "Gem", "amount": "5"}]})";
        difficulty.UpdateAssetsValues({}, {}, {}, {"crowns.json", crownTable});
    }
    ~RealRatingFixture() override {
        // The rating goes first, while the clock source and the fields its closures read still
        // exist. The clock source captures `this` too, so it is cleared before the fixture is
        // gone.
        rating.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // The closures capture `this` and read the fields when called, not when built. A field changed
    // after CreateRating is therefore seen at the service's next read, and the result must not
    // outlive the fixture.
    RealRatingReads Reads() {
        RealRatingReads reads;
        reads.Crowns = [this] { return crowns; };
        reads.CrownsChanged = crownsChanged.AsObservable();
        reads.UseRealRating = [this] { return useRealRating; };
        reads.EventState = [this] { return eventState; };
        reads.AvailableEventId = [this] { return availableEventId; };
        reads.EventDates = [this](const std::string& id) -> std::optional<RatingEventDates> {
            const auto found = calendar.find(id);
            // An id missing from the calendar yields no dates instead of a default entry, which
            // indexing the map would have inserted.
            return found != calendar.end() ? std::optional(found->second) : std::nullopt;
        };
        reads.DifficultyConfigs = [this] { return hasDifficulty ? &difficulty : nullptr; };
        reads.DelayToStartFormRatingMinutes = [this] { return delayMinutes; };
        reads.SecondPassed = secondPassed.AsObservable();
        reads.WholeGameReload = wholeGameReload.AsObservable();
        // There is a single listener slot. The returned function empties it, so a test can tell
        // from the slot whether the service has unsubscribed.
        reads.AddBeforeExceptionLog = [this](RealRatingReads::BeforeExceptionListener listener) {
            beforeExceptionLog = std::move(listener);
            return std::function<void()>([this] { beforeExceptionLog = nullptr; });
        };
        reads.Random = [this](double from, double to) {
            // Keeps the lower bound of each draw, which shows the cooldown base that was chosen
            // whatever random value follows. The generator has a fixed seed.
            cooldownBases.push_back(from);
            return std::uniform_real_distribution<double>(from, to)(generator);
        };
        return reads;
    }

    // Builds the service without initialising it, for tests that need it in that state or that
    // prepare more before Initialize.
    void CreateRating() {
        rating = std::make_unique<RealRatingService>(sender, Reads(), reachabilityChanged.AsObservable(),
                                                     RealRatingContext(server, context, startSource, [] {
                                                         return server::GameServerSecrets{"", 7, 13};
                                                     }));
    }
    void StartRating() {
        CreateRating();
        Await(rating->Initialize(std::make_shared<RealRatingInitialArguments>(authorization)));
    }

    void SetCrowns(const platform::numeric::BigInteger& value) {
        // The value is stored before the signal because a listener fetches the count through
        // Reads().Crowns; the other order would hand it the old count.
        crowns = value;
        crownsChanged.OnNext({});
    }

    // Frames of `step` game seconds (the peer answers in real time) until the predicate holds or
    // `limit` of real time has passed.
    bool RunUntil(const std::function<bool()>& done, double step = 0.05,
                  std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        // The limit is real time on a steady clock, independent of `step`. The predicate is tested
        // before each frame, so one that already holds runs no frame.
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            RunFrame(step);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs `seconds` of game time in frames of `step`.
    void Advance(double seconds, double step = 0.25) {
        // Whole frames only, so the time is rounded up: 0.6 seconds in steps of 0.25 runs three
        // frames, 0.75 seconds. Zero or a negative duration runs none.
        for (double passed = 0; passed < seconds; passed += step) {
            RunFrame(step);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    // Reads the scores out of the update requests the peer has received, in the order it lists
    // them. This is what went over the wire, not what the client believes it sent.
    std::vector<std::int32_t> SentUpdates() const {
        std::vector<std::int32_t> sent;
        for (const auto& request : peer.Received("keysAndCrowns/update")) {
            sent.push_back(nlohmann::json::parse(request.Body)["p"]["scores"].get<std::int32_t>());
        }
        return sent;
    }

    // Crowns in hand, started on the server and the count synchronised.
    void StartEventWithCrowns(std::int32_t value) {
        SetCrowns(value);
        // Waits for both ends: the peer must hold the event and the count, and the client must
        // have taken in the answer. Stopping at the peer's state alone could leave the answer
        // still on its way.
        ASSERT_TRUE(RunUntil([this, value] {
            const auto state = routes.State();
            return state.EventId == "Event5" && state.Scores == value &&
                   context.KeysAndCrowns.Value().LastEvent.Scores == value;
        }));
    }

    server::testing::KeysAndCrownsRoutes routes{peer, EventStart};
    RatingTestAuthorization authorization;
    RatingTestStartSource startSource;
    // Two hours into the event, past the 60 minutes of delayMinutes, so by default the board
    // counts as formed.
    std::int64_t serverNow = EventStart + 2 * 3600;
    platform::numeric::BigInteger crowns{0};
    platform::reactive::Subject<platform::reactive::Unit> crownsChanged;
    platform::reactive::Subject<platform::reactive::Unit> secondPassed;
    platform::reactive::Subject<bool> reachabilityChanged;
    platform::reactive::Subject<bool> wholeGameReload;
    bool useRealRating = true;
    EventState eventState = EventState::ReadyToPlay;
    std::string availableEventId = "Event5";
    std::map<std::string, RatingEventDates> calendar;
    std::shared_ptr<platform::assets::TextAsset> crownTable;
    config::EventGlobalConfig::EventDificultyConfigs difficulty;
    // When false, Reads() hands out a null pointer in place of the configs.
    bool hasDifficulty = true;
    std::int64_t delayMinutes = 60;
    RealRatingReads::BeforeExceptionListener beforeExceptionLog;
    std::vector<double> cooldownBases;
    std::mt19937 generator{7};
    // Declared last, so it would be destroyed before the fields its closures refer to even without
    // the explicit reset.
    std::unique_ptr<RealRatingService> rating;
};

}  // namespace tobrins::events::testing
