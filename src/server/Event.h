/*
 * Holds one event's ids, difficulty, times and scores, and describes them for reflection in the
 * header itself. Equality compares every member, the nested parameters included, so a change in
 * one value makes two events differ.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "server/EventDifficulty.h"
#include "server/EventParams.h"

namespace tobrins::server {

// One live event as the rating server holds it for the player.
struct Event {
    std::string Id;
    std::string BalanceId;
    std::string RotationId;
    EventDifficulty Difficulty = EventDifficulty::Default;
    std::int32_t StartedAt = 0;
    std::int32_t FinishedAt = 0;
    // The crowns the server holds for this event.
    std::int32_t Scores = 0;
    // The type is qualified because the member bears the same name. Its key is "params", not
    // "eventParams".
    server::EventParams EventParams;

    friend bool operator==(const Event&, const Event&) = default;

    // As a template, the body is instantiated only where it is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Event>& type) {
        type.Name("Event")
            .Field("Id", &Event::Id, "id")
            .Field("BalanceId", &Event::BalanceId, "balanceId")
            .Field("RotationId", &Event::RotationId, "rotationId")
            .Field("Difficulty", &Event::Difficulty, "difficulty")
            .Field("StartedAt", &Event::StartedAt, "startedAt")
            .Field("FinishedAt", &Event::FinishedAt, "finishedAt")
            .Field("Scores", &Event::Scores, "scores")
            .Field("EventParams", &Event::EventParams, "params");
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::Event)
