#pragma once

#include "adventure/EntityInfo.h"
#include "platform/reactive/Observable.h"

namespace tobrins::adventure {

// The taps on the adventure's cells, each as the cell it names.
class IAdventureEntityClickService {
public:
    virtual ~IAdventureEntityClickService() = default;

    virtual platform::reactive::Observable<EntityInfo> EntityClickedStream() const = 0;

protected:
    IAdventureEntityClickService() = default;
    IAdventureEntityClickService(const IAdventureEntityClickService&) = default;
    IAdventureEntityClickService& operator=(const IAdventureEntityClickService&) = default;
};

}  // namespace tobrins::adventure
