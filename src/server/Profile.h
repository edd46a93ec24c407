#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "server/UserDataModel.h"

namespace tobrins::server {

// The mobile part of the server's profile: the events played and the saved files.
struct ProfileParams {
    // Read leniently: anything but a JSON object (the server sends an empty array) is empty.
    std::map<std::string, std::int32_t> EventsHistory;
    UserDataModel Data;

    static void Describe(platform::reflect::TypeBuilder<ProfileParams>& type);
};

// The server's copy of the player's profile and its version.
struct Profile {
    std::int32_t Version = 1;
    ProfileParams Data;

    static void Describe(platform::reflect::TypeBuilder<Profile>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::ProfileParams)
TOBRINS_REFLECT_EXTERN(tobrins::server::Profile)
