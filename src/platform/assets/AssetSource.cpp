/*
 * Tracks the asset being read through one program-wide pointer, which scopes set and restore.
 */
#include "platform/assets/AssetSource.h"

#include <utility>

namespace tobrins::platform::assets {
namespace {

const AssetSource*& CurrentSource() {
    static const AssetSource* current = nullptr;
    return current;
}

}  // namespace

AssetSource::AssetSource(const AssetLoader& loader, const AssetEntry& entry, std::vector<std::uint8_t> bytes,
                         int depth)
    : loader_(loader), entry_(entry), bytes_(std::move(bytes)), depth_(depth) {}

const AssetSource* AssetSource::Current() {
    return CurrentSource();
}

// Remembers the source that was current, so nested reads unwind: B read inside A becomes current,
// then A again.
AssetSource::Scope::Scope(const AssetSource& source) : previous_(CurrentSource()) {
    CurrentSource() = &source;
}

AssetSource::Scope::~Scope() {
    CurrentSource() = previous_;
}

}  // namespace tobrins::platform::assets
