/*
 * Sends player feedback as a single text: the constructor flattens the form to a string, and
 * CreateRequest places that string in the request under the key "text". The answer adds no fields
 * to the base response.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/RequestObject.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

struct SendFeedbackRequest : TobrinsServerRequest {
    SendFeedbackRequest() : TobrinsServerRequest(Endpoints::SendFeedback) {}

    std::string Text;

    // Being a template, this body is instantiated only where the description is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SendFeedbackRequest>& type) {
        type.Name("SendFeedbackRequest").Field("Text", &SendFeedbackRequest::Text, "text");
    }
};

struct SendFeedbackResponse : TobrinsServerResponse {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SendFeedbackResponse>& type) {
        type.Name("SendFeedbackResponse").Base<TobrinsServerResponse>();
    }
};

// Sends the feedback form as the text of its fields (one "key: value" line per field, in key
// order).
class SendFeedbackTransaction final : public ServerTransaction<SendFeedbackRequest, SendFeedbackResponse> {
public:
    // The form is turned into text at once and no reference to it is kept, so later changes to the
    // form do not reach the request and it need not outlive this call.
    SendFeedbackTransaction(TobrinsServer& server, ServerContext& context, const RequestObject& requestObject)
        : ServerTransaction(server, context), text_(requestObject.Stringify()) {}

    // Leaves text_ in place, so a repeated call gives the same request.
    SendFeedbackRequest CreateRequest() const override {
        SendFeedbackRequest request;
        request.Text = text_;
        return request;
    }

private:
    std::string text_;
};

}  // namespace tobrins::server
