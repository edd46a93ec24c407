#pragma once

#include <exception>
#include <memory>

#include "common/EventType.h"
#include "common/IAssetBundle.h"
#include "common/TypeNames.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// A mode bundle that holds one variant of T at a time, with the mode it was loaded for.
template <typename T>
class AbstractAssetBundle : public platform::assets::DataAsset, public IAssetBundle {
public:
    // The variant loaded for the current mode; empty before the first load.
    const std::shared_ptr<T>& Bundle() const { return bundle_; }
    // The mode of the loaded variant; None while nothing is loaded.
    common::EventType EventType() const { return eventType_; }

    // Nothing happens when the variant of the mode is loaded already. A mode without a variant is
    // logged and the loaded variant stays. Otherwise the loaded variant is released and the mode's
    // one loaded; when that fails, the bundle holds nothing (so the next call tries again) and the
    // failure goes to the caller.
    platform::task::Task<> LoadBundle(common::EventType eventType) override {
        if (eventType == eventType_) {
            co_return;
        }
        platform::assets::AssetReference<T> reference;
        if (!TryGetBundleToLoad(eventType, reference) || !reference.HasKey()) {
            platform::log::Logger::Error("{} Bundle not found for {}", TypeNames::ShortName(typeid(T)),
                                         NameOf(eventType));
            co_return;
        }
        Release();
        auto handle = reference.LoadAssetAsync();
        std::exception_ptr failure;
        try {
            bundle_ = co_await handle.Completion();
            eventType_ = eventType;
            loaded_ = reference;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            reference.ReleaseAsset();
            std::rethrow_exception(failure);
        }
    }

    void UnloadBundle() override { Release(); }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AbstractAssetBundle>& type) {
        type.Name("AbstractAssetBundle").template Base<platform::assets::DataAsset>();
    }

protected:
    AbstractAssetBundle() = default;

    // The reference of the mode's variant; false when the bundle has none for the mode.
    virtual bool TryGetBundleToLoad(common::EventType eventType,
                                    platform::assets::AssetReference<T>& reference) const = 0;

    static std::string NameOf(common::EventType eventType) {
        const std::string* name =
            platform::reflect::EnumInfoOf<common::EventType>().NameOf(static_cast<std::int64_t>(eventType));
        return name != nullptr ? *name : std::to_string(static_cast<int>(eventType));
    }

private:
    void Release() {
        if (!loaded_.HasKey()) {
            return;
        }
        eventType_ = common::EventType::None;
        bundle_.reset();
        auto loaded = std::exchange(loaded_, platform::assets::AssetReference<T>{});
        loaded.ReleaseAsset();
    }

    std::shared_ptr<T> bundle_;
    common::EventType eventType_ = common::EventType::None;
    platform::assets::AssetReference<T> loaded_;
};

}  // namespace tobrins::common
