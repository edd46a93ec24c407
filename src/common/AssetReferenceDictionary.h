#pragma once

#include <map>
#include <string>

#include "common/IAssetReferenceProvider.h"
#include "platform/assets/AssetReference.h"

namespace tobrins::common {

// A content map from one key to a reference; in a document, a JSON object of asset keys. As a
// provider its second key is ignored.
template <typename TKey, typename T>
class AssetReferenceDictionary : public std::map<TKey, platform::assets::AssetReference<T>>,
                                 public IAssetReferenceProvider<TKey, std::string, T> {
public:
    using std::map<TKey, platform::assets::AssetReference<T>>::map;

    bool TryGetAssetReference(const TKey& key1, const std::string& /*key2*/,
                              platform::assets::AssetReference<T>& reference) const override {
        reference = {};
        const auto found = this->find(key1);
        if (found == this->end()) {
            return false;
        }
        reference = found->second;
        return true;
    }
};

}  // namespace tobrins::common
