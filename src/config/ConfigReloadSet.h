#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigType.h"
#include "platform/task/Task.h"

namespace tobrins::config {

class IConfigChooser;

// The loads of one all-or-nothing reload, held until every load is in; only then do they replace
// their targets, all at once.
//
// Staging only records a load. Start makes the choices and starts the loads in the order they
// were staged with (equal orders in staging order): the parts of a container stage apart, yet
// their choices, and what those log, keep one fixed sequence. The loads are type-erased, so that
// staging forty configs compiles one routine rather than forty.
class ConfigReloadSet {
public:
    // Gets the loaded config (a value of the staged type, to move from).
    using CommitLoaded = std::function<void(void*)>;

    enum class Choice {
        // A choice or load that fails fails the reload.
        MustLoad,
        // A choice or load that fails gives the config's defaults.
        OrDefaults,
    };

    void Stage(int order, const ConfigType& type, CommitLoaded commit, std::string configId = {},
               Choice choice = Choice::MustLoad);

    // The loaded config replaces `target`, a value of `type`.
    void Stage(int order, const ConfigType& type, void* target, std::string configId = {});

    template <typename T>
    void StageInto(int order, T& target, std::string configId = {}) {
        Stage(order, ConfigType::Of<T>(), &target, std::move(configId));
    }

    // Makes the choices through `chooser` and starts the loads. A choice that fails throws and
    // stops the ones after it.
    void Start(const IConfigChooser& chooser);

    platform::task::Task<> AllLoaded();

    // Only after AllLoaded succeeded: every staged config replaces its target, in start order.
    void Commit();

private:
    struct Staged {
        int order = 0;
        ConfigType type;
        std::string configId;
        Choice choice = Choice::MustLoad;
        CommitLoaded commit;
        std::shared_ptr<std::shared_ptr<void>> loaded;
    };

    std::vector<Staged> staged_;
    std::vector<platform::task::Task<>> loads_;
};

}  // namespace tobrins::config
