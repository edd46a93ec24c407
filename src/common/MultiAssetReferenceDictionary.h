#pragma once

#include <map>

#include "common/IAssetReferenceProvider.h"
#include "platform/assets/AssetReference.h"

namespace tobrins::common {

// A content map from a first key to a map from a second key to a reference; in a document, nested
// JSON objects of asset keys.
template <typename TKey1, typename TKey2, typename T>
class MultiAssetReferenceDictionary
    : public std::map<TKey1, std::map<TKey2, platform::assets::AssetReference<T>>>,
      public IAssetReferenceProvider<TKey1, TKey2, T> {
public:
    using std::map<TKey1, std::map<TKey2, platform::assets::AssetReference<T>>>::map;

    bool TryGetAssetReference(const TKey1& key1, const TKey2& key2,
                              platform::assets::AssetReference<T>& reference) const override {
        reference = {};
        const auto outer = this->find(key1);
        if (outer == this->end()) {
            return false;
        }
        const auto inner = outer->second.find(key2);
        if (inner == outer->second.end()) {
            return false;
        }
        reference = inner->second;
        return true;
    }
};

}  // namespace tobrins::common
