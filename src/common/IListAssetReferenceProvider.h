#pragma once

#include "platform/assets/AssetReference.h"

namespace tobrins::common {

// Answers the reference at a position of the list an index holds for two keys.
template <typename TKey1, typename TKey2, typename T>
class IListAssetReferenceProvider {
public:
    virtual ~IListAssetReferenceProvider() = default;

    // The reference is cleared first and set only when the answer is true.
    virtual bool TryGetAssetReference(const TKey1& key1, const TKey2& key2, int index,
                                      platform::assets::AssetReference<T>& reference) const = 0;

protected:
    IListAssetReferenceProvider() = default;
    IListAssetReferenceProvider(const IListAssetReferenceProvider&) = default;
    IListAssetReferenceProvider& operator=(const IListAssetReferenceProvider&) = default;
};

}  // namespace tobrins::common
