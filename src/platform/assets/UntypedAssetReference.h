/*
 * Holds an asset key and teaches the JSON layer to read and write it as a plain string. It loads
 * nothing itself and asks the current loader's catalogue only whether the key exists.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <utility>

#include "platform/assets/AssetLoader.h"
#include "platform/json/JsonAttributes.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::platform::assets {

// A reference to an asset of any type by its key; whoever loads it says as what.
class UntypedAssetReference {
public:
    UntypedAssetReference() = default;
    explicit UntypedAssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& RuntimeKey() const { return key_; }
    // The current loader's catalogue has an asset under the key.
    bool RuntimeKeyIsValid() const {
        // The empty key is ruled out first, so an unset reference is answered without touching the
        // current loader.
        return !key_.empty() && AssetLoader::Current().Catalogue().Find(key_) != nullptr;
    }

    template <int = 0>
    static void Describe(reflect::TypeBuilder<UntypedAssetReference>& type) {
        type.Name("UntypedAssetReference")
            .TypeAttribute(json::MakeConverter<UntypedAssetReference>(
                [](const UntypedAssetReference& reference) {
                    // An empty key is written as null, which the reader below turns back into an
                    // empty key.
                    return reference.key_.empty() ? json::Value() : json::Value(reference.key_);
                },
                [](const json::Value& value, UntypedAssetReference& reference) {
                    if (value.IsString()) {
                        reference.key_ = value.AsString();
                        return;
                    }
                    // Null means no reference and passes silently; a number or an object is warned
                    // about, but this converter throws for neither.
                    if (!value.IsNull()) {
                        log::Logger::Warning(
                            "Assets> An asset reference is not an asset key; it is left empty");
                    }
                    // Drops a key the object may already hold, so null read over a filled
                    // reference empties it.
                    reference.key_.clear();
                }));
    }

private:
    std::string key_;
};

}  // namespace tobrins::platform::assets

TOBRINS_REFLECT_EXTERN(tobrins::platform::assets::UntypedAssetReference)
