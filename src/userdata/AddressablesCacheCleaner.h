#pragma once

#include <memory>

#include "platform/assets/ContentDelivery.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "userdata/AddreassablesCacheData.h"

namespace tobrins::userdata {

// Empties the content download cache once, on the first run after its record was created, and
// remembers that it did. A start-up step that no composition root places yet.
//
// Written over the record store's type, so that it runs on any store: TSaver needs
// `Task<std::unique_ptr<R>> Load(const R&)` and `RequestSave(std::shared_ptr<R>)`, as
// UserDataSaver has.
template <typename TSaver>
class AddressablesCacheCleaner {
public:
    AddressablesCacheCleaner(TSaver& userDataSaver, platform::assets::ContentDelivery& contentDelivery)
        : userDataSaver_(userDataSaver), contentDelivery_(contentDelivery) {}

    platform::task::Task<> Initialize() {
        std::unique_ptr<AddreassablesCacheData> loaded =
            co_await userDataSaver_.Load(AddreassablesCacheData{});
        if (loaded == nullptr || !loaded->ClearRequired) {
            co_return;
        }
        contentDelivery_.ClearDownloadCache();
        contentDelivery_.CleanBundleCache().Forget();
        platform::log::Logger::Log("Addressables> Cache is cleared");
        std::shared_ptr<AddreassablesCacheData> record = std::move(loaded);
        record->ClearRequired = false;
        record->SetIsDirty(true);
        userDataSaver_.RequestSave(record);
    }

private:
    TSaver& userDataSaver_;
    platform::assets::ContentDelivery& contentDelivery_;
};

}  // namespace tobrins::userdata
