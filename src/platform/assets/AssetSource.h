#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetCatalogue.h"

namespace tobrins::platform::assets {

class AssetLoader;

// One asset being read: its catalogue entry and the bytes of its file. A type's reader turns it
// into the asset object; the assets it refers to directly are read through ReadDependency.
class AssetSource {
public:
    AssetSource(const AssetLoader& loader, const AssetEntry& entry, std::vector<std::uint8_t> bytes,
                int depth);
    AssetSource(const AssetSource&) = delete;
    AssetSource& operator=(const AssetSource&) = delete;

    const std::string& Key() const { return entry_.key; }
    const AssetEntry& Entry() const { return entry_; }
    // The asset's name: its file name without the extension.
    std::string Name() const { return entry_.file.stem().string(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
    // How many assets up the chain of direct references this one was reached from.
    int Depth() const { return depth_; }

    // Reads an asset this one refers to directly; it belongs to this asset and is not shared
    // with loads by key. Throws AssetLoadError. Defined with AssetLoader.
    template <typename T>
    std::shared_ptr<T> ReadDependency(std::string_view key) const;

    // The asset whose document is being read right now, for the readers of direct references
    // inside it; nullptr outside a read. Reading happens on the main thread only.
    static const AssetSource* Current();

    // Makes a source current for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(const AssetSource& source);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const AssetSource* previous_;
    };

private:
    const AssetLoader& loader_;
    const AssetEntry& entry_;
    std::vector<std::uint8_t> bytes_;
    int depth_;
};

}  // namespace tobrins::platform::assets
