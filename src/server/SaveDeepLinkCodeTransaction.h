/*
 * Carries one deep-link code to the server: the transaction keeps the code from construction, and
 * CreateRequest puts it into a fresh request under the JSON key "code". The answer adds no fields
 * to the base response.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

struct SaveDeepLinkCodeRequest : TobrinsServerRequest {
    SaveDeepLinkCodeRequest() : TobrinsServerRequest(Endpoints::SaveDeepLinkCode) {}

    std::string Code;

    // Being a template, this body is instantiated only where the description is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SaveDeepLinkCodeRequest>& type) {
        type.Name("SaveDeepLinkCodeRequest").Field("Code", &SaveDeepLinkCodeRequest::Code, "code");
    }
};

struct SaveDeepLinkCodeResponse : TobrinsServerResponse {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SaveDeepLinkCodeResponse>& type) {
        type.Name("SaveDeepLinkCodeResponse").Base<TobrinsServerResponse>();
    }
};

// Binds the player's source code from a deep link ("id" of the link) on the server.
class SaveDeepLinkCodeTransaction final
    : public ServerTransaction<SaveDeepLinkCodeRequest, SaveDeepLinkCodeResponse> {
public:
    // The code is taken by value and moved in, so the transaction owns its text and the caller's
    // string may go away before the request is built.
    SaveDeepLinkCodeTransaction(TobrinsServer& server, ServerContext& context, std::string deepLinkUniqueCode)
        : ServerTransaction(server, context), code_(std::move(deepLinkUniqueCode)) {}

    // Copies code_ rather than moving it, so the method stays const and a repeated call builds the
    // same request.
    SaveDeepLinkCodeRequest CreateRequest() const override {
        SaveDeepLinkCodeRequest request;
        request.Code = code_;
        return request;
    }

private:
    std::string code_;
};

}  // namespace tobrins::server
