#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/AssetTraits.h"
#include "platform/json/JsonAttributes.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::platform::assets {

// A direct reference inside a document: the asset with this key is read together with the
// document and belongs to it (a provider's sprites, a pack's sub-packs). In the document it is the
// asset key as text.
//
// One that cannot be read is logged as an error and stays empty; the document itself still loads,
// so one missing picture does not take a whole pack down.
template <typename T>
class AssetDependency {
public:
    AssetDependency() = default;
    AssetDependency(std::string key, std::shared_ptr<T> asset)
        : key_(std::move(key)), asset_(std::move(asset)) {}

    const std::string& Key() const { return key_; }
    const std::shared_ptr<T>& Get() const { return asset_; }
    T* operator->() const { return asset_.get(); }
    explicit operator bool() const { return asset_ != nullptr; }

    static void Describe(reflect::TypeBuilder<AssetDependency>& type) {
        type.Name(fmt::format("AssetDependency<{}>", AssetTraits<T>::TypeName()))
            .TypeAttribute(json::MakeConverter<AssetDependency>(
                [](const AssetDependency& dependency) {
                    return dependency.key_.empty() ? json::Value() : json::Value(dependency.key_);
                },
                [](const json::Value& value, AssetDependency& dependency) { dependency.Resolve(value); }));
    }

private:
    void Resolve(const json::Value& value) {
        key_.clear();
        asset_.reset();
        if (value.IsNull() || (value.IsString() && value.AsString().empty())) {
            return;
        }
        const AssetSource* source = AssetSource::Current();
        const std::string parent =
            source == nullptr ? std::string("a document") : "\"" + source->Key() + "\"";
        if (!value.IsString()) {
            log::Logger::Error(
                "Assets> {} refers to a {} by something that is not an asset key; it is left empty", parent,
                AssetTraits<T>::TypeName());
            return;
        }
        key_ = value.AsString();
        if (source == nullptr) {
            return;  // read outside the loader: only the key is known
        }
        try {
            asset_ = source->ReadDependency<T>(key_);
        } catch (const std::exception& error) {
            log::Logger::Error("Assets> {} refers to \"{}\", which cannot be read: {}", parent, key_,
                               error.what());
        }
    }

    std::string key_;
    std::shared_ptr<T> asset_;
};

}  // namespace tobrins::platform::assets
