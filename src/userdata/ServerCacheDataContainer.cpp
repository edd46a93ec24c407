#include "userdata/ServerCacheDataContainer.h"

extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ServerRemoteConfigsCachedData>;

namespace tobrins::userdata {

ServerCacheDataContainer::ServerCacheDataContainer(UserDataSaver& saver)
    : UserDataContainerBase(saver), remoteConfigsCache_(CreateProxy<ServerRemoteConfigsCachedData>()) {}

platform::task::Task<> ServerCacheDataContainer::Initialize() {
    co_await LoadAsync();
    // The load put a new record in place.
    HandKeysProviderToRecord();
}

void ServerCacheDataContainer::SetKeysProvider(const config::IServerRemoteConfigKeysProvider* provider) {
    keysProvider_ = provider;
    HandKeysProviderToRecord();
}

void ServerCacheDataContainer::HandKeysProviderToRecord() {
    // Handing over the provider is no change of the record's saved members, so it stays as clean
    // as it was.
    auto record = std::static_pointer_cast<ServerRemoteConfigsCachedData>(remoteConfigsCache_.SaveData());
    record->SetKeysProvider(keysProvider_);
}

}  // namespace tobrins::userdata
