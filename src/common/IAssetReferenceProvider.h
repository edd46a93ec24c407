#pragma once

#include "platform/assets/AssetReference.h"

namespace tobrins::common {

// Answers the reference an index holds for two keys.
template <typename TKey1, typename TKey2, typename T>
class IAssetReferenceProvider {
public:
    virtual ~IAssetReferenceProvider() = default;

    // The reference is cleared first and set only when the answer is true.
    virtual bool TryGetAssetReference(const TKey1& key1, const TKey2& key2,
                                      platform::assets::AssetReference<T>& reference) const = 0;

protected:
    IAssetReferenceProvider() = default;
    IAssetReferenceProvider(const IAssetReferenceProvider&) = default;
    IAssetReferenceProvider& operator=(const IAssetReferenceProvider&) = default;
};

}  // namespace tobrins::common
