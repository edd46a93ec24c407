#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "server/KeysAndCrowns.h"
#include "server/Profile.h"
#include "server/Session.h"

namespace tobrins::server {

// The deep-link code the server has bound to the player.
struct ExternalBindServerModel {
    std::string Code;

    static void Describe(platform::reflect::TypeBuilder<ExternalBindServerModel>& type);
};

// The install attribution the server keeps for the player.
struct UserAppsFlyer {
    std::int64_t LastTimeRequested = 0;
    std::string MediaSource;
    std::string Campaign;

    static void Describe(platform::reflect::TypeBuilder<UserAppsFlyer>& type);
};

// What a game start answers about the player's game; every part defaults to an empty one, so a
// reader never meets a missing profile, state, session, bind or attribution.
struct Game {
    Profile ServerProfile;
    server::KeysAndCrowns KeysAndCrowns;
    server::Session Session;
    ExternalBindServerModel ExternalBind;
    std::int32_t OriginUserId = 0;
    server::UserAppsFlyer UserAppsFlyer;

    static void Describe(platform::reflect::TypeBuilder<Game>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::ExternalBindServerModel)
TOBRINS_REFLECT_EXTERN(tobrins::server::UserAppsFlyer)
TOBRINS_REFLECT_EXTERN(tobrins::server::Game)
