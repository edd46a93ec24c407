#pragma once

#include <cstdint>
#include <optional>

#include "events/EventPlacementData.h"
#include "events/RatingData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::server {
class IAuthorizationStateProvider;
class ServerContext;
struct KeysAndCrowns;
}  // namespace tobrins::server

namespace tobrins::events {

class RemoteCrowns;
struct RealRatingReads;

// The player's place in the event's leaderboard, worked out from the server's keys-and-crowns
// state, and when the leaderboard is next due.
class RemoteRating {
public:
    // A place worse than this asks for the leaderboard rarely, as does any place until the last
    // half hour of the event.
    static constexpr std::int32_t TopPlaces = 15;
    static constexpr std::int64_t LastMinutesSeconds = 30 * 60;
    static constexpr float LongCooldownSeconds = 300.0F;
    static constexpr float ShortCooldownSeconds = 60.0F;
    static constexpr float CooldownSpreadSeconds = 60.0F;

    RemoteRating(server::ServerContext& context, RemoteCrowns& crowns, const RealRatingReads& reads);
    ~RemoteRating();
    RemoteRating(const RemoteRating&) = delete;
    RemoteRating& operator=(const RemoteRating&) = delete;

    // Draws the first cooldown and follows the server state, the connection, the crowns and the
    // ticker from now on.
    void Initialize(const server::IAuthorizationStateProvider& authorization);
    void Dispose();

    platform::reactive::ReadOnlyReactiveProperty<RatingData> Rating() const { return rating_; }
    // None before the first computation and while a computation stopped early.
    const std::optional<EventPlacementData>& PlacementData() const { return placementData_; }

    // Whether the leaderboard is due; when it is, the next cooldown starts now.
    bool IsUpdateRequired();
    // The leaderboard is due at the next check, once the time since start exceeds the cooldown.
    void ForceUpdate() { lastUpdateTime_ = 0.0F; }

    void UpdateRating(const server::KeysAndCrowns& state);
    // Whether the calendar's delay after the event's start has passed (an event the calendar does
    // not know counts as formed).
    bool GetIsRatingReady() const;
    void UpdateCooldownTime();

    float CooldownTime() const { return cooldownTime_; }
    float LastUpdateTime() const { return lastUpdateTime_; }

private:
    bool IsSignedIn() const;
    void OnConnectionStateChanged(std::int32_t state);
    void OnCrownsChanged();
    void OnSecondPassed();
    float DrawCooldown(float base) const;

    server::ServerContext& context_;
    RemoteCrowns& crowns_;
    const RealRatingReads& reads_;
    const server::IAuthorizationStateProvider* authorization_ = nullptr;
    platform::reactive::ReactiveProperty<RatingData> rating_{RatingData::Initial()};
    std::optional<EventPlacementData> placementData_;
    float lastUpdateTime_ = 0.0F;
    float cooldownTime_ = 0.0F;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::events
