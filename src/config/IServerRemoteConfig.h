#pragma once

#include <memory>

namespace tobrins::config {

// A config object whose entries the game server may override. The three overridable promotion
// configs are maps keyed by text; merging works entry by entry.
class IServerRemoteConfig {
public:
    virtual ~IServerRemoteConfig() = default;

    // False, and no object, when `other` is not of this object's type; otherwise a deep copy of this
    // object with `other` merged into it.
    virtual bool MergeAsNew(const IServerRemoteConfig& other,
                            std::shared_ptr<IServerRemoteConfig>& newConfig) const = 0;
    // Each entry of `other` replaces or adds the entry of the same key; entries `other` lacks stay.
    virtual void Merge(const IServerRemoteConfig& other) = 0;
    // Empties this object, then merges `other`; the object keeps its identity, so its holders see
    // the new content.
    virtual void Update(const IServerRemoteConfig& other) = 0;

protected:
    IServerRemoteConfig() = default;
    IServerRemoteConfig(const IServerRemoteConfig&) = default;
    IServerRemoteConfig& operator=(const IServerRemoteConfig&) = default;
};

}  // namespace tobrins::config
