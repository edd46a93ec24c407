#include "server/RemoveProgressService.h"

#include "userdata/RemoveProgressData.h"

namespace tobrins::server {

RemoveProgressService::RemoveProgressService(ServerContext& context, TransactionSender& transactionSender,
                                             TobrinsServer& server, userdata::UserDataSaver& saver,
                                             AuthorizationService& authorizationService,
                                             ClockSynced isClockSynced, std::filesystem::path dataDirectory)
    : context_(context),
      transactionSender_(transactionSender),
      server_(server),
      saver_(saver),
      authorizationService_(authorizationService),
      isClockSynced_(std::move(isClockSynced)),
      dataDirectory_(std::move(dataDirectory)),
      data_(std::make_shared<userdata::RemoveProgressData>()) {}

RemoveProgressService::~RemoveProgressService() = default;

platform::task::Task<> RemoveProgressService::Initialize() {
    return platform::task::Task<>::FromResult();
}

UserRemoveProgressState RemoveProgressService::GetUserRemoveProgressState() const {
    return UserRemoveProgressState::NotRequested;
}

std::int64_t RemoveProgressService::DeleteTime() const {
    return data_->DeleteTime;
}

platform::task::Task<bool> RemoveProgressService::RequestRemoveProgress() {
    return platform::task::Task<bool>::FromResult(false);
}

platform::task::Task<bool> RemoveProgressService::CancelRemoveProgress() {
    return platform::task::Task<bool>::FromResult(false);
}

void RemoveProgressService::OnFailedGameStart(const AuthorizationService::LoginResult&) {}

void RemoveProgressService::ResetUser() {}

}  // namespace tobrins::server
