/*
 * Chooses between two worker models by whether the partner game is found on the device, and falls
 * back to the usual model when that cannot be found out.
 */
#include "config/WorkersAbTestService.h"

#include <exception>

#include "common/InstalledPackagesExtension.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

WorkerModelType WorkersAbTestService::GetWorkerType() const {
    try {
        // The check runs on each call and its answer is not kept here, so two calls can differ.
        return installedPackagesExtension_.IsPartnerGameInstalled() ? WorkerModelType::Variant4
                                                                    : WorkerModelType::Variant1;
    } catch (const std::exception& error) {
        // The workers must still be drawn: the usual model.
        platform::log::Logger::Error("ABTEST => The installed applications could not be read: {}",
                                     error.what());
        return WorkerModelType::Variant1;
    }
}

}  // namespace tobrins::config
