#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "server/StoreName.h"

namespace tobrins::server {

// One session on the game server; its id goes with every request as "Sid".
struct Session {
    std::int64_t Id = 0;
    std::int64_t StartedAt = 0;
    StoreName Store = StoreName::unknown;
    // The session's running number, which analytics report as the current session.
    std::int64_t LastIndexNumber = 0;

    // No session: every member 0.
    static const Session& Null() {
        static const Session empty;
        return empty;
    }

    friend bool operator==(const Session&, const Session&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Session>& type) {
        type.Name("Session")
            .Field("Id", &Session::Id, "id")
            .Field("StartedAt", &Session::StartedAt, "startedAt")
            .Field("Store", &Session::Store, "lastStoreId")
            .Field("LastIndexNumber", &Session::LastIndexNumber, "lastIndexNumber");
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::Session)
