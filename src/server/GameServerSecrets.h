#pragma once

#include <cstdint>
#include <string>

#include "config/AppConfig.h"

namespace tobrins::server {

// What the client shares with the game server to prove its requests: the text that follows the
// device id in a device login's "auth_key", and the two factors of a crowns update's "sign". They
// are settings of the application config, never constants of the code.
struct GameServerSecrets {
    std::string AuthKeySalt;
    std::int32_t SignCrownsFactor = 0;
    std::int32_t SignUserIdFactor = 0;

    static GameServerSecrets From(const config::AppConfig& app) {
        return {app.GameServerAuthKeySalt, app.GameServerSignCrownsFactor, app.GameServerSignUserIdFactor};
    }
};

}  // namespace tobrins::server
