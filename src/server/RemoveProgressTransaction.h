/*
 * Defines the exchange that asks for a removal: a request that adds no fields of its own and an
 * answer carrying the deletion time. RemoveProgressService sends it and accepts the answer only
 * when that time lies ahead.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

struct RemoveProgressRequest : TobrinsServerRequest {
    RemoveProgressRequest() : TobrinsServerRequest(Endpoints::AskForRemove) {}

    // Being a template, the body is instantiated only where it is used, so it can stay in the
    // header.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RemoveProgressRequest>& type) {
        type.Name("RemoveProgressRequest");
    }
};

struct RemoveProgressResponse : TobrinsServerResponse {
    // When the server will delete the progress, Unix seconds.
    std::int64_t Time = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RemoveProgressResponse>& type) {
        // A Time still at its initial 0 fails the service's check against the clock.
        type.Name("RemoveProgressResponse")
            .Base<TobrinsServerResponse>()
            .Field("Time", &RemoveProgressResponse::Time, "time");
    }
};

// Asks the server to delete the player's progress.
class RemoveProgressTransaction final
    : public ServerTransaction<RemoveProgressRequest, RemoveProgressResponse> {
public:
    using ServerTransaction::ServerTransaction;

    RemoveProgressRequest CreateRequest() const override { return {}; }
};

}  // namespace tobrins::server
