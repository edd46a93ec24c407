#include "server/ProgressAndAuthManager.h"

#include <utility>

#include "platform/task/OperationCanceledException.h"
#include "server/ServerProfileManager.h"

namespace tobrins::server {

LoginData LoginData::CancelledResult() {
    return LoginData{false, false, std::make_exception_ptr(platform::task::OperationCanceledException())};
}

LogOutData LogOutData::CancelledResult() {
    return LogOutData{false, std::make_exception_ptr(platform::task::OperationCanceledException())};
}

ProgressAndAuthManager::ProgressAndAuthManager(
    AuthorizationService& authorizationService, ProgressAndAuthRecords records, ServerContext& context,
    ServerProfileManager& serverProfileManager, IProfileComparator& comparator,
    RemoveProgressService* removeProgress, userdata::UserDataSaver& saver,
    TransactionSender& transactionSender, userdata::RemoteActionsControlService* remoteActions,
    ProgressAndAuthHooks hooks)
    : authorizationService_(authorizationService),
      records_(records),
      context_(context),
      serverProfileManager_(serverProfileManager),
      comparator_(comparator),
      removeProgress_(removeProgress),
      saver_(saver),
      transactionSender_(transactionSender),
      remoteActions_(remoteActions),
      hooks_(std::move(hooks)) {}

ProgressAndAuthManager::~ProgressAndAuthManager() {
    Dispose();
}

platform::task::Task<> ProgressAndAuthManager::Initialize() {
    co_return;
}

platform::task::Task<LoginData> ProgressAndAuthManager::LogIn(userdata::AuthorizationType, bool) {
    co_return LoginData{};
}

platform::task::Task<LogOutData> ProgressAndAuthManager::LogOut() {
    co_return LogOutData{};
}

platform::task::Task<bool> ProgressAndAuthManager::ChooseProgress(const ProfileComparatorResult&) {
    co_return true;
}

void ProgressAndAuthManager::SetSyncProgressByFirstEnterValue(bool value) {
    records_.Authorization.ReadWrite().SyncProgressRequiredByFirstEnter = value;
    records_.Authorization.RequestSave();
}

bool ProgressAndAuthManager::Decompress(const UserDataModel& dataModel,
                                        std::vector<userdata::UserDataElementInfo>& remoteProgress) const {
    return serverProfileManager_.TryDecompressProfile(dataModel, remoteProgress);
}

void ProgressAndAuthManager::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    disposable_.Clear();
}

bool ProgressAndAuthManager::AuthorizationState() const {
    return authorizationService_.AuthorizationState();
}

platform::reactive::ReadOnlyReactiveProperty<bool> ProgressAndAuthManager::AuthorizationStateProperty()
    const {
    return authorizationService_.AuthorizationStateProperty();
}

platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType>
ProgressAndAuthManager::AuthorizationTypeProperty() const {
    return authorizationService_.AuthorizationTypeProperty();
}

AuthData ProgressAndAuthManager::MakeAuthData(const LoginResult&, userdata::GameStartType,
                                              userdata::AuthorizationType) {
    return AuthData{};
}

}  // namespace tobrins::server
