#pragma once

#include <string>

#include "platform/task/Task.h"

namespace tobrins::common {

// One load of a content pack asset, as the content service tracks every asset alike whatever its
// type: the load starts when the object is made; its result is read through the typed loader
// (ContentLoad).
class IContentLoad {
public:
    virtual ~IContentLoad() = default;

    virtual bool IsDone() const = 0;
    virtual bool Failed() const = 0;
    // Completes when the load is over, whatever its outcome.
    virtual platform::task::Task<> Completion() const = 0;
    // The asset type's short name, as the content's errors give it.
    virtual std::string AssetTypeName() const = 0;

protected:
    IContentLoad() = default;
    IContentLoad(const IContentLoad&) = default;
    IContentLoad& operator=(const IContentLoad&) = default;
};

}  // namespace tobrins::common
