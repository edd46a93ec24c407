#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "userdata/ISavable.h"

namespace tobrins::userdata {

// What a container does with each of its proxies, whatever the record type.
class ISaveLoadProxy {
public:
    virtual ~ISaveLoadProxy() = default;

    virtual void RequestSave() = 0;
    virtual void ForceSave() = 0;
    // Replaces the record with the one read from its file. On failure the awaiting caller gets the
    // error and the proxy keeps its record.
    virtual platform::task::Task<> LoadAsync() = 0;
    // The current record.
    virtual std::shared_ptr<ISavable> SaveData() const = 0;
};

}  // namespace tobrins::userdata
