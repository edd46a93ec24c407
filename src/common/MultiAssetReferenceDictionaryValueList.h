/*
 * Looks up one asset reference in three steps: first key, second key, then position in the list
 * found there. A miss at any step gives false and an empty reference, and the lookup never adds
 * entries to the maps.
 */
#pragma once

#include <cstddef>
#include <map>

#include "common/IListAssetReferenceProvider.h"
#include "common/ListAssetReference.h"
#include "platform/assets/AssetReference.h"

namespace tobrins::common {

// A content map from a first key to a map from a second key to a list of references.
template <typename TKey1, typename TKey2, typename T>
class MultiAssetReferenceDictionaryValueList : public std::map<TKey1, std::map<TKey2, ListAssetReference<T>>>,
                                               public IListAssetReferenceProvider<TKey1, TKey2, T> {
public:
    using std::map<TKey1, std::map<TKey2, ListAssetReference<T>>>::map;

    bool TryGetAssetReference(const TKey1& key1, const TKey2& key2, int index,
                              platform::assets::AssetReference<T>& reference) const override {
        // Cleared before the search, so a failed lookup cannot leave the caller with a reference
        // from an earlier call.
        reference = {};
        const auto outer = this->find(key1);
        if (outer == this->end()) {
            return false;
        }
        const auto inner = outer->second.find(key2);
        if (inner == outer->second.end()) {
            return false;
        }
        const auto& list = inner->second.Map;
        // A list of three accepts 0 to 2; an empty list accepts no index.
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            return false;
        }
        reference = list[static_cast<std::size_t>(index)];
        return true;
    }
};

}  // namespace tobrins::common
