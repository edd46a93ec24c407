/*
 * Describes the get, finish and update requests for serialization, builds the latter two and runs
 * their sends. An update carries the crowns and a digest over crowns and user id. When the server
 * refuses it as the same score, the score named in the refusal is written into the shared context,
 * the same state the finish request takes its event id from. A failed update still reaches the
 * caller as an exception, and a same-score refusal also carries the score the context held before
 * the correction.
 */
#include <cstdint>
#include <exception>
#include <string>

#include "common/ExceptionExtensions.h"
#include "platform/codec/Digest.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"
#include "server/FindException.h"
#include "server/InternalServerErrorException.h"
#include "server/KeysAndCrownsFinishTransaction.h"
#include "server/KeysAndCrownsGetTransaction.h"
#include "server/KeysAndCrownsUpdateTransaction.h"

namespace tobrins::server {
namespace {

const platform::log::FeatureLog& KeysAndCrownsTransactionsLog() {
    static const platform::log::FeatureLog log("KeysAndCrowns");
    return log;
}

// The server's score in a same-score refusal, when its "scores" is a whole number.
std::optional<std::int32_t> ServerScore(const InternalServerErrorException& refusal) {
    if (!refusal.Error()) {
        return std::nullopt;
    }
    const auto found = refusal.Error()->Params.find("scores");
    if (found == refusal.Error()->Params.end() || found->second.empty()) {
        return std::nullopt;
    }
    std::size_t used = 0;
    try {
        // stoll stops at the first character that does not fit, so "12.5" gives 12 with used at 2
        // of 4 and is turned down. "3000000000" parses in full but lies above INT32_MAX. Text
        // without a leading number, or beyond long long, throws and ends in the handler below.
        const long long value = std::stoll(found->second, &used);
        if (used != found->second.size() || value < INT32_MIN || value > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void KeysAndCrownsGetRequest::Describe(platform::reflect::TypeBuilder<KeysAndCrownsGetRequest>& type) {
    type.Name("KeysAndCrownsGetRequest");
}

void KeysAndCrownsFinishRequest::Describe(platform::reflect::TypeBuilder<KeysAndCrownsFinishRequest>& type) {
    type.Name("KeysAndCrownsFinishRequest").Field("EventId", &KeysAndCrownsFinishRequest::EventId, "eventId");
}

void KeysAndCrownsUpdateRequest::Describe(platform::reflect::TypeBuilder<KeysAndCrownsUpdateRequest>& type) {
    type.Name("KeysAndCrownsUpdateRequest")
        .Field("Scores", &KeysAndCrownsUpdateRequest::Scores, "scores")
        .Field("Sign", &KeysAndCrownsUpdateRequest::Sign, "sign");
}

KeysAndCrownsFinishRequest KeysAndCrownsFinishTransaction::CreateRequest() const {
    KeysAndCrownsFinishRequest request;
    request.EventId = Context().KeysAndCrowns.Value().LastEvent.Id;
    return request;
}

platform::task::Task<> KeysAndCrownsFinishTransaction::Execute() {
    co_await SendAndSignal(taskSource_);
}

std::string KeysAndCrownsUpdateTransaction::GetSign(std::int32_t crowns, std::int32_t userId,
                                                    const GameServerSecrets& secrets) {
    // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined. The sum is
    // read back as signed before it becomes text, so 4294967295 is hashed as "-1".
    const std::uint32_t combined =
        static_cast<std::uint32_t>(crowns) * static_cast<std::uint32_t>(secrets.SignCrownsFactor) +
        static_cast<std::uint32_t>(userId) * static_cast<std::uint32_t>(secrets.SignUserIdFactor);
    return platform::codec::Digest::Md5Hex(std::to_string(static_cast<std::int32_t>(combined)));
}

KeysAndCrownsUpdateRequest KeysAndCrownsUpdateTransaction::CreateRequest() const {
    KeysAndCrownsUpdateRequest request;
    request.Scores = crowns_;
    // The digest must cover the same crowns that go out in Scores, so both come from crowns_.
    request.Sign = GetSign(crowns_, Context().UserId(), secrets_);
    return request;
}

platform::task::Task<> KeysAndCrownsUpdateTransaction::Execute() {
    std::exception_ptr failure;
    try {
        (void)co_await Send();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return;
    }
    const auto* refusal = FindException<InternalServerErrorException>(failure);
    if (refusal == nullptr ||
        refusal->Type() != InternalServerErrorException::ErrorType::TheSameScoreException) {
        std::rethrow_exception(failure);
    }
    // Both scores are read first: the context's before it is corrected below, the server's while
    // failure still holds the exception that refusal was found in.
    const std::int32_t contextScore = Context().KeysAndCrowns.Value().LastEvent.Scores;
    const std::optional<std::int32_t> serverScore = ServerScore(*refusal);
    failure = common::ExceptionExtensions::AddData(std::move(failure), "ContextCrowns",
                                                   std::to_string(contextScore));
    if (!serverScore) {
        KeysAndCrownsTransactionsLog().Warning(
            "The same-score refusal names no whole score; the score stays {}", contextScore);
        std::rethrow_exception(failure);
    }
    try {
        // The whole record is copied and put back with one field changed, so the rest of the event
        // state survives the correction.
        server::KeysAndCrowns corrected = Context().KeysAndCrowns.Value();
        corrected.LastEvent.Scores = *serverScore;
        Context().ReplaceKeysAndCrowns(std::move(corrected), 2);
    } catch (const std::exception& error) {
        // An error here is only logged, so that the caller receives the refusal and not this
        // secondary error.
        KeysAndCrownsTransactionsLog().Exception(error, "The server's score could not be taken over");
    }
    std::rethrow_exception(failure);
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::KeysAndCrownsGetRequest)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::KeysAndCrownsFinishRequest)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::KeysAndCrownsUpdateRequest)
