/*
 * Sorts a failed exchange by the exceptions found in it, writes the matching connection state to
 * the shared session context and hands the failure back for ServerTransaction::Send to rethrow. A
 * failure of no listed kind leaves the state as it was.
 */
#include "server/ServerTransaction.h"

#include "common/ExceptionExtensions.h"
#include "platform/http/HttpRequestException.h"
#include "platform/task/OperationCanceledException.h"
#include "server/FindException.h"
#include "server/InternalServerErrorException.h"
#include "server/NoInternetConnectionException.h"

namespace tobrins::server {

std::exception_ptr ApplyFailureToContext(ServerContext& context, std::exception_ptr failure) {
    // Tested first, so a refusal decides the state even if the failure also matches one of the
    // kinds below.
    if (const auto* refusal = FindException<InternalServerErrorException>(failure)) {
        if (refusal->Type() == InternalServerErrorException::ErrorType::MultiSessionException) {
            context.ResetSession();
        }
        context.ConnectionState = ServerState::ServerError;
    } else if (FindException<NoInternetConnectionException>(failure) != nullptr ||
               FindException<platform::http::HttpRequestException>(failure) != nullptr ||
               FindException<platform::task::OperationCanceledException>(failure) != nullptr) {
        context.ConnectionState = ServerState::NoInternet;
    }
    if (FindException<platform::task::OperationCanceledException>(failure) != nullptr) {
        // Kept as it is, so that the task ends canceled rather than failed.
        return failure;
    }
    // The description is taken after the changes above, so it shows the context as the failure
    // left it.
    return common::ExceptionExtensions::AddData(std::move(failure), "Context",
                                                context.DescribeForDiagnostics());
}

}  // namespace tobrins::server
