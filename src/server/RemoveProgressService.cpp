/*
 * Keeps one removal record through its life: loaded at start, written when the server accepts a
 * removal or refuses a login because of one, and overwritten with -1 once the removal is
 * withdrawn. The state is not stored but worked out on each call from the record and the server
 * clock, so Initialize has to finish before the state reflects what was saved. The request and
 * cancel methods are coroutines that can outlive the service, so both check a shared flag after
 * the server's answer, before they touch a member.
 */
#include "server/RemoveProgressService.h"

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "common/Constants.h"
#include "common/PlatformExtension.h"
#include "common/ServerTime.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "server/CancelRemoveTransaction.h"
#include "server/FindException.h"
#include "server/InternalServerErrorException.h"
#include "server/RemoveProgressTransaction.h"
#include "server/ServerContext.h"
#include "server/TransactionSender.h"
#include "userdata/ClearUserDataService.h"
#include "userdata/RemoveProgressData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

using platform::log::Logger;

}  // namespace

RemoveProgressService::RemoveProgressService(ServerContext& context, TransactionSender& transactionSender,
                                             TobrinsServer& server, userdata::UserDataSaver& saver,
                                             AuthorizationService& authorizationService,
                                             ClockSynced isClockSynced)
    : context_(context),
      transactionSender_(transactionSender),
      server_(server),
      saver_(saver),
      authorizationService_(authorizationService),
      isClockSynced_(std::move(isClockSynced)),
      data_(std::make_shared<userdata::RemoveProgressData>()) {}

// A coroutine still waiting for the server holds its own copy of this pointer, so it can read the
// flag after the service is gone.
RemoveProgressService::~RemoveProgressService() {
    *alive_ = false;
}

platform::task::Task<> RemoveProgressService::Initialize() {
    try {
        // A null result leaves the empty record from the constructor in place, so data_ is never
        // null.
        std::unique_ptr<userdata::RemoveProgressData> loaded = co_await saver_.Load(*data_);
        if (loaded != nullptr) {
            data_ = std::shared_ptr<userdata::RemoveProgressData>(std::move(loaded));
        }
    } catch (const std::exception& error) {
        // The file is left as it is (the saver never writes over a file it could not read); this
        // run goes on as if no removal were pending.
        Logger::Error("RemoveProgress> cannot read the removal record: {}", error.what());
    }
    if (GetUserRemoveProgressState() != server::UserRemoveProgressState::NeedToDelete) {
        co_return;
    }
    // A wipe that fails part way must not stop the game from starting: what is left is read as
    // the progress, and the next start tries again while the record survives.
    try {
        ResetUser();
        // Reached only when the wipe did not throw. The fresh record replaces the expired one in
        // memory; otherwise the state would go on reading NeedToDelete for the rest of this run.
        data_ = std::make_shared<userdata::RemoveProgressData>();
    } catch (const std::exception& error) {
        Logger::Error("RemoveProgress> the wipe of the removed progress failed: {}", error.what());
    }
}

server::UserRemoveProgressState RemoveProgressService::GetUserRemoveProgressState() const {
    if (!data_->IsProgressRemoveRequested()) {
        return server::UserRemoveProgressState::NotRequested;
    }
    // Before the clock holds the server's time, now could be anything the device says: a wipe
    // must not hang on that.
    if (!isClockSynced_ || !isClockSynced_()) {
        // An empty callback counts as an unsynchronised clock; calling it would throw.
        return server::UserRemoveProgressState::Requested;
    }
    // The deletion second itself already counts as passed: with DeleteTime 1000, a clock at 999
    // gives Requested and one at 1000 gives NeedToDelete.
    return common::ServerTime::CurrentUtc() < data_->DeleteTime
               ? server::UserRemoveProgressState::Requested
               : server::UserRemoveProgressState::NeedToDelete;
}

std::int64_t RemoveProgressService::DeleteTime() const {
    return data_->DeleteTime;
}

platform::task::Task<bool> RemoveProgressService::RequestRemoveProgress() {
    // Blocked before the request goes out, so queued transactions cannot run while the answer is
    // awaited. The two failure returns further down lift the block again; the return for a
    // destroyed service must not touch any member.
    transactionSender_.SetIsBlockQueuedTransactions(true);
    const std::shared_ptr<bool> alive = alive_;
    RemoveProgressTransaction transaction(server_, context_);
    TransactionResult<RemoveProgressResponse> result =
        co_await transactionSender_.ExecuteTransaction(transaction);
    if (!*alive) {
        co_return false;
    }
    if (!result.Success || !result.Response) {
        transactionSender_.SetIsBlockQueuedTransactions(false);
        co_return false;
    }
    const std::int64_t time = result.Response->Time;
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // A time equal to now is refused as well: saved, it would read as NeedToDelete at once on a
    // synchronised clock, with no time left to cancel.
    if (time <= now) {
        transactionSender_.SetIsBlockQueuedTransactions(false);
        common::PlatformExtension::AuthorizationDiagnosticLogError(
            "Something went wrong  time to delete from server: " + std::to_string(time) +
            " less then current user time: " + std::to_string(now));
        co_return false;
    }
    // The queue stays blocked: the request popup quits the application next.
    authorizationService_.UpdateAuthorizationState(false);
    removeRequestSuccess_.OnNext(platform::reactive::Unit{});
    // The token is stored with the time so that CancelRemoveProgress can still speak for the
    // account when the context holds none. Without a token in the context, an empty string is
    // stored.
    SaveData(time, context_.AuthToken.value_or(std::string()));
    // No member is used after this wait, so the alive flag needs no second check.
    co_await platform::task::Delay(2.0);
    co_return true;
}

