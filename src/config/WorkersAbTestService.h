#pragma once

#include "config/WorkerModelType.h"

namespace tobrins::common {
class InstalledPackagesExtension;
}

namespace tobrins::config {

// Picks the worker model the field views and the worker reward show.
class WorkersAbTestService {
public:
    explicit WorkersAbTestService(common::InstalledPackagesExtension& installedPackagesExtension)
        : installedPackagesExtension_(installedPackagesExtension) {}

    // Variant4 for players who also have the partner game installed, Variant1 for everyone else.
    WorkerModelType GetWorkerType() const;

private:
    common::InstalledPackagesExtension& installedPackagesExtension_;
};

}  // namespace tobrins::config
