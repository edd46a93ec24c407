#pragma once

#include <memory>
#include <string>

#include "platform/task/Task.h"

namespace tobrins::config {

struct ConfigType;

// Where a reload's loads choose their variants: a provider of the content, by the player's AB-test
// group and a config id (empty for most configs).
class IConfigChooser {
public:
    virtual ~IConfigChooser() = default;

    // The choice happens now and throws when there is nothing to choose; the task fails when the
    // load does.
    virtual platform::task::Task<std::shared_ptr<void>> CreateConfig(const ConfigType& type,
                                                                     const std::string& configId) const = 0;
    // The same choice, but never fails: any failure gives the config's defaults (and an error log).
    virtual platform::task::Task<std::shared_ptr<void>> CreateConfigOrDefault(
        const ConfigType& type, const std::string& configId) const = 0;
};

}  // namespace tobrins::config