platform::task::Task<bool> RemoveProgressService::CancelRemoveProgress() {
    // Sent before the server is asked, so it also fires for a cancellation that then fails. With
    // DeleteTime 1000 and now 400 it carries 600; once the time has passed, the value is zero or
    // negative.
    removeCancelRequestStart_.OnNext(data_->DeleteTime - common::ServerTime::CurrentUtc());
    const std::shared_ptr<bool> alive = alive_;
    std::optional<std::string> token;
    if (!context_.AuthToken.has_value() || context_.AuthToken->empty()) {
        // Not signed in again since the request: the token it was made with speaks for the account.
        token = data_->TokenOnRequest;
    }
    // The token stays unset when the context has one of its own.
    CancelRemoveTransaction transaction(server_, context_, std::move(token));
    TransactionResult<CancelRemoveResponse> result =
        co_await transactionSender_.ExecuteTransaction(transaction);
    if (!*alive) {
        co_return false;
    }
    if (result.Success) {
        // Saved before the event goes out, so subscribers find the record already updated.
        SaveData(-1);
        removeCancelRequestSuccess_.OnNext(platform::reactive::Unit{});
        co_return true;
    }
    const InternalServerErrorException* serverError =
        FindException<InternalServerErrorException>(result.Exception);
    // The server knows of no removal, so the local record is out of date and is reset as after a
    // success. The caller gets true, but the success event is not sent.
    if (serverError != nullptr &&
        serverError->SpecifiedType() ==
            InternalServerErrorException::ErrorSpecifiedType::GDPRExceptionRemoveNotRequested) {
        SaveData(-1);
        co_return true;
    }
    co_return false;
}

void RemoveProgressService::OnFailedGameStart(const AuthorizationService::LoginResult& loginResult) {
    if (loginResult.Success) {
        return;
    }
    const InternalServerErrorException* serverError =
        FindException<InternalServerErrorException>(loginResult.Exception);
    if (serverError == nullptr ||
        serverError->Type() != InternalServerErrorException::ErrorType::GDPRException) {
        return;
    }
    // A refusal without a usable time leaves the current record untouched.
    if (const std::optional<std::int64_t> time = RemoveTimeOf(*serverError)) {
        SaveData(*time);
    }
}

std::optional<std::int64_t> RemoveProgressService::RemoveTimeOf(const InternalServerErrorException& refusal) {
    if (!refusal.Error()) {
        return std::nullopt;
    }
    const auto found = refusal.Error()->Params.find(std::string(common::Constants::Server::RemoveTime));
    if (found == refusal.Error()->Params.end()) {
        return std::nullopt;
    }
    // The server writes the time as text: the whole of it must be the number.
    const std::string& text = found->second;
    std::int64_t value = 0;
    // Parsing stops at the first character that does not fit, hence the check of the end: "12ab"
    // yields 12 but ends at "a" and is rejected. Leading spaces, a plus sign and values beyond 64
    // bits are rejected too; a minus sign is accepted.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Logger::Warning("RemoveProgress> the server's removal time is no number: {}", text);
        return std::nullopt;
    }
    return value;
}

void RemoveProgressService::ResetUser() {
    userdata::ClearUserDataService clear(saver_);
    // A false result becomes an exception, which Initialize catches, keeping the record it has in
    // memory.
    if (!clear.ClearData({EngineCacheFragment}, {CalculatorSettingsSuffix, DebugConsoleVariablesFile})) {
        throw std::runtime_error("the saved data could not all be deleted");
    }
}

// Leaves the stored token as it is, so a time taken from a refused login does not erase the one
// saved with the request.
void RemoveProgressService::SaveData(std::int64_t time) {
    data_->DeleteTime = time;
    data_->SetIsDirty(true);
    saver_.RequestSave(data_);
    saver_.ForceSave();
}

void RemoveProgressService::SaveData(std::int64_t time, const std::string& token) {
    // Set first, because the call below does the saving and the token has to be part of it.
    data_->TokenOnRequest = token;
    SaveData(time);
}

}  // namespace tobrins::server
