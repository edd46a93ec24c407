#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::minigames {

// Tells other features that the player paid to open a storage element (once per paid tap).
class MiniGameStateChanged {
public:
    platform::reactive::Observable<platform::reactive::Unit> StorageElementOpened() const {
        return storageElementOpened_.AsObservable();
    }
    void OpenStorageElement() { storageElementOpened_.OnNext(platform::reactive::Unit{}); }

private:
    platform::reactive::Subject<platform::reactive::Unit> storageElementOpened_;
};

}  // namespace tobrins::minigames
