#pragma once

#include <cstdint>
#include <map>
#include <optional>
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
    // The account whose progress moves, when it is not the one of the session state.
    struct SourceAccount {
        std::optional<std::string> Token;
        std::int64_t SessionId = 0;
    };

    MigrationTransaction(std::string destinationToken, TobrinsServer& server, ServerContext& context)
        : ServerTransaction(server, context), destinationToken_(std::move(destinationToken)) {}
    // Sends for `source` and leaves the session state's token and session as they are, so that
    // nothing else ever goes out with another account's credentials.
    MigrationTransaction(std::string destinationToken, SourceAccount source, TobrinsServer& server,
                         ServerContext& context)
        : ServerTransaction(server, context),
          destinationToken_(std::move(destinationToken)),
          source_(std::move(source)) {}

    MigrationRequest CreateRequest() const override {
        MigrationRequest request;
        request.DestinationAt = destinationToken_;
        return request;
    }

protected:
    std::optional<std::string> RequestToken() const override {
        return source_ ? source_->Token : ServerTransaction::RequestToken();
    }
    std::int64_t RequestSessionId() const override {
        return source_ ? source_->SessionId : ServerTransaction::RequestSessionId();
    }

private:
    std::string destinationToken_;
    std::optional<SourceAccount> source_;
};

}  // namespace tobrins::server
