/*
 * Holds a leaderboard as plain values and ties each member to the key it travels under, where a
 * key may differ from the member: "completed" fills IsCompleted.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// The leaderboard of the player's live event.
struct EventRating {
    std::int32_t TriesCount = 0;
    std::int64_t UpdatedAt = 0;
    // A competitor's key and that competitor's crowns.
    std::map<std::string, std::int32_t> List;
    bool IsCompleted = false;

    // Compares member by member, so equal lists with different UpdatedAt values are unequal
    // ratings.
    friend bool operator==(const EventRating&, const EventRating&) = default;

    // Being a template, the body is instantiated only where it is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRating>& type) {
        type.Name("EventRating")
            .Field("TriesCount", &EventRating::TriesCount, "triesCount")
            .Field("UpdatedAt", &EventRating::UpdatedAt, "updatedAt")
            .Field("List", &EventRating::List, "list")
            .Field("IsCompleted", &EventRating::IsCompleted, "completed");
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::EventRating)
