/*
 * Supplies a small request, response and transaction for tests of the server code. Each data type
 * describes its own members to a TypeBuilder, pairing a member with the name it has in JSON, and
 * the transaction ties the request and response types together. A test fills in a request, hands
 * it to the transaction and gets it back through CreateRequest.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/reflect/TypeBuilder.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server::testing {

// A request of every shape the envelope must handle: optional members, a nested object, login
// credentials and a second token.
struct SampleNested {
    std::optional<std::string> Label;
    std::int32_t Value = 0;

    // The defaulted template parameter makes this a member template, so its body is instantiated
    // only where it is used, while callers still write a plain Describe(type).
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SampleNested>& type) {
        type.Name("SampleNested")
            .Field("Label", &SampleNested::Label, "label")
            .Field("Value", &SampleNested::Value, "value");
    }
};

struct SampleRequest : TobrinsServerRequest {
    explicit SampleRequest(std::string endpoint = "sample/echo")
        : TobrinsServerRequest(std::move(endpoint)) {}

    std::optional<std::string> Name;
    std::int32_t Count = 0;
    std::optional<SampleNested> Nested;
    std::optional<std::map<std::string, std::string>> PlatformData;
    std::optional<std::string> DestinationAt;

    // A new member must be added here too, since the builder is told only about the fields listed.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SampleRequest>& type) {
        type.Name("SampleRequest")
            .Field("Name", &SampleRequest::Name, "name")
            .Field("Count", &SampleRequest::Count, "count")
            .Field("Nested", &SampleRequest::Nested, "nested")
            .Field("PlatformData", &SampleRequest::PlatformData, "platformData")
            .Field("DestinationAt", &SampleRequest::DestinationAt, "destinationAt");
    }
};

struct SampleResponse : TobrinsServerResponse {
    std::string Echo;
    std::int64_t Number = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SampleResponse>& type) {
        // Base links in the description of the parent response, so only the members added here
        // need listing.
        type.Name("SampleResponse")
            .Base<TobrinsServerResponse>()
            .Field("Echo", &SampleResponse::Echo, "echo")
            .Field("Number", &SampleResponse::Number, "number");
    }
};

// Sends a copy of the request it was given.
class SampleTransaction final : public ServerTransaction<SampleRequest, SampleResponse> {
public:
    SampleTransaction(TobrinsServer& server, ServerContext& context, SampleRequest request = SampleRequest())
        : ServerTransaction(server, context), request_(std::move(request)) {}

    // Returning by value gives each caller its own copy. Changes made to it do not reach request_,
    // and a repeated call starts from the same data.
    SampleRequest CreateRequest() const override { return request_; }

private:
    SampleRequest request_;
};

}  // namespace tobrins::server::testing
