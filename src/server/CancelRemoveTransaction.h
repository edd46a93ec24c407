#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

struct CancelRemoveRequest : TobrinsServerRequest {
    CancelRemoveRequest() : TobrinsServerRequest(Endpoints::CancelRemove) {}

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CancelRemoveRequest>& type) {
        type.Name("CancelRemoveRequest");
    }
};

struct CancelRemoveResponse : TobrinsServerResponse {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CancelRemoveResponse>& type) {
        type.Name("CancelRemoveResponse").Base<TobrinsServerResponse>();
    }
};

// Withdraws a requested deletion of the progress. A refusal with the text "User not asked for
// remove!" (InternalServerErrorException's GDPRExceptionRemoveNotRequested) means there was none.
class CancelRemoveTransaction final : public ServerTransaction<CancelRemoveRequest, CancelRemoveResponse> {
public:
    using ServerTransaction::ServerTransaction;
    // Speaks with the given token instead of the session's (the one kept from the removal request,
    // when the player has not signed in since).
    CancelRemoveTransaction(TobrinsServer& server, ServerContext& context, std::optional<std::string> token)
        : ServerTransaction(server, context), token_(std::move(token)) {}

    CancelRemoveRequest CreateRequest() const override { return {}; }

protected:
    std::optional<std::string> RequestToken() const override {
        return token_ ? token_ : ServerTransaction::RequestToken();
    }

private:
    std::optional<std::string> token_;
};

}  // namespace tobrins::server
