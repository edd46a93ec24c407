#pragma once

#include "platform/task/CancellationTokenSource.h"

namespace tobrins::common {

struct CancellationTokenSourceExtensions {
    // For teardown paths that cannot know whether the source was ever made or already released:
    // nothing for a missing source, and a source disposed before is only disposed again, which
    // the platform's source tolerates, as it does canceling one that is already canceled.
    static void CancelAndDisposeSafe(platform::task::CancellationTokenSource* source) {
        if (source == nullptr) {
            return;
        }
        source->Cancel();
        source->Dispose();
    }
};

}  // namespace tobrins::common
