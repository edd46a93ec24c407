/*
 * Holds a player record whose fields start at zero or empty, and maps them to lower-case keys such
 * as "platform_id".
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// The player as the game server knows it.
struct User {
    std::int32_t Id = 0;
    std::string PlatformId;
    std::string PlatformUserId;
    std::int64_t CreatedAt = 0;

    // The defaulted parameter makes this a template, so its body is compiled where it is
    // instantiated.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<User>& type) {
        type.Name("User")
            .Field("Id", &User::Id, "id")
            .Field("PlatformId", &User::PlatformId, "platform_id")
            .Field("PlatformUserId", &User::PlatformUserId, "platform_user_id")
            .Field("CreatedAt", &User::CreatedAt, "created_at");
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::User)
