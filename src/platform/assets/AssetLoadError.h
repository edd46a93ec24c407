#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::assets {

// Why an asset could not be loaded: no such key, another type under the key, a file that cannot be
// read, or a document that does not make the asset. Loads report it through their handle.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The catalogue has no asset of the asked type under the key.
class InvalidKeyError : public AssetLoadError {
public:
    using AssetLoadError::AssetLoadError;
};

}  // namespace tobrins::platform::assets
