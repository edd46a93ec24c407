#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

// Moves the progress to the account of "destinationAt" while "at" carries the current one; the
// destination token is a credential and is redacted like "at" wherever the request is logged.
struct MigrationRequest : TobrinsServerRequest {
    MigrationRequest() : TobrinsServerRequest(Endpoints::Migration) {}

    std::string DestinationAt;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MigrationRequest>& type) {
        type.Name("MigrationRequest")
            .Field("DestinationAt", &MigrationRequest::DestinationAt, "destinationAt");
    }
};

struct MigrationResponse : TobrinsServerResponse {
    std::map<std::string, bool> Result;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MigrationResponse>& type) {
        type.Name("MigrationResponse")
            .Base<TobrinsServerResponse>()
            .Field("Result", &MigrationResponse::Result, "result");
    }
};

class MigrationTransaction final : public ServerTransaction<MigrationRequest, MigrationResponse> {
public:
    MigrationTransaction(std::string destinationToken, TobrinsServer& server, ServerContext& context)
        : ServerTransaction(server, context), destinationToken_(std::move(destinationToken)) {}

    MigrationRequest CreateRequest() const override {
        MigrationRequest request;
        request.DestinationAt = destinationToken_;
        return request;
    }

private:
    std::string destinationToken_;
};

}  // namespace tobrins::server
