#pragma once

#include <memory>

#include "platform/json/Value.h"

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

    // The config as a document, and read from one (entries of the document are added or replaced);
    // the server's payload and the cache of it hold configs in this form. Reading throws
    // platform::json::JsonError when the document is not of the config's shape.
    virtual platform::json::Value ToJsonValue() const = 0;
    virtual void PopulateFromJson(const platform::json::Value& document) = 0;

protected:
    IServerRemoteConfig() = default;
    IServerRemoteConfig(const IServerRemoteConfig&) = default;
    IServerRemoteConfig& operator=(const IServerRemoteConfig&) = default;
};

}  // namespace tobrins::config
